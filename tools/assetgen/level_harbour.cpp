// Mission 5, harbour docks: a quay at sunset, a warship off the breakwater, cranes, rails, and containers,
// crates and drums for cover.
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <cmath>

namespace assetgen::level {

using namespace palette;

namespace {

constexpr double kQuayEdge = 738;
constexpr Color kSea = Color::hex(0x3E86B8);
constexpr Color kSeaDeep = Color::hex(0x1F4E7A);
constexpr Color kQuay = Color::hex(0x9C9080);
constexpr Color kWood = Color::hex(0xB88A50);
constexpr Color kHazard = Color::hex(0xE8B634);

void warship(cairo_t* cr, double x, double base, double s) {
  const double y = down(base);
  const Color grey = Color::hex(0x5A6270);
  polygon(cr, {{x - 110 * s, y - 14 * s}, {x + 120 * s, y - 14 * s}, {x + 104 * s, y}, {x - 96 * s, y}});
  fillOutlined(cr, grey, kInk, 2.5);
  roundedRect(cr, x - 40 * s, y - 34 * s, 56 * s, 20 * s, 3);
  fillOutlined(cr, grey.lighter(0.1), kInk, 2.5);
  roundedRect(cr, x - 20 * s, y - 54 * s, 22 * s, 20 * s, 3);
  fillOutlined(cr, grey.lighter(0.1), kInk, 2.5);
  cairo_move_to(cr, x + 20 * s, y - 24 * s);
  cairo_line_to(cr, x + 70 * s, y - 32 * s);
  cairo_move_to(cr, x - 60 * s, y - 18 * s);
  cairo_line_to(cr, x - 96 * s, y - 26 * s);
  cairo_move_to(cr, x - 10 * s, y - 54 * s);
  cairo_line_to(cr, x - 10 * s, y - 80 * s);
  strokePath(cr, kInk, 3);
}

// A dockside gantry crane standing on the quay, its boom over the water.
void crane(cairo_t* cr, double x, double base, double h, double boom) {
  const double y = down(base), top = y - h;
  for (double leg : {-24.0, 24.0}) {
    cairo_move_to(cr, x + leg, y);
    cairo_line_to(cr, x + leg * 0.5, top);
  }
  cairo_move_to(cr, x - 20, y - h * 0.35);
  cairo_line_to(cr, x + 20, y - h * 0.35);
  cairo_move_to(cr, x - 18, y - h * 0.35);
  cairo_line_to(cr, x + 14, top + 10);
  strokeOutlined(cr, kOrange, 7, kInk, 2.5);
  roundedRect(cr, x - 22, top - 18, 44, 22, 3);
  fillOutlined(cr, kOrange.darker(0.1), kInk, 2.5);
  cairo_move_to(cr, x - 30, top - 8);
  cairo_line_to(cr, x + boom, top - 14);
  strokeOutlined(cr, kOrange, 6, kInk, 2.5);
  cairo_move_to(cr, x + 10, top - 18);
  cairo_line_to(cr, x + boom * 0.6, top - 12);
  strokePath(cr, kInk, 1.5);
  cairo_move_to(cr, x + boom - 14, top - 13);
  cairo_line_to(cr, x + boom - 14, top + 40);
  strokePath(cr, kInk, 1.5);
  roundedRect(cr, x + boom - 22, top + 40, 16, 10, 2);
  fillOutlined(cr, kSteelDark, kInk, 2);
}

void rails(cairo_t* cr, const Lane& lane) {
  for (double x = -6; x < kScreenW + 10; x += 22) {
    cairo_rectangle(cr, x, down(lane.y + 24), 10, 40);
    fillPath(cr, Color::hex(0x6A5A48));
  }
  for (double y : {lane.y + 18, lane.y - 6}) {
    cairo_move_to(cr, -6, down(y));
    cairo_line_to(cr, kScreenW + 6, down(y));
    strokeOutlined(cr, kSteelLight, 4, kInk, 2);
  }
}

// A low container lying along the row, its side ribbed.
void container(cairo_t* cr, double left, double right, double row, Color paint) {
  const double top = row - kCoverRise;
  groundShadow(cr, (left + right) / 2 + 6, kScreenH - row - 4, right - left + 20, 16);
  roundedRect(cr, left, top, right - left, row + 6 - top, 3);
  fillOutlined(cr, Gradient::linear(0, top, 0, row, {{0, paint.lighter(0.15)}, {1, paint.darker(0.25)}}), kInk, 3.5);
  for (double x = left + 10; x < right - 6; x += 12) {
    cairo_move_to(cr, x, top + 6);
    cairo_line_to(cr, x, row);
  }
  strokePath(cr, paint.darker(0.35), 2);
  cairo_rectangle(cr, left + 8, top + 6, 40, 10);
  fillPath(cr, kWhite.withAlpha(0.7));
}

void crateLine(cairo_t* cr, double x, double row) {
  groundShadow(cr, x + 6, kScreenH - row - 4, 130, 18);
  crate(cr, x - 30, row + 6, kCoverRise - 2, kWood);
  crate(cr, x + 30, row + 6, kCoverRise - 8, kWood.darker(0.1));
}

void drums(cairo_t* cr, double x, double row) {
  groundShadow(cr, x + 6, kScreenH - row - 4, 130, 18);
  const Color paint[] = {Color::hex(0x2F6FA8), kRed, Color::hex(0x2F6FA8), Color::hex(0x3F8A3A)};
  for (int i = 0; i < 4; ++i) barrel(cr, x - 51 + i * 34, row + 6, 32, kCoverRise + 2 - (i % 2) * 6, paint[i]);
}

Canvas field() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  skyGradient(cr, Color::hex(0xFFAA76), Color::hex(0xFFE2A8));
  ellipse(cr, 170, down(905), 52, 52);
  fillPath(cr, Color::hex(0xFFF0B8));
  cairo_rectangle(cr, 0, down(kHorizon), kScreenW, down(kQuayEdge) - down(kHorizon));
  fillPath(cr, Gradient::linear(0, down(kHorizon), 0, down(kQuayEdge), {{0, kSea}, {1, kSeaDeep}}));
  for (int i = 0; i < 14; ++i) {
    const double y = kHorizon - 10 - i * 7.5, x = std::fmod(i * 173.0, kScreenW - 60);
    cairo_move_to(cr, x, down(y));
    cairo_line_to(cr, x + 30 + i * 3, down(y));
    strokePath(cr, Color::hex(0xA9D6F0, 0.8), 2);
  }
  warship(cr, 420, 846, 1.0);
  warship(cr, 90, 852, 0.45);
  crane(cr, 40, kQuayEdge, 230, 170);
  crane(cr, 604, kQuayEdge, 200, -150);
  // The quay: concrete slabs, the edge with bollards, a yellow line, rails and a painted lane.
  fillBelow(
      cr, [](double) { return kQuayEdge; },
      Gradient::linear(0, down(kQuayEdge), 0, kScreenH, {{0, kQuay.lighter(0.1)}, {1, kQuay.darker(0.2)}}), kInk, 3);
  cairo_rectangle(cr, -4, down(kQuayEdge), kScreenW + 8, 12);
  fillOutlined(cr, Color::hex(0x7A7064), kInk, 2.5);
  for (double x = 30; x < kScreenW; x += 120) {
    roundedRect(cr, x - 8, down(kQuayEdge + 10), 16, 16, 4);
    fillOutlined(cr, kSteelDark, kInk, 2);
  }
  for (double y = 690; y > 150; y -= 70) {
    cairo_move_to(cr, -4, down(y));
    cairo_line_to(cr, kScreenW + 4, down(y));
  }
  for (double x = -120; x < kScreenW + 200; x += 110) {
    cairo_move_to(cr, x, down(kQuayEdge - 10));
    cairo_line_to(cr, (x - 320) * 1.6 + 320, down(150));
  }
  strokePath(cr, kQuay.darker(0.2).withAlpha(0.5), 1.5);
  rails(cr, kVehicleLane);
  const double dash[] = {30, 24};
  cairo_set_dash(cr, dash, 2, 0);
  for (double y : {kTroopLane.y + 26, kTroopLane.y - 14}) {
    cairo_move_to(cr, -4, down(y));
    cairo_line_to(cr, kScreenW + 4, down(y));
  }
  strokePath(cr, kHazard.withAlpha(0.85), 4);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Oil stains, coiled ropes and a pallet.
  Random random(61);
  for (int i = 0; i < 9; ++i) {
    const double x = random.uniform(20, kScreenW - 20), y = random.uniform(170, 690), s = depthScale(y);
    ellipse(cr, x, down(y), 26 * s, 8 * s);
    fillPath(cr, Color::hex(0x3A3430, 0.3));
  }
  for (const Point& p : {Point{560, 270}, Point{90, 230}}) {
    ellipse(cr, p.x, down(p.y), 22, 10);
    fillOutlined(cr, Color::hex(0xC8A870), kInk, 2.5);
    ellipse(cr, p.x, down(p.y), 10, 4);
    strokePath(cr, Color::hex(0x8A6A40), 2);
  }
  trench(cr, Color::hex(0x5E5650), 19);
  return c;
}

}  // namespace

Battlefield harbourDocks() {
  Battlefield b{field(), {}, {}};
  const SpawnPlan plan{.far = {110, 320, 530},
                       .mid = {80, 250, 560},
                       .near = {180, 460},
                       .kind10X = 410,
                       .vehicleLaneTroops = {7},
                       .vehicles = {8, 9},
                       .troops = {6, 12},
                       .boss = 16};
  addSpots(b, plan);
  // Riflemen here may slide along their row: long containers and close-set crates keep them covered.
  Canvas far_(kScreenW, kScreenH);
  const double farRow = down(kFarRow.y);
  container(far_.cr(), 20, 214, farRow, Color::hex(0xB5402E));
  container(far_.cr(), 226, 420, farRow, Color::hex(0x2F6FA8));
  container(far_.cr(), 432, 626, farRow, Color::hex(0x3F8A3A));
  b.pieces.push_back(cutPiece("far", far_, kFarRow.z - 1));
  b.pieces.push_back(coverRow("mid", kMidRow, {80, 200, 320, 440, 560}, crateLine));
  b.pieces.push_back(coverRow("near", kNearRow, {110, 250, 390, 530}, drums));
  b.pieces.push_back(lip(Color::hex(0xA89C8C), Color::hex(0x6E6458), 20));
  return b;
}

}  // namespace assetgen::level
