#pragma once

#include <cairo.h>

// The small pictures of the help pages, each drawn into a box (x, y, w, h in the page's pixels): a framed
// view of the field that shows one rule.
namespace assetgen::game::scenes {

void touchToShoot(cairo_t* cr, double x, double y, double w, double h);
void dragToAim(cairo_t* cr, double x, double y, double w, double h);
void liftToCover(cairo_t* cr, double x, double y, double w, double h);

void enemyPopsUp(cairo_t* cr, double x, double y, double w, double h);
void shotWarning(cairo_t* cr, double x, double y, double w, double h);
void fromTheSides(cairo_t* cr, double x, double y, double w, double h);
void winOrLose(cairo_t* cr, double x, double y, double w, double h);

void hostage(cairo_t* cr, double x, double y, double w, double h);
void surrender(cairo_t* cr, double x, double y, double w, double h);
void miss(cairo_t* cr, double x, double y, double w, double h);

}  // namespace assetgen::game::scenes
