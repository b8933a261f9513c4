// Pictures and drawing pieces the bosses share: armour plates, guns seen down their barrels, glowing cores,
// flashes pointing at the hero, rockets and smoke.
#include "boss_rig.h"
#include "hero_rig.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace assetgen::boss {

using namespace palette;

Canvas sidedCanvas(int width, int height, int side) {
  Canvas c(width, height);
  if (side < 0) {
    cairo_translate(c.cr(), width, 0);
    cairo_scale(c.cr(), -1, 1);
  }
  return c;
}

void plate(cairo_t* cr, double x, double y, double w, double h, double radius, Color face) {
  hero::block(cr, x, y, w, h, radius, face.lighter(0.22), face.darker(0.28));
  // A lit upper edge makes the plate read as metal.
  cairo_move_to(cr, x + radius + 2, y + 4.5);
  cairo_line_to(cr, x + w - radius - 2, y + 4.5);
  strokePath(cr, face.lighter(0.5).withAlpha(0.7), 2);
}

void rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int count) {
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    ellipse(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2.4, 2.4);
    fillOutlined(cr, kSteelLight, kInk, 1.2);
  }
}

void hazard(cairo_t* cr, double x, double y, double w, double h, Color stripe) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setColor(cr, kGold);
  cairo_paint(cr);
  for (double s = x - h; s < x + w; s += 16) polygon(cr, {{s, y + h}, {s + 8, y + h}, {s + 8 + h, y}, {s + h, y}});
  fillPath(cr, stripe);
  cairo_restore(cr);
  cairo_rectangle(cr, x, y, w, h);
  strokePath(cr, kInk, 2);
}

void barrelDown(cairo_t* cr, double x, double top, double bottom, double radius, Color metal) {
  hero::block(cr, x - radius * 0.8, top, radius * 1.6, bottom - top - radius * 0.4, 3, metal.lighter(0.3),
              metal.darker(0.2));
  ellipse(cr, x, bottom - radius * 0.7, radius, radius * 0.72);
  fillOutlined(cr, metal.darker(0.1), kInk, hero::kLine);
  ellipse(cr, x, bottom - radius * 0.7, radius * 0.55, radius * 0.4);
  fillPath(cr, kInk);
}

void glowCore(cairo_t* cr, double cx, double cy, double radius, Color glow) {
  ellipse(cr, cx, cy, radius, radius);
  fillOutlined(cr, kInkSoft, kInk, hero::kLine);
  ellipse(cr, cx, cy, radius * 0.78, radius * 0.78);
  fillPath(cr, Gradient::radial(cx, cy - radius * 0.1, 0, radius * 0.78,
                                {{0, kWhite}, {0.35, glow.lighter(0.4)}, {0.8, glow}, {1, glow.darker(0.5)}}));
  ellipse(cr, cx - radius * 0.3, cy - radius * 0.32, radius * 0.18, radius * 0.12);
  fillPath(cr, kWhite.withAlpha(0.85));
}

Canvas flashDown(int variant) {
  const Canvas up = hero::muzzleFlash(variant);
  Canvas c(up.width(), up.height());
  cairo_t* cr = c.cr();
  cairo_translate(cr, 0, up.height());
  cairo_scale(cr, 1, -1);
  cairo_set_source_surface(cr, up.surface(), 0, 0);
  cairo_paint(cr);
  return c;
}

Canvas chargeGlow() {
  constexpr int kS = 44;
  Canvas c(kS, kS);
  cairo_t* cr = c.cr();
  ellipse(c.cr(), kS / 2.0, kS / 2.0, kS / 2.0 - 1, kS / 2.0 - 1);
  fillPath(cr, Gradient::radial(
                   kS / 2.0, kS / 2.0, 0, kS / 2.0 - 1,
                   {{0, kWhite}, {0.3, Color::hex(0xFFE680)}, {0.65, kOrange.withAlpha(0.7)}, {1, kRed.withAlpha(0)}}));
  return c;
}

Canvas rocketUp(Color body) {
  constexpr int kW = 26, kH = 78;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  // Flame below, body above, fins at its foot; the pivot sits at the nozzle.
  cairo_move_to(cr, 7, 52);
  cairo_curve_to(cr, 7, 64, 13, 72, 13, 77);
  cairo_curve_to(cr, 13, 72, 19, 64, 19, 52);
  cairo_close_path(cr);
  fillOutlined(cr,
               Gradient::linear(0, 52, 0, 77, {{0, kWhite}, {0.3, Color::hex(0xFFE680)}, {1, kOrange.withAlpha(0)}}),
               kRedDark.withAlpha(0.6), 1.5);
  polygon(cr, {{3, 52}, {8, 38}, {18, 38}, {23, 52}});
  fillOutlined(cr, kRed, kInk, 2);
  cairo_move_to(cr, 8, 50);
  cairo_line_to(cr, 8, 14);
  cairo_curve_to(cr, 8, 6, 13, 2, 13, 2);
  cairo_curve_to(cr, 13, 2, 18, 6, 18, 14);
  cairo_line_to(cr, 18, 50);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(8, 0, 18, 0, {{0, body.lighter(0.3)}, {1, body.darker(0.3)}}), kInk, 2.5);
  polygon(cr, {{8, 12}, {18, 12}, {16, 7}, {10, 7}});
  fillPath(cr, kRed);
  return c;
}

Canvas smokePuff() {
  constexpr int kS = 96;
  Canvas c(kS, kS);
  cairo_t* cr = c.cr();
  const double blobs[][3] = {{48, 56, 28}, {28, 60, 20}, {68, 60, 20}, {38, 38, 22}, {60, 36, 20}};
  for (const auto& b : blobs) ellipse(cr, b[0], b[1], b[2], b[2]);
  fillOutlined(cr, Color::hex(0x5A5652), kInk.withAlpha(0.6), 2.5);
  for (const auto& b : blobs) ellipse(cr, b[0] - b[2] * 0.25, b[1] - b[2] * 0.3, b[2] * 0.55, b[2] * 0.45);
  fillPath(cr, Color::hex(0x8A8580).withAlpha(0.8));
  return c;
}

}  // namespace assetgen::boss
