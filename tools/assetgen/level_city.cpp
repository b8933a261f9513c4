// Mission 4, city ruins: a street of burnt-out blocks under a smoky dusk, rubble, broken brick walls,
// concrete road blocks and a wrecked car for cover.
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <cmath>

namespace assetgen::level {

using namespace palette;

namespace {

constexpr Color kBlock = Color::hex(0x4A4E5E);
constexpr Color kAsphalt = Color::hex(0x6E6A72);
constexpr Color kBrickRed = Color::hex(0xA65A48);
constexpr Color kConcrete = Color::hex(0xBDB6AA);
constexpr Color kRubble = Color::hex(0x8A7F76);

// A ruined block on the skyline: broken top, rows of dark windows, a few still burning.
void block(cairo_t* cr, double x, double w, double base, double h, std::uint32_t seed, Color face) {
  Random random(seed);
  const double top = down(base + h), bottom = down(base - 4);
  polygon(cr, {{x, bottom},
               {x, top + 12},
               {x + w * 0.3, top + random.uniform(-6, 6)},
               {x + w * 0.45, top + 18},
               {x + w * 0.7, top + random.uniform(0, 10)},
               {x + w, top + 6},
               {x + w, bottom}});
  fillOutlined(cr, Gradient::linear(0, top, 0, bottom, {{0, face.lighter(0.12)}, {1, face.darker(0.2)}}), kInk, 3);
  for (double wy = top + 24; wy < bottom - 16; wy += 20)
    for (double wx = x + 8; wx < x + w - 12; wx += 16) {
      cairo_rectangle(cr, wx, wy, 7, 10);
      const bool fire = random.uniform(0, 1) < 0.06;
      fillPath(cr, fire ? kOrange : Color::hex(0x24252E));
    }
}

// A plume of smoke rising from a fire; it stays under the top bar's band.
void smoke(cairo_t* cr, double x, double base, double s) {
  for (int i = 0; i < 6 && base + i * 26 * s < kCalmBand - 30; ++i) {
    ellipse(cr, x + i * 9 * s + 6 * std::sin(i * 1.7), down(base + i * 26 * s), (16 + i * 5) * s, (12 + i * 3) * s);
    fillPath(cr, Color::hex(0x3A3A44, 0.45 - i * 0.05));
  }
}

// A street with its kerbs and a dashed middle line along a lane.
void street(cairo_t* cr, const Lane& lane) {
  const double top = down(lane.y + 34), bottom = down(lane.y - 20);
  cairo_rectangle(cr, -4, top, kScreenW + 8, bottom - top);
  fillPath(cr, kAsphalt.darker(0.12));
  for (double y : {top, bottom}) {
    cairo_move_to(cr, -4, y);
    cairo_line_to(cr, kScreenW + 4, y);
    strokePath(cr, kConcrete.darker(0.1), 4);
  }
  const double dash[] = {26, 22};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, -4, down(lane.y + 7));
  cairo_line_to(cr, kScreenW + 4, down(lane.y + 7));
  strokePath(cr, Color::hex(0xE8DFC8, 0.8), 3);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void rubble(cairo_t* cr, double x, double y, double s) {
  const double cy = down(y);
  groundShadow(cr, x, y - 2, 50 * s, 10 * s);
  polygon(cr, {{x - 24 * s, cy},
               {x - 14 * s, cy - 12 * s},
               {x - 2 * s, cy - 16 * s},
               {x + 10 * s, cy - 9 * s},
               {x + 24 * s, cy}});
  fillOutlined(cr, kRubble, kInk, 2.5 * s);
  polygon(cr, {{x - 6 * s, cy - 14 * s}, {x + 4 * s, cy - 22 * s}, {x + 10 * s, cy - 10 * s}});
  fillOutlined(cr, kBrickRed, kInk, 2 * s);
}

// A concrete road block with hazard stripes; a row of them shelters a rifleman wherever it slides.
void roadBlock(cairo_t* cr, double x, double row) {
  const double top = row - kCoverRise + 4;
  groundShadow(cr, x + 4, kScreenH - row - 4, 96, 14);
  polygon(cr,
          {{x - 44, row + 6}, {x - 34, top + 22}, {x - 20, top}, {x + 20, top}, {x + 34, top + 22}, {x + 44, row + 6}});
  fillOutlined(cr, Gradient::linear(0, top, 0, row, {{0, kConcrete.lighter(0.2)}, {1, kConcrete.darker(0.2)}}), kInk,
               3.5);
  cairo_save(cr);
  cairo_rectangle(cr, x - 40, top + 30, 80, 12);
  cairo_clip(cr);
  for (double sx = x - 60; sx < x + 50; sx += 20)
    polygon(cr, {{sx, top + 42}, {sx + 10, top + 30}, {sx + 20, top + 30}, {sx + 10, top + 42}});
  fillPath(cr, Color::hex(0xE8B634));
  cairo_restore(cr);
}

// A burnt-out car on its rims.
void carWreck(cairo_t* cr, double x, double row) {
  groundShadow(cr, x + 8, kScreenH - row - 4, 190, 22);
  const double top = row - kCoverRise;
  const Color body = Color::hex(0x6A4A44);
  polygon(cr, {{x - 86, row - 4},
               {x - 84, top + 30},
               {x - 50, top + 26},
               {x - 30, top},
               {x + 36, top + 2},
               {x + 56, top + 26},
               {x + 88, top + 32},
               {x + 88, row - 4}});
  fillOutlined(cr, Gradient::linear(0, top, 0, row, {{0, body.lighter(0.15)}, {1, body.darker(0.3)}}), kInk, 3.5);
  polygon(cr, {{x - 24, top + 6}, {x + 30, top + 8}, {x + 46, top + 26}, {x - 40, top + 26}});
  fillOutlined(cr, Color::hex(0x2A2426), kInk, 2.5);
  for (double wx : {x - 52, x + 54}) {
    ellipse(cr, wx, row - 2, 15, 13);
    fillOutlined(cr, Color::hex(0x2E2A2C), kInk, 3);
    ellipse(cr, wx, row - 2, 6, 5);
    fillPath(cr, kSteelLight);
  }
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, x + 8 + i * 6, top - 12 - i * 16, 14 + i * 4, 10 + i * 3);
    fillPath(cr, Color::hex(0x3A3A44, 0.4 - i * 0.1));
  }
}

Canvas field() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  skyGradient(cr, Color::hex(0x676C8C), Color::hex(0xDDA28C));
  // Two rows of blocks, the far one paler in the haze.
  const double far[][3] = {{-10, 70, 120}, {56, 50, 86},   {100, 64, 140}, {160, 44, 70},
                           {200, 74, 112}, {268, 52, 150}, {316, 64, 96},  {376, 46, 128},
                           {418, 70, 84},  {484, 56, 138}, {536, 62, 102}, {594, 60, 124}};
  for (int i = 0; i < 12; ++i) block(cr, far[i][0], far[i][1], 800, far[i][2] + 50, 100 + i, Color::hex(0x777A90));
  smoke(cr, 292, 880, 0.9);
  smoke(cr, 520, 860, 0.8);
  const double nearer[][3] = {{-20, 90, 92}, {64, 60, 60}, {470, 80, 74}, {546, 104, 104}};
  for (int i = 0; i < 4; ++i) block(cr, nearer[i][0], nearer[i][1], 800, nearer[i][2], 200 + i, kBlock);
  fillBelow(
      cr, [](double x) { return 808 + 4 * std::sin(x * 0.05); },
      Gradient::linear(0, down(808), 0, kScreenH,
                       {{0, kRubble.lighter(0.1)}, {0.5, Color::hex(0x7A716C)}, {1, Color::hex(0x5E5A5C)}}),
      kInk, 3);
  street(cr, kVehicleLane);
  street(cr, kTroopLane);
  // Cracks, craters and rubble.
  Random random(29);
  for (int i = 0; i < 16; ++i) {
    const double x = random.uniform(0, kScreenW), y = random.uniform(160, 760), s = depthScale(y);
    cairo_move_to(cr, x, down(y));
    cairo_line_to(cr, x + 14 * s, down(y + 4 * s));
    cairo_line_to(cr, x + 22 * s, down(y - 3 * s));
    cairo_line_to(cr, x + 36 * s, down(y + 2 * s));
    strokePath(cr, Color::hex(0x3E3A3C, 0.7), 2 * s);
  }
  for (const auto& crater : {Point{520, 250}, Point{110, 300}}) {
    ellipse(cr, crater.x, down(crater.y), 54, 16);
    fillOutlined(cr, Color::hex(0x4A4446), kInk, 3);
    ellipse(cr, crater.x + 4, down(crater.y) + 3, 38, 9);
    fillPath(cr, Color::hex(0x2E2A2C));
  }
  scatter(53, 14, 160, 780, [&](double x, double y, double s) { rubble(cr, x, y, s); });
  barbedWire(cr, 208, Color::hex(0x5A4A3E), 21);
  trench(cr, Color::hex(0x55504E), 17);
  return c;
}

}  // namespace

Battlefield cityRuins() {
  Battlefield b{field(), {}, {}};
  const SpawnPlan plan{.far = {100, 320, 540},
                       .mid = {70, 230, 560},
                       .near = {170, 470},
                       .kind10X = 400,
                       .vehicleLaneTroops = {7},
                       .vehicles = {8},
                       .troops = {6, 12},
                       .boss = 15};
  addSpots(b, plan);
  // Riflemen here may slide along their row, so each row is sheltered from end to end.
  Canvas wall(kScreenW, kScreenH);
  const double farRow = down(kFarRow.y);
  brokenWall(wall.cr(), 24, 250, farRow - kCoverRise, farRow + 8, kBrickRed, 7);
  brokenWall(wall.cr(), 268, 616, farRow - kCoverRise, farRow + 8, kBrickRed, 8);
  b.pieces.push_back(cutPiece("far", wall, kFarRow.z - 1));
  b.pieces.push_back(coverRow("mid", kMidRow, {40, 130, 220, 310, 400, 490, 580}, roadBlock));
  b.pieces.push_back(coverRow("near", kNearRow, plan.near, carWreck));
  b.pieces.push_back(lip(Color::hex(0x8A8078), Color::hex(0x5E5650), 18));
  return b;
}

}  // namespace assetgen::level
