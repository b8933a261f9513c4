#pragma once

#include "color.h"

#include <cairo.h>

// Small emblems drawn in several pictures: medals, stars, padlocks.
namespace assetgen {

// A round medal hanging from a two-stripe ribbon; (cx, cy) is the centre of the disc.
void drawMedal(cairo_t* cr, double cx, double cy, double radius, Color metal, Color ribbon);
// A five-pointed star with an outline.
void drawStar(cairo_t* cr, double cx, double cy, double radius, Color fill);
// One sandbag: a pillow with pinched, stitched ends, centred on (cx, cy), turned by `tilt` radians.
void drawSandbag(cairo_t* cr, double cx, double cy, double w, double h, double tilt);
// A soldier's helmet lying on its brim: the dome's centre at (cx, cy), `radius` its size.
void drawHelmet(cairo_t* cr, double cx, double cy, double radius);
// A closed padlock centred on (cx, cy), `size` its height.
void drawPadlock(cairo_t* cr, double cx, double cy, double size);
// A health bar's glossy fill inside a w × h frame picture (5 pixels in from each edge), top to bottom colours.
void drawBarFill(cairo_t* cr, double w, double h, Color top, Color middle, Color bottom);

}  // namespace assetgen
