// Drawing shared by the six battlefields: sky, ground bands, scattered details, the hero's trench and its
// near edge.
#include "emblems.h"
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <algorithm>
#include <cmath>

namespace assetgen::level {

using namespace palette;

double depthScale(double designY) {
  return 0.42 + 0.58 * std::clamp((kHorizon - designY) / (kHorizon - 100), 0.0, 1.0);
}

void skyGradient(cairo_t* cr, Color top, Color low) {
  cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
  fillPath(cr, Gradient::linear(0, 0, 0, down(kHorizon), {{0, top}, {1, low}}));
}

namespace {

void lineBelow(cairo_t* cr, const std::function<double(double x)>& designY) {
  cairo_move_to(cr, -6, down(designY(-6)));
  for (double x = 0; x <= kScreenW + 6; x += 4) cairo_line_to(cr, x, down(designY(x)));
}

void pathBelow(cairo_t* cr, const std::function<double(double x)>& designY) {
  lineBelow(cr, designY);
  cairo_line_to(cr, kScreenW + 6, kScreenH + 6);
  cairo_line_to(cr, -6, kScreenH + 6);
  cairo_close_path(cr);
}

void fillBelowWith(cairo_t* cr, const std::function<double(double x)>& designY, const std::function<void()>& paint,
                   Color outline, double width) {
  pathBelow(cr, designY);
  paint();
  if (width > 0) {
    lineBelow(cr, designY);
    strokePath(cr, outline, width);
  }
}

}  // namespace

void fillBelow(cairo_t* cr, const std::function<double(double x)>& designY, const Gradient& fill, Color outline,
               double width) {
  fillBelowWith(
      cr, designY, [&] { fillPath(cr, fill); }, outline, width);
}

void fillBelow(cairo_t* cr, const std::function<double(double x)>& designY, Color fill, Color outline, double width) {
  fillBelowWith(
      cr, designY, [&] { fillPath(cr, fill); }, outline, width);
}

void scatter(std::uint32_t seed, int count, double lowY, double highY,
             const std::function<void(double x, double designY, double scale)>& draw) {
  struct Spot {
    double x, y;
  };
  Random random(seed);
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    // More spots near the trench, where the ground is seen larger.
    const double t = random.uniform(0, 1);
    spots.push_back({random.uniform(-10, kScreenW + 10), highY - (highY - lowY) * std::sqrt(t)});
  }
  std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.y > b.y; });
  for (const Spot& s : spots) draw(s.x, s.y, depthScale(s.y));
}

void stone(cairo_t* cr, double x, double y, double size, Color fill) {
  const double cy = down(y);
  groundShadow(cr, x + size * 0.15, y - size * 0.05, size * 1.2, size * 0.32);
  polygon(cr, {{x - size * 0.6, cy},
               {x - size * 0.45, cy - size * 0.45},
               {x - size * 0.05, cy - size * 0.6},
               {x + size * 0.45, cy - size * 0.4},
               {x + size * 0.6, cy}});
  fillOutlined(cr, Gradient::linear(0, cy - size * 0.6, 0, cy, {{0, fill.lighter(0.2)}, {1, fill.darker(0.2)}}), kInk,
               std::max(1.5, size * 0.08));
}

void groundShadow(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  ellipse(cr, x, down(y), w / 2, h / 2);
  fillPath(cr, kInk.withAlpha(alpha));
}

void trench(cairo_t* cr, Color floor, std::uint32_t seed, Color cap) {
  cairo_rectangle(cr, 0, down(80), kScreenW, 80);
  fillPath(cr, Gradient::linear(0, down(80), 0, kScreenH, {{0, floor.darker(0.35)}, {1, floor.darker(0.1)}}));
  // Three staggered rows of bags, the top row's tops at about kParapetTop.
  constexpr double kBagW = 96, kBagH = 42;
  const double centres[] = {kParapetTop - 84, kParapetTop - 53, kParapetTop - 22};
  Random random(seed);
  for (int row = 0; row < 3; ++row) {
    const double shift = row % 2 ? kBagW / 2 : 0;
    for (double x = -kBagW / 2 + shift; x < kScreenW + kBagW / 2; x += kBagW - 8) {
      const double y = down(centres[row] + random.uniform(-2, 2));
      drawSandbag(cr, x, y, kBagW + random.uniform(-6, 4), kBagH, random.uniform(-0.05, 0.05));
      if (row == 2 && cap.a > 0) {
        roundedRect(cr, x - kBagW * 0.36, y - kBagH * 0.52, kBagW * 0.72, kBagH * 0.3, kBagH * 0.15);
        fillOutlined(cr, cap, kInk, 2.5);
      }
    }
  }
}

Piece lip(Color top, Color bottom, std::uint32_t seed) {
  constexpr int kH = 60;
  Canvas c(kScreenW, kH);
  cairo_t* cr = c.cr();
  Random random(seed);
  std::vector<Point> edge;
  for (double x = -8; x <= kScreenW + 24; x += random.uniform(26, 46))
    edge.push_back({x, kH - kLipTop + random.uniform(-5, 4)});
  cairo_move_to(cr, -8, kH + 4);
  cairo_line_to(cr, edge.front().x, edge.front().y);
  for (std::size_t i = 1; i < edge.size(); ++i) {
    const Point& a = edge[i - 1];
    const Point& b = edge[i];
    cairo_curve_to(cr, (a.x + b.x) / 2, a.y, (a.x + b.x) / 2, b.y, b.x, b.y);
  }
  cairo_line_to(cr, kScreenW + 24, kH + 4);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, kH - kLipTop, 0, kH, {{0, top}, {1, bottom}}), kInk, 4);
  return {"lip", std::move(c), 0, 0, kLipZ};
}

}  // namespace assetgen::level
