// The battle's banners: mission title, bonus, contact alarm, miss count and the clear.
#include "banner_art.h"
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "title_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace assetgen::banner {

using namespace palette;

namespace {

constexpr Color kSandLight = Color::hex(0xFFF0B8);
constexpr Color kSandDeep = Color::hex(0xB9782E);

// Heavy letters as on the logo: a dark drop, a thick ink outline and a top-to-bottom gradient, squeezed
// sideways when wider than `maxWidth`.
void heavyText(cairo_t* cr, std::string_view text, double cx, double cy, double size, double maxWidth, Color top,
               Color bottom, double outline, double spacing = 2) {
  const TextStyle style{.size = size, .spacing = spacing};
  const double squeeze = std::min(1.0, maxWidth / textWidth(cr, text, style));
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squeeze, 1);
  cairo_save(cr);
  cairo_translate(cr, size * 0.04, size * 0.06);
  textPath(cr, text, 0, 0, style);
  strokePath(cr, kInk, outline);
  textPath(cr, text, 0, 0, style);
  fillPath(cr, kInk);
  cairo_restore(cr);
  textPath(cr, text, 0, 0, style);
  strokePath(cr, kInk, outline);
  textPath(cr, text, 0, 0, style);
  fillPath(cr, Gradient::linear(0, -size * 0.37, 0, size * 0.37, {{0, top}, {0.5, top.mix(bottom, 0.4)}, {1, bottom}}));
  cairo_restore(cr);
}

// An olive plate with cut corners and rivets, as behind the logo.
void plate(cairo_t* cr, double x, double y, double w, double h) {
  const double cut = std::min(18.0, h / 4);
  auto outline = [&](double inset) {
    const double l = x + inset, t = y + inset, r = x + w - inset, b = y + h - inset, c = cut;
    polygon(cr, {{l + c, t}, {r - c, t}, {r, t + c}, {r, b - c}, {r - c, b}, {l + c, b}, {l, b - c}, {l, t + c}});
  };
  cairo_save(cr);
  cairo_translate(cr, 0, 5);
  outline(0);
  fillPath(cr, kInk.withAlpha(0.45));
  cairo_restore(cr);
  outline(0);
  fillOutlined(cr, Gradient::linear(0, y, 0, y + h, {{0, kOliveLight}, {0.5, kOlive}, {1, kOliveDark}}), kInk, 6);
  outline(8);
  strokePath(cr, kOliveDark.darker(0.2), 2);
  for (double rx : {x + 16, x + w - 16})
    for (double ry : {y + 16, y + h - 16}) {
      ellipse(cr, rx, ry, 4, 4);
      fillOutlined(cr, kOliveLight.lighter(0.3), kInk, 2);
    }
}

// A red ribbon across (left, right) with swallow tails folded behind its ends, and its text in white.
void ribbon(cairo_t* cr, double left, double right, double top, double h, std::string_view text, double size) {
  for (double side : {-1.0, 1.0}) {
    const double edge = side < 0 ? left : right, outer = edge + side * h * 0.9;
    polygon(cr, {{edge, top + 8},
                 {outer, top + 8},
                 {outer - side * h * 0.3, top + 8 + h / 2},
                 {outer, top + 8 + h},
                 {edge, top + 8 + h}});
    fillOutlined(cr, kRedDark, kInk, 4);
  }
  cairo_rectangle(cr, left, top, right - left, h);
  fillOutlined(cr, Gradient::linear(0, top, 0, top + h, {{0, kRedLight}, {0.5, kRed}, {1, kRedDark}}), kInk, 4);
  const TextStyle style{.size = size, .fill = kWhite, .outline = kInk, .outlineWidth = 5, .spacing = 1.5};
  const double squeeze = std::min(1.0, (right - left - 20) / textWidth(cr, text, style));
  cairo_save(cr);
  cairo_translate(cr, (left + right) / 2, top + h / 2);
  cairo_scale(cr, squeeze, 1);
  drawText(cr, text, 0, 0, style);
  cairo_restore(cr);
}

}  // namespace

Canvas missionPlate(int mission) {
  constexpr int kW = 560, kH = 150;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  plate(cr, 30, 6, kW - 60, 96);
  heavyText(cr, "MISSION " + title::missionNumber(mission), kW / 2.0, 54, 62, kW - 110, kSandLight, kSandDeep, 10);
  ribbon(cr, 130, kW - 130, 98, 40, title::missionName(mission), 24);
  return c;
}

Canvas bonusRibbon() {
  constexpr int kW = 470, kH = 80;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  ribbon(cr, 70, kW - 70, 14, 48, "NO MISS BONUS", 28);
  drawStar(cr, 44, 38, 30, kGold);
  drawStar(cr, kW - 44, 38, 30, kGold);
  return c;
}

Canvas hazardBand() {
  constexpr int kW = 640, kH = 112, kTop = 10, kBottom = 102;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, kTop, kW, kBottom - kTop);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, kTop, kW, kBottom - kTop);
  fillPath(cr, kGold);
  for (double x = -kH; x < kW + kH; x += 40) {
    polygon(cr, {{x, kBottom}, {x + 20, kBottom}, {x + 20 + (kBottom - kTop), kTop}, {x + (kBottom - kTop), kTop}});
    fillPath(cr, kInk);
  }
  cairo_restore(cr);
  cairo_rectangle(cr, 0, kTop + 14, kW, kBottom - kTop - 28);
  fillPath(cr, Gradient::linear(0, kTop + 14, 0, kBottom - 14, {{0, kRedDark}, {0.5, kInkSoft}, {1, kInk}}));
  for (double y : {static_cast<double>(kTop), static_cast<double>(kBottom), kTop + 14.0, kBottom - 14.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
    strokePath(cr, kInk, y == kTop || y == kBottom ? 5 : 3);
  }
  return c;
}

Canvas contactText() {
  constexpr int kW = 560, kH = 120;
  Canvas c(kW, kH);
  heavyText(c.cr(), "CONTACT!", kW / 2.0, kH / 2.0 - 4, 84, kW - 40, Color::hex(0xFFF2A0), kOrange, 12, 3);
  return c;
}

Canvas missPlate(int misses) {
  constexpr int kW = 340, kH = 70;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const bool clean = misses == 0;
  roundedRect(cr, 8, 10, kW - 16, kH - 16, 27);
  fillPath(cr, kInk.withAlpha(0.45));
  roundedRect(cr, 8, 5, kW - 16, kH - 16, 27);
  if (clean)
    fillOutlined(cr, Gradient::linear(0, 5, 0, kH - 11, {{0, kOliveLight}, {1, kOliveDark}}), kInk, 5);
  else
    fillOutlined(cr, Gradient::linear(0, 5, 0, kH - 11, {{0, kRed}, {1, kRedDark}}), kInk, 5);
  const std::string label = clean ? "NO MISS" : std::to_string(misses) + " MISS";
  drawText(cr, label, 122, 32,
           {.size = 32, .fill = clean ? kGoldLight : kWhite, .outline = kInk, .outlineWidth = 6, .spacing = 1});
  // Three sockets: the misses a mission can take before its rank is lost.
  for (int i = 0; i < 3; ++i) {
    const double x = 250 + i * 30, y = 32;
    ellipse(cr, x, y, 12, 12);
    fillOutlined(cr, kInkSoft, kInk, 3);
    if (clean) {
      drawStar(cr, x, y + 1, 10, kGold);
    } else if (i < misses) {
      for (double d : {-1.0, 1.0}) {
        cairo_move_to(cr, x - 6, y - 6 * d);
        cairo_line_to(cr, x + 6, y + 6 * d);
      }
      strokeOutlined(cr, kRedLight.lighter(0.3), 4, kInk, 1.5);
    }
  }
  return c;
}

Canvas clearPlate() {
  constexpr int kW = 600, kH = 200;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  plate(cr, 40, 36, kW - 80, 140);
  heavyText(cr, "CLEAR!", kW / 2.0, 112, 104, kW - 140, kSandLight, kSandDeep, 12, 4);
  ribbon(cr, 180, kW - 180, 8, 44, "MISSION", 28);
  return c;
}

Canvas perfectPlate() {
  constexpr int kW = 620, kH = 230;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  for (int i = -1; i <= 1; ++i) drawStar(cr, kW / 2.0 + i * 64, i == 0 ? 34 : 44, i == 0 ? 30 : 22, kGold);
  heavyText(cr, "PERFECT!", kW / 2.0, 122, 104, kW - 80, Color::hex(0xFFF6C8), kGoldDark, 12, 3);
  ribbon(cr, 150, kW - 150, 172, 44, "MISSION CLEAR", 26);
  return c;
}

Canvas sunburst(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0;
  constexpr int kRays = 16;
  for (int i = 0; i < kRays; ++i) {
    const double a0 = 2 * std::numbers::pi * i / kRays, a1 = a0 + std::numbers::pi / kRays;
    cairo_move_to(cr, m, m);
    cairo_arc(cr, m, m, m, a0, a1);
    cairo_close_path(cr);
  }
  fillPath(cr,
           Gradient::radial(m, m, m * 0.1, m,
                            {{0, kGoldLight.withAlpha(0.9)}, {0.6, kGold.withAlpha(0.5)}, {1, kGold.withAlpha(0)}}));
  return c;
}

Canvas sparkleStar(int size) {
  Canvas c(size, size);
  drawStar(c.cr(), size / 2.0, size / 2.0, size / 2.0 - 4, kGold);
  return c;
}

}  // namespace assetgen::banner
