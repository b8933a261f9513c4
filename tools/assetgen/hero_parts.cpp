// Pictures every hero shares: its shadow, the sandbags it hides behind, muzzle flashes and effects.
#include "emblems.h"
#include "hero_rig.h"
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::hero {

using namespace palette;

Part part(std::string bone, std::string parent, Role role, int side, Canvas picture, Pivot pivot, double x, double y) {
  Part p;
  p.bone = std::move(bone);
  p.parent = std::move(parent);
  p.role = role;
  p.side = side;
  p.pictures.push_back(std::move(picture));
  p.pivot = pivot;
  p.x = x;
  p.y = y;
  return p;
}

void block(cairo_t* cr, double x, double y, double w, double h, double radius, Color top, Color bottom) {
  roundedRect(cr, x, y, w, h, radius);
  fillOutlined(cr, Gradient::linear(0, y, 0, y + h, {{0, top}, {1, bottom}}), kInk, kLine);
}

void shade(cairo_t* cr, Color color) { fillOutlined(cr, color, kInk, kLine); }

Canvas trackPicture(int width, int height, double inset, double radius, int variant) {
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  block(cr, inset, inset, width - 2 * inset, height - 2 * inset, radius, Color::hex(0x4A4F55), Color::hex(0x2A2E33));
  cairo_save(cr);
  roundedRect(cr, inset + 2, inset + 2, width - 2 * inset - 4, height - 2 * inset - 4, radius - 1);
  cairo_clip(cr);
  for (double y = 2 + variant * 4; y < height; y += 8) {
    cairo_move_to(cr, inset + 1, y);
    cairo_line_to(cr, width - inset - 1, y);
  }
  strokePath(cr, kInk, 2.5);
  cairo_restore(cr);
  return c;
}

Canvas groundShadow() {
  Canvas c(130, 28);
  ellipse(c.cr(), 65, 14, 62, 12);
  fillPath(c.cr(), kInk.withAlpha(0.4));
  return c;
}

// Three rows of bags, a little higher than a crouching hero.
Canvas coverPile() {
  constexpr int kW = 220, kH = 112;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const double rows[][4] = {{3, 40, 86, 72}, {2, 74, 58, 72}, {1, 108, 28, 70}};  // bags, first x, centre y, width
  for (const auto& row : rows)
    for (int i = 0; i < static_cast<int>(row[0]); ++i)
      drawSandbag(cr, row[1] + i * (row[3] - 4), row[2], row[3], 36, (i % 2 ? 0.04 : -0.04));
  return c;
}

// A star of flame around a white-hot core near the bottom, the long spikes pointing up the screen.
Canvas muzzleFlash(int variant) {
  constexpr int kW = 48, kH = 60;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const double cx = kW / 2.0, cy = kH - 18;
  std::vector<Point> spikes;
  const int n = variant ? 7 : 8;
  for (int i = 0; i < n * 2; ++i) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / n + variant * 0.22;
    const double up = -std::sin(a);  // 1 straight up, -1 straight down
    const double reach = i % 2 ? 8.0 : 14 + 24 * std::max(0.0, up);
    spikes.push_back({cx + std::cos(a) * reach * 0.8, cy + std::sin(a) * reach});
  }
  polygon(cr, spikes);
  fillOutlined(cr, Gradient::linear(0, 0, 0, kH, {{0, kOrange}, {1, kRed}}), kRedDark, 2);
  ellipse(cr, cx, cy - 4, 11, 13);
  fillPath(cr, Color::hex(0xFFE680));
  ellipse(cr, cx, cy - 3, 6, 7);
  fillPath(cr, kWhite);
  return c;
}

Canvas hitBurst() {
  constexpr int kS = 84;
  Canvas c(kS, kS);
  cairo_t* cr = c.cr();
  star(cr, kS / 2.0, kS / 2.0, 40, 20, 10, 8);
  fillOutlined(cr, kRed, kInk, 3);
  star(cr, kS / 2.0, kS / 2.0, 24, 12, 8);
  fillPath(cr, Color::hex(0xFFE680));
  ellipse(cr, kS / 2.0, kS / 2.0, 7, 7);
  fillPath(cr, kWhite);
  return c;
}

Canvas victorySparkle() {
  constexpr int kS = 90;
  Canvas c(kS, kS);
  cairo_t* cr = c.cr();
  star(cr, kS / 2.0, kS / 2.0, 40, 9, 4);
  fillOutlined(cr, kGoldLight, kGoldDark, 2.5);
  for (int i = 0; i < 4; ++i) {
    const double a = std::numbers::pi / 4 + i * std::numbers::pi / 2;
    drawStar(cr, kS / 2.0 + std::cos(a) * 28, kS / 2.0 + std::sin(a) * 28, 7, kGold);
  }
  return c;
}

}  // namespace assetgen::hero
