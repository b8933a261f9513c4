// Mission 3, frozen pass: a road climbing between snow-capped peaks, pines, snowdrifts, and snowy logs, rocks
// and snow-block walls for cover.
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <cmath>
#include <initializer_list>

namespace assetgen::level {

using namespace palette;

namespace {

constexpr Color kSnow = Color::hex(0xF4F8FC);
constexpr Color kSnowShade = Color::hex(0xC9D8E8);
constexpr Color kRock = Color::hex(0x7F93AD);
constexpr Color kPine = Color::hex(0x2E5E46);
constexpr Color kRoad = Color::hex(0x9FB0C2);

void pine(cairo_t* cr, double x, double base, double s) {
  const double y = down(base);
  cairo_rectangle(cr, x - s * 0.06, y - s * 0.2, s * 0.12, s * 0.2);
  fillOutlined(cr, Color::hex(0x6A4A2E), kInk, 2);
  for (int tier = 0; tier < 3; ++tier) {
    const double top = y - s * (1.0 - tier * 0.26), half = s * (0.24 + tier * 0.08);
    polygon(cr, {{x, top}, {x + half, top + s * 0.4}, {x - half, top + s * 0.4}});
    fillOutlined(cr, kPine, kInk, 2.5);
    polygon(cr, {{x, top},
                 {x + half * 0.5, top + s * 0.17},
                 {x + half * 0.1, top + s * 0.14},
                 {x - half * 0.5, top + s * 0.17}});
    fillPath(cr, kSnow);
  }
}

// A mountain range: peaks given as (x, height); snow comes down each peak's two slopes halfway to
// the next corner and ends in a jagged line.
void range(cairo_t* cr, std::initializer_list<Point> peaks, double base, Color rock, double line) {
  std::vector<Point> outline{{-20, down(base)}};
  for (const Point& p : peaks) outline.push_back({p.x, down(p.y)});
  outline.push_back({kScreenW + 20, down(base)});
  polygon(cr, outline);
  fillOutlined(cr, Gradient::linear(0, down(1000), 0, down(base), {{0, rock.lighter(0.15)}, {1, rock}}), kInk, line);
  for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
    const Point& prev = outline[i - 1];
    const Point& peak = outline[i];
    const Point& next = outline[i + 1];
    if (peak.y > prev.y || peak.y > next.y) continue;  // a valley, not a peak
    const double f = 0.5;
    const Point left{peak.x + (prev.x - peak.x) * f, peak.y + (prev.y - peak.y) * f};
    const Point right{peak.x + (next.x - peak.x) * f, peak.y + (next.y - peak.y) * f};
    std::vector<Point> cap{left, peak, right};
    for (int k = 1; k < 5; ++k) {
      const double t = k / 5.0;
      const double y = right.y + (left.y - right.y) * t + (k % 2 ? -9 : 5);
      cap.push_back({right.x + (left.x - right.x) * t, y});
    }
    polygon(cr, cap);
    fillOutlined(cr, kSnow, kInk, line * 0.7);
  }
}

// A wall of packed snow blocks, two courses high.
void snowWall(cairo_t* cr, double x, double row) {
  groundShadow(cr, x + 6, kScreenH - row - 4, 160, 18);
  const double top = row - kCoverRise;
  for (int course = 0; course < 2; ++course) {
    const double y = top + 4 + course * 30, shift = course ? 0 : 18;
    for (int i = 0; i < (course ? 4 : 3); ++i) {
      const double bx = x - 68 + shift + i * 36;
      roundedRect(cr, bx, y, 34, 30, 9);
      fillOutlined(cr, Gradient::linear(0, y, 0, y + 30, {{0, kSnow}, {1, kSnowShade}}), kInk, 3);
    }
  }
}

Canvas field() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  skyGradient(cr, Color::hex(0x9CC3E6), Color::hex(0xE8F2FA));
  range(cr, {{40, 950}, {150, 995}, {250, 925}, {330, 900}, {430, 985}, {540, 940}, {620, 970}}, 840,
        Color::hex(0xA9BCD6), 2.5);
  range(cr, {{-10, 930}, {90, 905}, {200, 878}, {300, 868}, {360, 872}, {470, 900}, {580, 922}, {660, 900}}, 830, kRock,
        3);
  fillBelow(
      cr, [](double x) { return 850 + 14 * std::sin(x * 0.01 + 1.2); },
      Gradient::linear(0, down(860), 0, kScreenH, {{0, kSnow}, {0.7, Color::hex(0xE4EDF6)}, {1, Color::hex(0xD2DFEC)}}),
      kInk, 3);
  // The road out of the pass, then drifts and the walkers' tracks.
  polygon(cr, {{300, down(862)},
               {350, down(862)},
               {420, down(760)},
               {kScreenW + 10, down(600)},
               {kScreenW + 10, down(548)},
               {380, down(730)}});
  fillPath(cr, kRoad.withAlpha(0.45));
  Random random(5);
  for (int i = 0; i < 22; ++i) {
    const double y = random.uniform(160, 780), x = random.uniform(-40, kScreenW), s = depthScale(y);
    const double len = random.uniform(80, 160) * s;
    cairo_move_to(cr, x, down(y));
    cairo_curve_to(cr, x + len * 0.3, down(y) - 9 * s, x + len * 0.7, down(y) - 9 * s, x + len, down(y));
    strokePath(cr, kSnowShade, 3 * s);
  }
  lanePath(cr, kTroopLane, kRoad, 0.5);
  lanePath(cr, kVehicleLane, kRoad, 0.35);
  for (double x : {30.0, 80.0, 580.0, 620.0}) pine(cr, x, 846 - std::abs(x - 320) * 0.02, 70);
  for (double x : {140.0, 520.0}) pine(cr, x, 852, 46);
  pine(cr, 22, 168, 120);
  pine(cr, 618, 176, 110);
  scatter(41, 12, 170, 760, [&](double x, double y, double s) { stone(cr, x, y, 16 * s, Color::hex(0x8A9AB0)); });
  tankTrap(cr, 120, 230, 15, kSteelDark);
  tankTrap(cr, 500, 244, 15, kSteelDark);
  // Falling snow, none over the top bar.
  for (int i = 0; i < 120; ++i) {
    const double x = random.uniform(0, kScreenW), y = random.uniform(150, 1000), r = random.uniform(1.5, 3.2);
    ellipse(cr, x, down(y), r, r);
    fillPath(cr, kWhite.withAlpha(0.85));
  }
  trench(cr, Color::hex(0x6A7280), 13, kSnow);
  return c;
}

}  // namespace

Battlefield frozenPass() {
  Battlefield b{field(), {}, {}};
  const SpawnPlan plan{.far = {120, 320, 520},
                       .mid = {80, 260, 450},
                       .near = {170, 380, 570},
                       .vehicleLaneTroops = {7},
                       .troops = {6, 12},
                       .boss = 14};
  addSpots(b, plan);
  b.pieces.push_back(coverRow("far", kFarRow, plan.far, [](cairo_t* cr, double x, double row) {
    logPile(cr, x, row, Color::hex(0x6E4A2E), kSnow);
  }));
  b.pieces.push_back(coverRow("mid", kMidRow, plan.mid,
                              [](cairo_t* cr, double x, double row) { rockPile(cr, x, row, kRock, kSnow); }));
  b.pieces.push_back(coverRow("near", kNearRow, plan.near, snowWall));
  b.pieces.push_back(lip(kSnow, kSnowShade, 14));
  return b;
}

}  // namespace assetgen::level
