#pragma once

#include "canvas.h"
#include "color.h"
#include "draw.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The six battlefields (level/levelNN.json and their pictures in level/gamebg_landscape/). Every battlefield
// is seen over the hero's shoulder: the far edge at the top, the hero's trench at the bottom.
namespace assetgen::level {

constexpr int kScreenW = 640;
constexpr int kScreenH = 1136;

// Heights in design units (y up) that the pictures and the spawn points agree on.
constexpr double kHorizon = 850;     // where the ground meets the far scenery
constexpr double kCalmBand = 1010;   // only plain sky above this: the top bar sits there
constexpr double kParapetTop = 140;  // top of the sandbag wall behind the hero: a crouching hero stays below
                                     // it, a hero out of cover rises above it
constexpr double kLipTop = 34;       // top of the trench's near edge, in front of the hero's feet
constexpr double kCoverRise = 62;    // a rifleman's cover reaches this far above its ground point; its body,
                                     // 50 to 150 above the point, shows above it when it rises

// Spawn tags: general points, and points reserved for one enemy kind (kinds 6 to 10 and 12 to 17).
constexpr int kGeneralTag = 100;
int reservedTag(int kind);

// Lanes, far to near. An enemy stands at its point's z - 2 and its hit effects come at z 21 to 34 (walking
// kinds, the lowest for kind 9) or 60 (riflemen), so every walking kind stays below 21 and the rifleman rows
// below 60; nearer lanes draw over farther ones. A row's cover is at its point z - 1, in front of its enemy.
// The far row's hit boxes start below y 700, where the hero's shots leave the field.
struct Lane {
  double y;
  int z;
};
constexpr Lane kFarRow{640, 6};
constexpr Lane kVehicleLane{575, 10};
constexpr Lane kMidRow{505, 14};
constexpr Lane kTroopLane{440, 18};
constexpr Lane kNearRow{370, 22};
constexpr Lane kBossLane{285, 30};

// How far beyond the screen edges walking kinds enter: their whole body outside, troops (hit box x -50 to
// +50) closest, the wide vehicles and bosses farther out.
constexpr double kTroopEntry = 80;
constexpr double kVehicleEntry = 140;
constexpr double kBossEntry = 190;

// Local z-orders of the scenery under the layout root.
constexpr int kFieldZ = -10;  // the opaque backdrop, behind everything
constexpr int kLipZ = 110;    // the trench's near edge, in front of the hero (z 100)

struct Spot {
  int tag;
  double x, y;
  int z;
};

// A picture of the layout other than the backdrop, placed by its bottom-left corner.
struct Piece {
  std::string name;  // the file is levelNN_<name>.png
  Canvas picture;
  double x = 0, y = 0;
  int z = 0;
};

struct Battlefield {
  Canvas field;  // kScreenW x kScreenH, opaque: sky, far scenery, the ground, the trench and its sandbags
  std::vector<Piece> pieces;
  std::vector<Spot> spots;
};

Battlefield desertDunes();
Battlefield jungleRiver();
Battlefield frozenPass();
Battlefield cityRuins();
Battlefield harbourDocks();
Battlefield ironFortress();

// Pieces and spawn points (level_pieces.cpp) --------------------------------------------------------------

// Where a battlefield's enemies appear: riflemen at general points along the three rows, kind 10 at a point
// of its own on the middle row (none where kind10X is 0), and each walking kind from beyond both screen edges
// of its lane (kind 7 crosses the vehicle lane on foot).
struct SpawnPlan {
  std::vector<double> far, mid, near;
  double kind10X = 0;
  std::vector<int> vehicleLaneTroops = {}, vehicles = {}, troops = {};
  int boss = 0;
};
void addSpots(Battlefield& b, const SpawnPlan& plan);
// A piece cut to what was drawn on a full-screen canvas (pixels with any alpha), so that blending costs only
// its own area.
Piece cutPiece(std::string name, const Canvas& drawn, int z);
// The cover of one rifleman row: `draw(cr, x, groundRow)` for each x, in front of the row's enemies.
Piece coverRow(std::string name, const Lane& row, const std::vector<double>& xs,
               const std::function<void(cairo_t* cr, double x, double groundRow)>& draw);

// Shared drawing (level_parts.cpp): canvas pixels, y down; `down` turns a design height into a canvas row ---

constexpr double down(double designY) { return kScreenH - designY; }

// How big things on the ground are drawn at a design height: 1 at the trench, smaller toward the horizon.
double depthScale(double designY);

// Sky from `top` at the top of the picture to `low` at the horizon.
void skyGradient(cairo_t* cr, Color top, Color low);
// Fills everything below a line given as a design height for each x, and outlines the line.
void fillBelow(cairo_t* cr, const std::function<double(double x)>& designY, const Gradient& fill, Color outline,
               double width);
void fillBelow(cairo_t* cr, const std::function<double(double x)>& designY, Color fill, Color outline, double width);
// Calls `draw(x, designY, scale)` for `count` spots scattered over the ground between two heights, far ones
// first so that near ones overlap them. The same seed gives the same spots.
void scatter(std::uint32_t seed, int count, double lowY, double highY,
             const std::function<void(double x, double designY, double scale)>& draw);
// A flat shadow, and an outlined stone; (x, y) the bottom middle in design units.
void groundShadow(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.28);
void stone(cairo_t* cr, double x, double y, double size, Color fill);
// The hero's trench across the bottom: the dug floor, then the sandbag wall up to kParapetTop, its top bags
// under a cap of snow unless `cap` is clear.
void trench(cairo_t* cr, Color floor, std::uint32_t seed, Color cap = Color::hex(0, 0));
// The trench's near edge, in front of the hero.
Piece lip(Color top, Color bottom, std::uint32_t seed);

// Props (level_props.cpp). Covers take the canvas row of the rifleman's ground point and reach kCoverRise
// above it; the rest take design heights unless they say otherwise.
void sandbagNest(cairo_t* cr, double x, double row);
void logPile(cairo_t* cr, double x, double row, Color bark, Color cap);  // cap: snow or moss, alpha 0 for none
void rockPile(cairo_t* cr, double x, double row, Color rock, Color cap);
// A ragged brick wall between two canvas columns and rows.
void brokenWall(cairo_t* cr, double left, double right, double top, double bottom, Color face, std::uint32_t seed);
// A crate and a barrel standing on a canvas row.
void crate(cairo_t* cr, double x, double bottom, double size, Color wood);
void barrel(cairo_t* cr, double x, double bottom, double w, double h, Color paint);
void tankTrap(cairo_t* cr, double x, double y, double size, Color steel);
void barbedWire(cairo_t* cr, double y, Color post, std::uint32_t seed);
// A worn band of ground along a lane, where the walking kinds go.
void lanePath(cairo_t* cr, const Lane& lane, Color ground, double alpha);

}  // namespace assetgen::level
