// The game's logo: heavy letters on an olive plate over a red ribbon.
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "title_art.h"

#include <algorithm>
#include <string>

namespace assetgen::title {

using namespace palette;

namespace {

constexpr int kW = 600, kH = 270;
constexpr double kTextY = 112;
const std::string kName = "SANDBAG";

void plate(cairo_t* cr) {
  constexpr double x = 22, y = 26, w = kW - 44, h = 168, cut = 22;
  polygon(cr, {{x + cut, y},
               {x + w - cut, y},
               {x + w, y + cut},
               {x + w, y + h - cut},
               {x + w - cut, y + h},
               {x + cut, y + h},
               {x, y + h - cut},
               {x, y + cut}});
  fillOutlined(cr, Gradient::linear(0, y, 0, y + h, {{0, kOliveLight}, {0.5, kOlive}, {1, kOliveDark}}), kInk, 7);
  polygon(cr, {{x + cut + 6, y + 10},
               {x + w - cut - 6, y + 10},
               {x + w - 10, y + cut + 6},
               {x + w - 10, y + h - cut - 6},
               {x + w - cut - 6, y + h - 10},
               {x + cut + 6, y + h - 10},
               {x + 10, y + h - cut - 6},
               {x + 10, y + cut + 6}});
  strokePath(cr, kOliveDark.darker(0.2), 2.5);
  for (double rx : {x + 22, x + w - 22})
    for (double ry : {y + 22, y + h - 22}) {
      ellipse(cr, rx, ry, 4.5, 4.5);
      fillOutlined(cr, kOliveLight.lighter(0.3), kInk, 2);
    }
}

// The name in heavy letters with a dark drop. No stencil cuts: at window size they read as seams.
void letters(cairo_t* cr) {
  TextStyle style{.size = 124, .spacing = 2};
  const double width = textWidth(cr, kName, style);
  const double squeeze = std::min(1.0, 480 / width);

  cairo_save(cr);
  cairo_translate(cr, kW / 2.0, kTextY);
  cairo_scale(cr, squeeze, 1);
  cairo_save(cr);
  cairo_translate(cr, 5, 7);
  textPath(cr, kName, 0, 0, style);
  strokePath(cr, kInk, 14);
  textPath(cr, kName, 0, 0, style);
  fillPath(cr, kInk);
  cairo_restore(cr);
  textPath(cr, kName, 0, 0, style);
  strokePath(cr, kInk, 12);
  textPath(cr, kName, 0, 0, style);
  fillPath(cr, Gradient::linear(
                   0, -46, 0, 46,
                   {{0, Color::hex(0xFFF0B8)}, {0.45, kSand}, {0.5, Color::hex(0xD9A950)}, {1, Color::hex(0xB9782E)}}));
  cairo_restore(cr);
}

void ribbon(cairo_t* cr) {
  constexpr double top = 180, h = 52, left = 70, right = kW - 70;
  for (double side : {-1.0, 1.0}) {
    const double edge = side < 0 ? left : right;
    const double outer = edge + side * 46;
    polygon(cr, {{edge, top + 12},
                 {outer, top + 12},
                 {outer - side * 14, top + 12 + h / 2},
                 {outer, top + 12 + h},
                 {edge, top + 12 + h}});
    fillOutlined(cr, kRedDark, kInk, 5);
  }
  cairo_rectangle(cr, left, top, right - left, h);
  fillOutlined(cr, Gradient::linear(0, top, 0, top + h, {{0, kRedLight}, {0.5, kRed}, {1, kRedDark}}), kInk, 5);
  drawText(cr, "FRONTLINE COVER SHOOTER", kW / 2.0, top + h / 2,
           {.size = 25, .fill = kWhite, .outline = kInk, .outlineWidth = 5, .spacing = 1.5});
}

}  // namespace

Canvas logo() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  plate(cr);
  letters(cr);
  ribbon(cr);
  for (int i = -1; i <= 1; ++i) drawStar(cr, kW / 2.0 + i * 44, 24, i == 0 ? 20 : 15, kGold);
  return c;
}

}  // namespace assetgen::title
