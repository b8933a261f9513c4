#include "emblems.h"

#include "draw.h"
#include "palette.h"

#include <algorithm>
#include <numbers>

namespace assetgen {

using namespace palette;

void drawMedal(cairo_t* cr, double cx, double cy, double radius, Color metal, Color ribbon) {
  const double line = radius * 0.12;
  // Ribbon: two tails meeting behind the disc.
  polygon(cr, {{cx - radius * 0.9, cy - radius * 2.1},
               {cx - radius * 0.15, cy - radius * 2.1},
               {cx + radius * 0.35, cy},
               {cx - radius * 0.35, cy}});
  fillOutlined(cr, ribbon, kInk, line);
  polygon(cr, {{cx + radius * 0.15, cy - radius * 2.1},
               {cx + radius * 0.9, cy - radius * 2.1},
               {cx + radius * 0.35, cy},
               {cx - radius * 0.35, cy}});
  fillOutlined(cr, ribbon.darker(0.25), kInk, line);
  // Disc with a raised rim and a star.
  ellipse(cr, cx, cy, radius, radius);
  fillOutlined(cr,
               Gradient::linear(cx, cy - radius, cx, cy + radius, {{0, metal.lighter(0.45)}, {1, metal.darker(0.3)}}),
               kInk, line);
  ellipse(cr, cx, cy, radius * 0.74, radius * 0.74);
  fillOutlined(cr,
               Gradient::linear(cx, cy + radius, cx, cy - radius, {{0, metal.lighter(0.3)}, {1, metal.darker(0.15)}}),
               metal.darker(0.45), line * 0.6);
  star(cr, cx, cy + radius * 0.04, radius * 0.52, radius * 0.22, 5);
  fillOutlined(cr, metal.lighter(0.6), metal.darker(0.5), line * 0.6);
}

void drawStar(cairo_t* cr, double cx, double cy, double radius, Color fill) {
  star(cr, cx, cy, radius, radius * 0.45, 5);
  fillOutlined(cr, Gradient::linear(cx, cy - radius, cx, cy + radius, {{0, fill.lighter(0.5)}, {1, fill.darker(0.15)}}),
               kInk, radius * 0.16);
}

void drawSandbag(cairo_t* cr, double cx, double cy, double w, double h, double tilt) {
  const double line = std::max(2.5, h * 0.07);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  cairo_move_to(cr, -w / 2, -h * 0.3);
  cairo_curve_to(cr, -w * 0.3, -h * 0.62, w * 0.3, -h * 0.62, w / 2, -h * 0.3);
  cairo_curve_to(cr, w * 0.56, -h * 0.1, w * 0.56, h * 0.1, w / 2, h * 0.35);
  cairo_curve_to(cr, w * 0.3, h * 0.6, -w * 0.3, h * 0.6, -w / 2, h * 0.35);
  cairo_curve_to(cr, -w * 0.56, h * 0.1, -w * 0.56, -h * 0.1, -w / 2, -h * 0.3);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, -h / 2, 0, h / 2, {{0, Color::hex(0xE9C98C)}, {0.55, kSand}, {1, kSandDark}}),
               kInk, line);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * w * 0.4, -h * 0.36);
    cairo_curve_to(cr, side * w * 0.44, -h * 0.1, side * w * 0.44, h * 0.1, side * w * 0.4, h * 0.4);
  }
  strokePath(cr, kSandDark.darker(0.2), line * 0.5);
  cairo_move_to(cr, -w * 0.18, -h * 0.12);
  cairo_curve_to(cr, -w * 0.05, -h * 0.2, w * 0.1, -h * 0.18, w * 0.2, -h * 0.08);
  strokePath(cr, kWhite.withAlpha(0.35), line * 0.6);
  cairo_restore(cr);
}

void drawHelmet(cairo_t* cr, double cx, double cy, double radius) {
  const double u = radius / 30, line = 4 * u;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, radius, std::numbers::pi, 0);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, -radius, 0, 0, {{0, kOliveLight}, {1, kOliveDark}}), kInk, line);
  roundedRect(cr, -38 * u, -4 * u, 76 * u, 10 * u, 5 * u);
  fillOutlined(cr, kOliveDark, kInk, line);
  cairo_restore(cr);
}

void drawBarFill(cairo_t* cr, double w, double h, Color top, Color middle, Color bottom) {
  roundedRect(cr, 5, 5, w - 10, h - 10, 5);
  fillPath(cr, Gradient::linear(0, 5, 0, h - 5, {{0, top}, {0.5, middle}, {1, bottom}}));
  roundedRect(cr, 9, 7, w - 18, 5, 2.5);
  fillPath(cr, palette::kWhite.withAlpha(0.45));
}

void drawPadlock(cairo_t* cr, double cx, double cy, double size) {
  const double w = size * 0.8, body = size * 0.58, line = size * 0.09;
  const double top = cy - size / 2;
  // Shackle.
  cairo_move_to(cr, cx - w * 0.3, top + size * 0.45);
  cairo_arc(cr, cx, top + size * 0.3, w * 0.3, std::numbers::pi, 0);
  cairo_line_to(cr, cx + w * 0.3, top + size * 0.45);
  strokeOutlined(cr, kSteelLight, line, kInk, line * 0.7);
  // Body with a keyhole.
  roundedRect(cr, cx - w / 2, cy + size / 2 - body, w, body, size * 0.08);
  fillOutlined(cr, Gradient::linear(0, cy, 0, cy + size / 2, {{0, kGold}, {1, kGoldDark}}), kInk, line);
  ellipse(cr, cx, cy + size / 2 - body * 0.6, size * 0.07, size * 0.07);
  fillPath(cr, kInk);
  polygon(cr, {{cx - size * 0.04, cy + size / 2 - body * 0.6},
               {cx + size * 0.04, cy + size / 2 - body * 0.6},
               {cx + size * 0.06, cy + size / 2 - body * 0.25},
               {cx - size * 0.06, cy + size / 2 - body * 0.25}});
  fillPath(cr, kInk);
}

}  // namespace assetgen
