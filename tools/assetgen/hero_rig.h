#pragma once

#include "armature.h"
#include "canvas.h"
#include "draw.h"

#include <string>
#include <vector>

// A hero is drawn from behind, feet at the origin, guns pointing up the screen. Every kind is built from
// parts with the same roles, so one set of movements (heroes.cpp) drives all six.
namespace assetgen::hero {

enum class Role { Leg, Body, Head, Gun };

// How the lower part moves: legs that step and fold, tracks that roll, or jets under a hovering body.
enum class Legs { Walk, Track, Hover };

struct Part {
  std::string bone;    // also the picture name (with a number per extra picture)
  std::string parent;  // "root", "body" or another part
  Role role = Role::Body;
  int side = 0;  // -1 left, 0 middle, +1 right
  std::vector<Canvas> pictures;
  Pivot pivot;
  double x = 0, y = 0;         // rest position relative to the parent
  std::vector<Point> muzzles;  // guns: where the flashes sit, relative to the bone
};

struct Look {
  Legs legs = Legs::Walk;
  double hipY = 50;         // where the body sits on the legs
  double crouchDrop = 40;   // how far the body sinks in cover
  std::vector<Part> parts;  // drawing order, back to front
};

Look soldier();
Look gunner();
Look tank();
Look saucer();
Look walker();
Look ironSuit();
// The look of hero kind 1 ... 6 (throws for any other kind).
Look lookOf(int kind);

// Paints a look standing still on a picture, for the boards that show heroes: feet at (x, y) in the picture's
// pixels (y down), `scale` times its size; crouch 0 stands, 1 is down as in cover. Pictures are used, not moved.
void paintLook(cairo_t* cr, const Look& look, double x, double y, double scale, double crouch = 0);

// Pictures every kind shares.
Canvas groundShadow();
Canvas coverPile();
Canvas muzzleFlash(int variant);
Canvas hitBurst();
Canvas victorySparkle();
// A tank track seen from above, `inset` in from the picture's edges; the second variant has its plates half a
// plate further on, so swapping the two rolls the track.
Canvas trackPicture(int width, int height, double inset, double radius, int variant);

// Helpers for the part drawings: the outline width, an outlined rounded block with a top-to-bottom gradient,
// and an outlined fill of the current path.
constexpr double kLine = 3.5;
void block(cairo_t* cr, double x, double y, double w, double h, double radius, Color top, Color bottom);
void shade(cairo_t* cr, Color color);
Part part(std::string bone, std::string parent, Role role, int side, Canvas picture, Pivot pivot, double x, double y);

}  // namespace assetgen::hero
