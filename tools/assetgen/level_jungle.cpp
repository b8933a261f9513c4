// Mission 2, jungle river: a river winding out of misty hills, a grass clearing, logs, mossy rocks and bamboo
// barricades for cover.
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::level {

using namespace palette;

namespace {

constexpr Color kGrass = Color::hex(0x6AA84C);
constexpr Color kGrassDeep = Color::hex(0x3F7A36);
constexpr Color kLeaf = Color::hex(0x2F7A36);
constexpr Color kWater = Color::hex(0x4FA7D8);
constexpr Color kMud = Color::hex(0x7A5A34);
constexpr Color kMoss = Color::hex(0x79B84E);

void bigLeaf(cairo_t* cr, double x, double y, double angle, double len, Color fill) {
  leaf(cr, x, y, angle, len, fill, 3, fill.lighter(0.35), 2);
}

// Treetops along the far edge: a bumpy line of round crowns.
void canopy(cairo_t* cr, double base, double size, Color fill, std::uint32_t seed) {
  Random random(seed);
  cairo_move_to(cr, -10, down(base - 60));
  for (double x = -10; x < kScreenW + 10;) {
    const double w = random.uniform(0.7, 1.3) * size, h = random.uniform(0.5, 0.9) * size;
    cairo_curve_to(cr, x, down(base + h), x + w, down(base + h), x + w, down(base));
    x += w;
  }
  cairo_line_to(cr, kScreenW + 10, down(base - 60));
  cairo_close_path(cr);
  fillOutlined(cr, fill, kInk, 3);
}

// The river: a ribbon from a gap in the far trees down to the left edge, widening as it comes nearer. Its
// middle line runs through these points (a Catmull-Rom curve); its banks stand off it on both sides.
void river(cairo_t* cr) {
  const Point knots[] = {{336, 860}, {336, 860}, {412, 818}, {330, 770}, {150, 732}, {-60, 714}, {-60, 714}};
  std::vector<Point> middle;
  for (int k = 1; k + 2 < 7; ++k)
    for (double t = 0; t < 1; t += 0.1) {
      const Point &p0 = knots[k - 1], &p1 = knots[k], &p2 = knots[k + 1], &p3 = knots[k + 2];
      auto at = [t](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t * t * t);
      };
      middle.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
    }
  middle.push_back(knots[6]);
  std::vector<Point> bank;
  const int n = static_cast<int>(middle.size());
  for (int side : {1, -1})
    for (int i = side > 0 ? 0 : n - 1; i >= 0 && i < n; i += side) {
      const Point& a = middle[std::max(0, i - 1)];
      const Point& b = middle[std::min(n - 1, i + 1)];
      const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
      const double half = 3 + 34 * static_cast<double>(i) / (n - 1);
      bank.push_back({middle[i].x - dy / len * half * side, down(middle[i].y + dx / len * half * side)});
    }
  polygon(cr, bank);
  fillOutlined(cr, Gradient::linear(0, down(860), 0, down(690), {{0, kWater.lighter(0.3)}, {1, kWater}}), kInk, 3);
  for (const auto& r :
       {std::pair{210.0, 737.0}, std::pair{70.0, 720.0}, std::pair{330.0, 764.0}, std::pair{388.0, 808.0}}) {
    cairo_move_to(cr, r.first - 20, down(r.second));
    cairo_line_to(cr, r.first + 20, down(r.second));
    strokePath(cr, Color::hex(0xBFE6F7), 2.5);
  }
}

// A tall jungle tree: a leaning trunk and a crown of round clumps.
void tree(cairo_t* cr, double x, double base, double h, double lean, std::uint32_t seed) {
  const double y = down(base);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + lean * 0.1, y - h * 0.5, x + lean * 0.7, y - h * 0.8, x + lean, y - h);
  strokeOutlined(cr, Color::hex(0x7A5A3A), h * 0.06, kInk, 2.5);
  Random random(seed);
  for (int i = 0; i < 5; ++i) {
    const double cx = x + lean + random.uniform(-0.22, 0.22) * h, cy = y - h + random.uniform(-0.12, 0.06) * h;
    const double r = random.uniform(0.11, 0.16) * h;
    ellipse(cr, cx, cy, r * 1.2, r);
    fillOutlined(cr, i % 2 ? kLeaf : kLeaf.lighter(0.12), kInk, 2.5);
  }
}

void fern(cairo_t* cr, double x, double y, double s) {
  const double cy = down(y);
  for (double a : {-2.5, -2.0, -1.57, -1.1, -0.6}) {
    cairo_move_to(cr, x, cy);
    cairo_curve_to(cr, x + std::cos(a) * 12 * s, cy + std::sin(a) * 18 * s, x + std::cos(a) * 22 * s,
                   cy + std::sin(a) * 16 * s, x + std::cos(a) * 26 * s, cy + std::sin(a) * 10 * s);
  }
  strokeOutlined(cr, kLeaf.lighter(0.2), 4 * s, kInk, 1.5);
}

// A barricade of bamboo poles lashed together.
void bambooFence(cairo_t* cr, double x, double row) {
  groundShadow(cr, x + 6, kScreenH - row - 4, 160, 18);
  const double top = row - kCoverRise;
  const Color cane = Color::hex(0xB9B04E);
  for (int i = 0; i < 9; ++i) {
    const double px = x - 64 + i * 16, ptop = top + (i % 3) * 5 - 4;
    roundedRect(cr, px - 7, ptop, 14, row + 6 - ptop, 5);
    fillOutlined(cr, Gradient::linear(px - 7, 0, px + 7, 0, {{0, cane.lighter(0.25)}, {1, cane.darker(0.25)}}), kInk,
                 2.5);
    for (double j = ptop + 18; j < row; j += 20) {
      cairo_move_to(cr, px - 6, j);
      cairo_line_to(cr, px + 6, j);
    }
    strokePath(cr, cane.darker(0.45), 1.8);
  }
  for (double band : {top + 16, top + 42}) {
    cairo_move_to(cr, x - 72, band);
    cairo_line_to(cr, x + 72, band + 3);
    strokeOutlined(cr, Color::hex(0x8A6A3A), 4, kInk, 1.5);
  }
}

Canvas field() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  skyGradient(cr, Color::hex(0x9FDCD0), Color::hex(0xE2F2C2));
  // Misty hills.
  fillBelow(
      cr, [](double x) { return 930 + 34 * std::sin(x * 0.013 + 0.4) + 12 * std::sin(x * 0.041); },
      Color::hex(0xA7CFB0), Color::hex(0x7FA88C), 2.5);
  fillBelow(
      cr, [](double x) { return 895 + 30 * std::sin(x * 0.017 + 2.0) + 10 * std::sin(x * 0.05 + 1); },
      Color::hex(0x6FAE82), kInk, 3);
  canopy(cr, 858, 40, Color::hex(0x3F8A46), 4);
  tree(cr, 60, 850, 124, 14, 3);
  tree(cr, 586, 850, 118, -12, 6);
  tree(cr, 470, 856, 90, 6, 9);
  fillBelow(
      cr, [](double x) { return 850 + 4 * std::sin(x * 0.03); },
      Gradient::linear(0, down(850), 0, kScreenH, {{0, kGrass.lighter(0.1)}, {0.6, kGrass}, {1, kGrassDeep}}), kInk, 3);
  river(cr);
  // Grass tufts and ferns, a muddy track for the walkers.
  Random random(17);
  for (int i = 0; i < 60; ++i) {
    const double y = random.uniform(150, 700), x = random.uniform(0, kScreenW), s = depthScale(y);
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, x + k * 4 * s, down(y));
      cairo_line_to(cr, x + k * 7 * s, down(y + 12 * s));
    }
    strokePath(cr, kGrassDeep.withAlpha(0.7), 2 * s);
  }
  lanePath(cr, kTroopLane, kMud, 0.55);
  lanePath(cr, kBossLane, kMud, 0.35);
  scatter(31, 14, 170, 700, [&](double x, double y, double s) {
    if (static_cast<int>(x) % 2)
      fern(cr, x, y, s);
    else
      stone(cr, x, y, 14 * s, Color::hex(0x8A8F7A));
  });
  // Big leaves framing the view at the sides.
  bigLeaf(cr, -8, down(820), -0.35, 110, kLeaf);
  bigLeaf(cr, -8, down(880), -0.9, 90, kLeaf.lighter(0.1));
  bigLeaf(cr, kScreenW + 8, down(830), std::numbers::pi + 0.35, 110, kLeaf);
  bigLeaf(cr, kScreenW + 8, down(900), std::numbers::pi + 0.95, 84, kLeaf.lighter(0.1));
  bigLeaf(cr, -8, down(230), -0.25, 90, kLeaf);
  bigLeaf(cr, kScreenW + 8, down(250), std::numbers::pi + 0.3, 96, kLeaf);
  trench(cr, Color::hex(0x5A4026), 8);
  return c;
}

}  // namespace

Battlefield jungleRiver() {
  Battlefield b{field(), {}, {}};
  const SpawnPlan plan{
      .far = {110, 330, 540}, .mid = {200, 420, 590}, .near = {90, 320, 520}, .troops = {6, 12}, .boss = 13};
  addSpots(b, plan);
  b.pieces.push_back(coverRow("far", kFarRow, plan.far, [](cairo_t* cr, double x, double row) {
    logPile(cr, x, row, Color::hex(0x7A5030), kMoss);
  }));
  b.pieces.push_back(coverRow("mid", kMidRow, plan.mid, [](cairo_t* cr, double x, double row) {
    rockPile(cr, x, row, Color::hex(0x8A8F86), kMoss);
  }));
  b.pieces.push_back(coverRow("near", kNearRow, plan.near, bambooFence));
  b.pieces.push_back(lip(Color::hex(0x4E8A3A), Color::hex(0x2F5A26), 12));
  return b;
}

}  // namespace assetgen::level
