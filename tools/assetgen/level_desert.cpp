// Mission 1, desert dunes: a hot afternoon over the sand, pyramids far off, mud-brick ruins, sandbag nests
// and crates for the enemy to hide behind.
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <cmath>

namespace assetgen::level {

using namespace palette;

namespace {

constexpr Color kSand = Color::hex(0xE6B46A);
constexpr Color kSandDeep = Color::hex(0xC98B45);
constexpr Color kDuneFar = Color::hex(0xEFC57E);
constexpr Color kBrick = Color::hex(0xC98E58);
constexpr Color kWood = Color::hex(0xB07A42);

void pyramid(cairo_t* cr, double x, double base, double w, double h) {
  const double y = down(base);
  polygon(cr, {{x - w / 2, y}, {x, y - h}, {x + w / 2, y}});
  fillOutlined(cr, Color::hex(0xE0A061), kInk, 3);
  polygon(cr, {{x, y - h}, {x + w / 2, y}, {x + w * 0.12, y}});
  fillPath(cr, Color::hex(0xB97444));
  polygon(cr, {{x - w / 2, y}, {x, y - h}, {x + w / 2, y}});
  strokePath(cr, kInk, 3);
}

void palm(cairo_t* cr, double x, double base, double h, double lean) {
  const double y = down(base);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + lean * 0.2, y - h * 0.4, x + lean * 0.8, y - h * 0.7, x + lean, y - h);
  strokeOutlined(cr, Color::hex(0x8A5A2E), h * 0.07, kInk, 2);
  for (double a : {-2.8, -2.2, -1.5, -0.9, -0.3, 0.3}) {
    const double tx = x + lean + h * 0.42 * std::cos(a), ty = y - h + h * 0.28 * std::sin(a) + h * 0.14;
    cairo_move_to(cr, x + lean, y - h);
    cairo_curve_to(cr, (x + lean + tx) / 2, y - h - h * 0.1, tx, ty - h * 0.05, tx, ty);
  }
  strokeOutlined(cr, Color::hex(0x3F8A3A), h * 0.06, kInk, 2);
}

void shrub(cairo_t* cr, double x, double y, double s) {
  const double cy = down(y);
  for (double a = -1.1; a <= 1.1; a += 0.37) {
    cairo_move_to(cr, x, cy);
    cairo_line_to(cr, x + std::sin(a) * 16 * s, cy - std::cos(a) * 14 * s);
  }
  strokePath(cr, Color::hex(0x8A7440), 2.2 * s);
}

// A burnt-out tank far off.
void wreck(cairo_t* cr, double x, double base) {
  const double y = down(base);
  const Color hull = Color::hex(0x6E5A48);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, 0.08);
  roundedRect(cr, -46, -18, 92, 18, 7);
  fillOutlined(cr, hull, kInk, 2.5);
  polygon(cr, {{-30, -18}, {-22, -30}, {22, -30}, {30, -18}});
  fillOutlined(cr, hull.lighter(0.1), kInk, 2.5);
  cairo_move_to(cr, 14, -25);
  cairo_line_to(cr, 56, -36);
  strokePath(cr, kInk, 5);
  cairo_restore(cr);
}

// A broken mud-brick wall, its ragged top at the rifleman's cover height.
void mudWall(cairo_t* cr, double x, double row) {
  brokenWall(cr, x - 66, x + 66, row - kCoverRise, row + 8, kBrick, static_cast<std::uint32_t>(x));
}

// Crates and a barrel.
void crateStack(cairo_t* cr, double x, double row) {
  groundShadow(cr, x + 8, kScreenH - row - 4, 170, 20);
  crate(cr, x - 34, row + 6, kCoverRise + 4, kWood);
  crate(cr, x + 30, row + 8, kCoverRise - 6, kWood);
  barrel(cr, x + 77, row + 8, 30, 48, kRed);
}

Canvas field() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  skyGradient(cr, Color::hex(0xFBE3A0), Color::hex(0xF4A04E));
  // The sun and its haze.
  cairo_rectangle(cr, 0, 0, kScreenW, down(kHorizon));
  fillPath(cr,
           Gradient::radial(450, down(935), 40, 300, {{0, Color::hex(0xFFF6D0, 0.8)}, {1, Color::hex(0xFFF6D0, 0)}}));
  ellipse(cr, 450, down(935), 56, 56);
  fillPath(cr, Color::hex(0xFFF4C8));

  pyramid(cr, 120, 858, 200, 96);
  pyramid(cr, 232, 858, 120, 60);
  fillBelow(
      cr, [](double x) { return 860 + 10 * std::sin(x * 0.012 + 0.6); }, kDuneFar, kInk, 3);
  palm(cr, 548, 856, 70, 8);
  palm(cr, 580, 852, 58, -6);
  fillBelow(
      cr, [](double x) { return 812 + 16 * std::sin(x * 0.009 + 2.2); },
      Gradient::linear(0, down(830), 0, down(760), {{0, Color::hex(0xF0C47C)}, {1, kSand}}), kInk, 3);
  fillBelow(
      cr, [](double x) { return 738 + 20 * std::sin(x * 0.008 + 4.1) + 6 * std::sin(x * 0.03); },
      Gradient::linear(0, down(760), 0, kScreenH, {{0, kSand}, {0.7, Color::hex(0xDCA25A)}, {1, kSandDeep}}), kInk,
      3.5);
  // Wind ripples.
  Random random(11);
  for (int i = 0; i < 26; ++i) {
    const double y = random.uniform(160, 720), x = random.uniform(-40, kScreenW);
    const double s = depthScale(y), len = random.uniform(60, 140) * s;
    cairo_move_to(cr, x, down(y));
    cairo_curve_to(cr, x + len * 0.3, down(y) - 6 * s, x + len * 0.7, down(y) - 6 * s, x + len, down(y));
    strokePath(cr, Color::hex(0xF6D290, 0.7), 2.5 * s);
  }
  // The track the walking troops follow.
  lanePath(cr, kTroopLane, kSandDeep, 0.3);
  for (double dy : {-4.0, 12.0}) {
    cairo_move_to(cr, -10, down(kTroopLane.y + dy));
    cairo_line_to(cr, kScreenW + 10, down(kTroopLane.y + dy));
  }
  const double dash[] = {6, 8};
  cairo_set_dash(cr, dash, 2, 0);
  strokePath(cr, kSandDeep.darker(0.15).withAlpha(0.6), 3);
  cairo_set_dash(cr, nullptr, 0, 0);
  scatter(23, 18, 150, 760, [&](double x, double y, double s) {
    if (static_cast<int>(x) % 3 == 0)
      shrub(cr, x, y, s);
    else
      stone(cr, x, y, 14 * s, Color::hex(0xB88A56));
  });
  wreck(cr, 392, 780);
  tankTrap(cr, 48, 262, 16, kSteelDark);
  tankTrap(cr, 590, 250, 18, kSteelDark);
  barbedWire(cr, 214, Color::hex(0x7A5230), 3);
  trench(cr, Color::hex(0x9A6A3A), 5);
  return c;
}

}  // namespace

Battlefield desertDunes() {
  Battlefield b{field(), {}, {}};
  const SpawnPlan plan{
      .far = {130, 330, 520}, .mid = {90, 280, 560}, .near = {190, 460}, .kind10X = 420, .troops = {12}};
  addSpots(b, plan);
  b.pieces.push_back(coverRow("far", kFarRow, plan.far, mudWall));
  b.pieces.push_back(coverRow("mid", kMidRow, {90, 280, 420, 560}, sandbagNest));
  b.pieces.push_back(coverRow("near", kNearRow, plan.near, crateStack));
  b.pieces.push_back(lip(Color::hex(0xE0A860), Color::hex(0xB8803F), 9));
  return b;
}

}  // namespace assetgen::level
