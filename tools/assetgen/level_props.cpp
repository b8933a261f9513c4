// Props several battlefields share: the covers riflemen hide behind and the clutter of the ground.
// Canvas pixels, y down; `row` is the canvas row of a rifleman's ground point.
#include "emblems.h"
#include "level_art.h"
#include "palette.h"
#include "random.h"

#include <algorithm>
#include <cmath>

namespace assetgen::level {

using namespace palette;

void sandbagNest(cairo_t* cr, double x, double row) {
  groundShadow(cr, x + 6, kScreenH - row - 4, 160, 18);
  const double top = row - kCoverRise;
  for (int i = 0; i < 3; ++i) drawSandbag(cr, x - 50 + i * 50, top + 44, 62, 32, (i - 1) * 0.06);
  for (int i = 0; i < 2; ++i) drawSandbag(cr, x - 25 + i * 50, top + 16, 60, 32, (i ? 0.05 : -0.05));
}

void crate(cairo_t* cr, double x, double bottom, double size, Color wood) {
  roundedRect(cr, x - size / 2, bottom - size, size, size, 4);
  fillOutlined(cr, Gradient::linear(0, bottom - size, 0, bottom, {{0, wood.lighter(0.12)}, {1, wood.darker(0.25)}}),
               kInk, 3.5);
  roundedRect(cr, x - size / 2 + 7, bottom - size + 7, size - 14, size - 14, 2);
  strokePath(cr, wood.darker(0.45), 2.5);
  cairo_move_to(cr, x - size / 2 + 8, bottom - 8);
  cairo_line_to(cr, x + size / 2 - 8, bottom - size + 8);
  strokePath(cr, wood.darker(0.45), 3);
}

void barrel(cairo_t* cr, double x, double bottom, double w, double h, Color paint) {
  roundedRect(cr, x - w / 2, bottom - h, w, h, 6);
  fillOutlined(
      cr,
      Gradient::linear(x - w / 2, 0, x + w / 2, 0, {{0, paint.lighter(0.15)}, {0.6, paint}, {1, paint.darker(0.4)}}),
      kInk, 3);
  for (double f : {0.3, 0.7}) {
    cairo_move_to(cr, x - w / 2, bottom - h * f);
    cairo_line_to(cr, x + w / 2, bottom - h * f);
  }
  strokePath(cr, kInk, 2);
}

void logPile(cairo_t* cr, double x, double row, Color bark, Color cap) {
  groundShadow(cr, x + 6, kScreenH - row - 4, 170, 18);
  const double top = row - kCoverRise;
  // Two logs below, one on top, their cut ends toward the viewer's left.
  const double logs[][3] = {{-34, top + 46, 76}, {40, top + 46, 70}, {2, top + 18, 84}};
  for (const auto& l : logs) {
    const double lx = x + l[0], ly = l[1], len = l[2], r = 15;
    roundedRect(cr, lx - len / 2, ly - r, len, 2 * r, r);
    fillOutlined(cr, Gradient::linear(0, ly - r, 0, ly + r, {{0, bark.lighter(0.15)}, {1, bark.darker(0.35)}}), kInk,
                 3);
    cairo_move_to(cr, lx - len / 2 + 18, ly - 4);
    cairo_line_to(cr, lx + len / 2 - 10, ly - 4);
    strokePath(cr, bark.darker(0.45), 1.8);
    ellipse(cr, lx - len / 2 + r * 0.6, ly, r * 0.62, r);
    fillOutlined(cr, Color::hex(0xE8C48A), kInk, 2.5);
    ellipse(cr, lx - len / 2 + r * 0.6, ly, r * 0.25, r * 0.45);
    strokePath(cr, Color::hex(0xA87A48), 1.5);
    if (cap.a > 0) {
      roundedRect(cr, lx - len / 2 + 6, ly - r - 3, len - 10, 9, 4.5);
      fillOutlined(cr, cap, kInk, 2);
    }
  }
}

void rockPile(cairo_t* cr, double x, double row, Color rock, Color cap) {
  groundShadow(cr, x + 6, kScreenH - row - 4, 170, 20);
  const double top = row - kCoverRise;
  auto boulder = [&](double bx, double by, double w, double h) {
    polygon(cr, {{bx - w / 2, by},
                 {bx - w * 0.45, by - h * 0.6},
                 {bx - w * 0.15, by - h},
                 {bx + w * 0.25, by - h * 0.92},
                 {bx + w * 0.5, by - h * 0.45},
                 {bx + w / 2, by}});
    fillOutlined(cr, Gradient::linear(0, by - h, 0, by, {{0, rock.lighter(0.2)}, {1, rock.darker(0.3)}}), kInk, 3.5);
    polygon(cr, {{bx + w * 0.25, by - h * 0.92}, {bx + w * 0.5, by - h * 0.45}, {bx + w / 2, by}, {bx + w * 0.2, by}});
    fillPath(cr, rock.darker(0.25).withAlpha(0.6));
    if (cap.a > 0) {
      polygon(cr, {{bx - w * 0.44, by - h * 0.62},
                   {bx - w * 0.15, by - h},
                   {bx + w * 0.25, by - h * 0.92},
                   {bx + w * 0.4, by - h * 0.66},
                   {bx + w * 0.1, by - h * 0.74},
                   {bx - w * 0.2, by - h * 0.66}});
      fillOutlined(cr, cap, kInk, 2);
    }
  };
  boulder(x - 40, row + 6, 70, 56);
  boulder(x + 44, row + 8, 64, 48);
  boulder(x + 4, row + 4, 84, row + 4 - top);
}

void brokenWall(cairo_t* cr, double left, double right, double top, double bottom, Color face, std::uint32_t seed) {
  Random random(seed);
  std::vector<Point> edge{{left, bottom}, {left, top + random.uniform(4, 14)}};
  for (double x = left + random.uniform(12, 22); x < right - 8; x += random.uniform(14, 26))
    edge.push_back({x, top + random.uniform(-4, 12)});
  edge.push_back({right, top + random.uniform(4, 16)});
  edge.push_back({right, bottom});
  groundShadow(cr, (left + right) / 2 + 6, kScreenH - bottom + 2, right - left + 24, 16);
  polygon(cr, edge);
  fillOutlined(cr, Gradient::linear(0, top, 0, bottom, {{0, face.lighter(0.18)}, {1, face.darker(0.2)}}), kInk, 3.5);
  cairo_save(cr);
  polygon(cr, edge);
  cairo_clip(cr);
  int r = 0;
  for (double y = bottom - 13; y > top; y -= 13, ++r) {
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, right, y);
    for (double bx = left + (r % 2) * 14 + 6; bx < right; bx += 28) {
      cairo_move_to(cr, bx, y);
      cairo_line_to(cr, bx, y + 13);
    }
  }
  strokePath(cr, face.darker(0.35), 1.6);
  cairo_restore(cr);
  polygon(cr, edge);
  strokePath(cr, kInk, 3.5);
}

void tankTrap(cairo_t* cr, double x, double y, double s, Color steel) {
  const double cy = down(y);
  groundShadow(cr, x + s * 0.3, y - s * 0.1, s * 2.6, s * 0.6);
  const Point beams[][2] = {{{x - s, cy}, {x + s * 0.9, cy - s * 1.5}},
                            {{x + s, cy}, {x - s * 0.9, cy - s * 1.5}},
                            {{x - s * 0.2, cy + s * 0.15}, {x + s * 0.15, cy - s * 1.7}}};
  for (const auto& b : beams) {
    cairo_move_to(cr, b[0].x, b[0].y);
    cairo_line_to(cr, b[1].x, b[1].y);
    strokeOutlined(cr, steel, s * 0.3, kInk, 2.5);
  }
}

void barbedWire(cairo_t* cr, double y, Color post, std::uint32_t seed) {
  Random random(seed);
  const double cy = down(y);
  for (double x = random.uniform(0, 30); x <= kScreenW + 40; x += random.uniform(70, 100)) {
    cairo_move_to(cr, x, cy + 6);
    cairo_line_to(cr, x + 2, cy - 34);
    strokeOutlined(cr, post, 5, kInk, 2);
  }
  for (double h : {10.0, 24.0}) {
    cairo_move_to(cr, -4, cy - h);
    for (double x = -4; x <= kScreenW; x += 14)
      cairo_curve_to(cr, x + 4, cy - h - 6, x + 10, cy - h + 6, x + 14, cy - h);
    strokePath(cr, kInkSoft, 2);
  }
}

void lanePath(cairo_t* cr, const Lane& lane, Color ground, double alpha) {
  const double top = down(lane.y + 28), bottom = down(lane.y - 16);
  cairo_rectangle(cr, 0, top, kScreenW, bottom - top);
  fillPath(cr, Gradient::linear(0, top, 0, bottom,
                                {{0, ground.withAlpha(0)},
                                 {0.25, ground.withAlpha(alpha)},
                                 {0.8, ground.withAlpha(alpha)},
                                 {1, ground.withAlpha(0)}}));
}

}  // namespace assetgen::level
