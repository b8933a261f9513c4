// The title's buttons: start, and the round rank and list buttons.
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "title_art.h"

#include <functional>
#include <numbers>

namespace assetgen::title {

using namespace palette;

namespace {

constexpr int kStartW = 300, kStartH = 112;

void chevron(cairo_t* cr, double x, double y, double size) {
  polygon(cr, {{x - size * 0.5, y - size * 0.6}, {x + size * 0.5, y}, {x - size * 0.5, y + size * 0.6}});
  fillOutlined(cr, kWhite, kInk, 4);
}

// Pressed (laid over the button while its panel is open): the ring's light turns upside down, the face
// darkens under a shadow and the label turns red, all inside the button's own outline.
Canvas roundButton(const char* label, const std::function<void(cairo_t*)>& icon, bool pressed) {
  constexpr int kW = 128, kH = 140;
  constexpr double cx = kW / 2.0, r = 54;
  constexpr double cy = 60;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  ellipse(cr, cx, cy + 5, r, r);
  fillPath(cr, kInk.withAlpha(0.5));
  ellipse(cr, cx, cy, r, r);
  const Color rim = pressed ? kGoldLight.lighter(0.3) : kGoldLight;
  fillOutlined(cr,
               Gradient::linear(0, cy - r, 0, cy + r, {{0, pressed ? kGoldDark : rim}, {1, pressed ? rim : kGoldDark}}),
               kInk, 5);
  ellipse(cr, cx, cy, r - 9, r - 9);
  const Color top = pressed ? kOliveDark.darker(0.3) : kOliveLight, bottom = pressed ? kOlive : kOliveDark;
  fillOutlined(cr, Gradient::linear(0, cy - r, 0, cy + r, {{0, top}, {1, bottom}}), kInk, 3);
  if (pressed) {
    // The face's upper rim in shadow, as if pushed below the ring.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r - 13, std::numbers::pi * 1.1, std::numbers::pi * 1.9);
    strokePath(cr, kInk.withAlpha(0.45), 6);
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 6);
  icon(cr);
  cairo_restore(cr);
  roundedRect(cr, cx - 44, kH - 38, 88, 32, 10);
  fillOutlined(cr, pressed ? kRedDark : kInkSoft, kInk, 4);
  drawText(cr, label, cx, kH - 22, {.size = 22, .fill = pressed ? kWhite : kGoldLight, .spacing = 1});
  return c;
}

void clipboard(cairo_t* cr) {
  roundedRect(cr, -22, -26, 44, 56, 5);
  fillOutlined(cr, Color::hex(0x9A6A3A), kInk, 3.5);
  cairo_rectangle(cr, -16, -18, 32, 42);
  fillOutlined(cr, kWhite, kInk, 2);
  roundedRect(cr, -10, -31, 20, 10, 3);
  fillOutlined(cr, kSteelLight, kInk, 2.5);
  for (int i = 0; i < 3; ++i) {
    const double y = -9 + i * 11;
    cairo_move_to(cr, -11, y);
    cairo_line_to(cr, -7, y + 3);
    cairo_line_to(cr, -2, y - 4);
    strokePath(cr, kRed, 2.5);
    cairo_move_to(cr, 2, y);
    cairo_line_to(cr, 12, y);
    strokePath(cr, kInkSoft, 2.5);
  }
}

}  // namespace

Canvas startButton() {
  Canvas c(kStartW, kStartH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 6, 12, kStartW - 12, kStartH - 16, 46);
  fillPath(cr, kInk.withAlpha(0.55));
  roundedRect(cr, 6, 5, kStartW - 12, kStartH - 16, 46);
  fillOutlined(cr,
               Gradient::linear(0, 5, 0, kStartH - 11,
                                {{0, Color::hex(0xFFE88A)}, {0.45, Color::hex(0xF8B431)}, {1, Color::hex(0xDD6E16)}}),
               kInk, 6);
  roundedRect(cr, 24, 13, kStartW - 48, 30, 15);
  fillPath(cr, kWhite.withAlpha(0.4));
  drawText(cr, "START", kStartW / 2.0 + 3, 56, {.size = 50, .fill = kInk.withAlpha(0.4), .spacing = 3});
  drawText(cr, "START", kStartW / 2.0, 52,
           {.size = 50, .fill = kWhite, .outline = kInk, .outlineWidth = 8, .spacing = 3});
  chevron(cr, 32, 52, 20);
  chevron(cr, kStartW - 32, 52, 20);
  return c;
}

Canvas startGlow() {
  constexpr int kW = 360, kH = 160;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, kW / 2.0, kH / 2.0);
  cairo_scale(cr, 1, static_cast<double>(kH) / kW);
  cairo_arc(cr, 0, 0, kW / 2.0, 0, 2 * std::numbers::pi);
  fillPath(cr,
           Gradient::radial(0, 0, kStartW * 0.3, kW / 2.0, {{0, kGoldLight.withAlpha(0.8)}, {1, kGold.withAlpha(0)}}));
  cairo_restore(cr);
  return c;
}

Canvas rankButton(bool pressed) {
  return roundButton(
      "RANK", [](cairo_t* cr) { drawMedal(cr, 0, 10, 17, kGold, kRed); }, pressed);
}

Canvas listButton(bool pressed) { return roundButton("LIST", clipboard, pressed); }

}  // namespace assetgen::title
