// Mission 6, iron fortress: the enemy's walled stronghold under a red sky, a road from its gate across
// scorched ground, concrete walls, steel shields and sandbags for cover.
#include "emblems.h"
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <cmath>
#include <numbers>

namespace assetgen::level {

using namespace palette;

namespace {

constexpr Color kStone = Color::hex(0x8E8A86);
constexpr Color kStoneDark = Color::hex(0x55504C);
constexpr Color kEarth = Color::hex(0x74544A);
constexpr Color kEarthDeep = Color::hex(0x4E342C);
constexpr Color kConcrete = Color::hex(0xA8A49C);
constexpr Color kPlate = Color::hex(0x6F7A86);

// A wall with battlements from x0 to x1, its top at a design height, standing on the far ground.
void battlements(cairo_t* cr, double x0, double x1, double top, double base, double tooth) {
  const double y = down(top), bottom = down(base);
  cairo_move_to(cr, x0, bottom);
  cairo_line_to(cr, x0, y);
  for (double x = x0; x < x1 - 1; x += tooth * 2) {
    cairo_line_to(cr, x + tooth, y);
    cairo_line_to(cr, x + tooth, y + tooth * 0.8);
    cairo_line_to(cr, std::min(x + tooth * 2, x1), y + tooth * 0.8);
    cairo_line_to(cr, std::min(x + tooth * 2, x1), y);
  }
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, y, 0, bottom, {{0, kStone}, {1, kStoneDark}}), kInk, 3);
}

void slit(cairo_t* cr, double x, double y) {
  roundedRect(cr, x - 4, down(y) - 10, 8, 20, 3);
  fillPath(cr, Color::hex(0xFFB347));
}

void flag(cairo_t* cr, double x, double top) {
  cairo_move_to(cr, x, down(top));
  cairo_line_to(cr, x, down(top + 46));
  strokePath(cr, kInk, 3);
  polygon(cr, {{x, down(top + 46)}, {x + 30, down(top + 39)}, {x, down(top + 30)}});
  fillOutlined(cr, kRed, kInk, 2.5);
}

void fortress(cairo_t* cr) {
  // Searchlight beams behind the walls.
  for (const auto& beam : {std::pair{150.0, -0.35}, std::pair{500.0, 0.28}}) {
    cairo_save(cr);
    cairo_translate(cr, beam.first, down(900));
    cairo_rotate(cr, beam.second);
    polygon(cr, {{-6, 0}, {6, 0}, {60, -260}, {-60, -260}});
    fillPath(cr, Gradient::linear(0, 0, 0, -260, {{0, Color::hex(0xFFF0C8, 0.45)}, {1, Color::hex(0xFFF0C8, 0)}}));
    cairo_restore(cr);
  }
  battlements(cr, -10, 650, 892, 800, 14);
  for (double x = 30; x < kScreenW; x += 70) slit(cr, x, 850);
  battlements(cr, 30, 130, 966, 800, 12);
  battlements(cr, 510, 610, 966, 800, 12);
  battlements(cr, 250, 390, 940, 800, 12);
  for (double x : {80.0, 560.0}) {
    slit(cr, x, 930);
    slit(cr, x, 880);
  }
  flag(cr, 116, 966);
  flag(cr, 596, 966);
  flag(cr, 320, 940);
  // The gate.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 320, down(836), 44, std::numbers::pi, 0);
  cairo_line_to(cr, 364, down(800));
  cairo_line_to(cr, 276, down(800));
  cairo_close_path(cr);
  fillOutlined(cr, Color::hex(0x2A1C18), kInk, 3);
  for (double x = 286; x < 360; x += 14) {
    cairo_move_to(cr, x, down(800));
    cairo_line_to(cr, x, down(872));
  }
  strokePath(cr, kSteel, 3);
}

// A long concrete parapet with firing slots, as a bunker line.
void bunkerLine(cairo_t* cr, double left, double right, double row) {
  const double top = row - kCoverRise;
  groundShadow(cr, (left + right) / 2 + 6, kScreenH - row - 4, right - left + 24, 16);
  roundedRect(cr, left, top, right - left, row + 6 - top, 8);
  fillOutlined(cr, Gradient::linear(0, top, 0, row, {{0, kConcrete.lighter(0.18)}, {1, kConcrete.darker(0.25)}}), kInk,
               3.5);
  for (double x = left + 40; x < right - 30; x += 70) {
    roundedRect(cr, x, top + 14, 30, 8, 3);
    fillPath(cr, Color::hex(0x2A2426));
  }
  cairo_move_to(cr, left + 6, top + 34);
  cairo_line_to(cr, right - 6, top + 34);
  strokePath(cr, kConcrete.darker(0.3), 2);
}

// A riveted steel shield on two feet.
void steelShield(cairo_t* cr, double x, double row) {
  const double top = row - kCoverRise;
  groundShadow(cr, x + 6, kScreenH - row - 4, 110, 16);
  polygon(cr,
          {{x - 48, row + 4}, {x - 48, top + 12}, {x - 36, top}, {x + 36, top}, {x + 48, top + 12}, {x + 48, row + 4}});
  fillOutlined(cr, Gradient::linear(0, top, 0, row, {{0, kPlate.lighter(0.25)}, {1, kPlate.darker(0.3)}}), kInk, 3.5);
  for (double rx : {x - 38, x + 38})
    for (double ry = top + 12; ry < row; ry += 16) {
      ellipse(cr, rx, ry, 2.6, 2.6);
      fillPath(cr, kSteelLight);
    }
  cairo_move_to(cr, x - 30, top + 30);
  cairo_line_to(cr, x + 30, top + 30);
  strokePath(cr, kPlate.darker(0.4), 2);
}

Canvas field() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  skyGradient(cr, Color::hex(0x4A1626), Color::hex(0xE0603E));
  fortress(cr);
  fillBelow(
      cr, [](double x) { return 800 + 3 * std::sin(x * 0.04); },
      Gradient::linear(0, down(800), 0, kScreenH, {{0, kEarth.lighter(0.08)}, {0.6, kEarth}, {1, kEarthDeep}}), kInk,
      3);
  // The road from the gate, and the lanes worn across it.
  polygon(cr, {{282, down(800)}, {358, down(800)}, {470, down(140)}, {170, down(140)}});
  fillPath(cr, Color::hex(0x5A4A44, 0.6));
  lanePath(cr, kVehicleLane, kEarthDeep, 0.55);
  lanePath(cr, kTroopLane, kEarthDeep, 0.45);
  Random random(73);
  for (int i = 0; i < 10; ++i) {
    const double x = random.uniform(0, kScreenW), y = random.uniform(180, 760), s = depthScale(y);
    ellipse(cr, x, down(y), 34 * s, 10 * s);
    fillOutlined(cr, kEarthDeep.darker(0.2), kInk, 2 * s);
  }
  scatter(79, 12, 160, 780, [&](double x, double y, double s) { stone(cr, x, y, 13 * s, Color::hex(0x6A5E58)); });
  for (const Point& t : {Point{40, 250}, Point{150, 226}, Point{490, 232}, Point{600, 256}})
    tankTrap(cr, t.x, t.y, 17, kSteel);
  barbedWire(cr, 196, Color::hex(0x4A3A30), 31);
  trench(cr, Color::hex(0x4A3630), 23);
  return c;
}

}  // namespace

Battlefield ironFortress() {
  Battlefield b{field(), {}, {}};
  const SpawnPlan plan{.far = {110, 320, 530},
                       .mid = {80, 260, 560},
                       .near = {190, 450},
                       .kind10X = 410,
                       .vehicleLaneTroops = {7},
                       .vehicles = {8, 9},
                       .troops = {6, 12},
                       .boss = 17};
  addSpots(b, plan);
  // Riflemen here may slide along their row: every row is sheltered from end to end.
  Canvas far_(kScreenW, kScreenH);
  bunkerLine(far_.cr(), 24, 300, down(kFarRow.y));
  bunkerLine(far_.cr(), 340, 616, down(kFarRow.y));
  b.pieces.push_back(cutPiece("far", far_, kFarRow.z - 1));
  b.pieces.push_back(coverRow("mid", kMidRow, {60, 160, 260, 360, 460, 560}, steelShield));
  b.pieces.push_back(coverRow("near", kNearRow, {60, 190, 320, 450, 580}, sandbagNest));
  b.pieces.push_back(lip(Color::hex(0x6A4A40), Color::hex(0x3E2A24), 24));
  return b;
}

}  // namespace assetgen::level
