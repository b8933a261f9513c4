// The loose pictures of pics/: the medal, the digit strips, the enemy icon, the health bar and the hints.
#include "canvas.h"
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "units.h"

#include <array>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

using namespace palette;

// The digit number display cuts cells of exactly this size from x = 0.
constexpr int kDigitW = 29;
constexpr int kDigitH = 42;

Canvas digitStrip(Color light, Color dark) {
  Canvas c(kDigitW * 10, kDigitH);
  cairo_t* cr = c.cr();
  const TextStyle style{.size = 44, .fill = light, .outline = kInk, .outlineWidth = 5};
  for (int d = 0; d < 10; ++d) {
    cairo_save(cr);
    // Tall, narrow digits fill the cell like a scoreboard.
    cairo_translate(cr, d * kDigitW + kDigitW / 2.0, kDigitH / 2.0);
    cairo_scale(cr, 0.7, 1.0);
    const std::string digit(1, static_cast<char>('0' + d));
    textPath(cr, digit, 0, 1, style);
    strokePath(cr, kInk, style.outlineWidth);
    textPath(cr, digit, 0, 1, style);
    fillPath(cr, Gradient::linear(0, -16, 0, 16, {{0, light.lighter(0.55)}, {0.5, light}, {1, dark}}));
    cairo_restore(cr);
  }
  return c;
}

Canvas medalIcon() {
  Canvas c(64, 64);
  drawMedal(c.cr(), 32, 41, 18, kGold, kRed);
  return c;
}

Canvas enemyIcon() {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  // A helmet in a red crosshair.
  ellipse(cr, 24, 24, 20, 20);
  fillOutlined(cr, kRedDark.withAlpha(0.85), kInk, 3);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 24, 28, 14, std::numbers::pi, 0);
  cairo_close_path(cr);
  fillOutlined(cr, kOlive, kInk, 2.5);
  roundedRect(cr, 6, 26, 36, 6, 3);
  fillOutlined(cr, kOliveDark, kInk, 2);
  for (auto [x0, y0, x1, y1] :
       {std::array{24.0, 1.0, 24.0, 9.0}, {24.0, 39.0, 24.0, 47.0}, {1.0, 24.0, 9.0, 24.0}, {39.0, 24.0, 47.0, 24.0}}) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  strokePath(cr, kRedLight, 3);
  return c;
}

// The health bar: a frame, the empty trough above it and the fill that is cut from the left.
constexpr int kBarW = 190;
constexpr int kBarH = 30;

Canvas barFrame() {
  Canvas c(kBarW, kBarH);
  roundedRect(c.cr(), 1.5, 1.5, kBarW - 3, kBarH - 3, 8);
  fillOutlined(c.cr(), Gradient::linear(0, 0, 0, kBarH, {{0, kSteelLight}, {1, kSteelDark}}), kInk, 3);
  return c;
}

Canvas barTrough() {
  Canvas c(kBarW, kBarH);
  roundedRect(c.cr(), 5, 5, kBarW - 10, kBarH - 10, 5);
  fillPath(c.cr(), Gradient::linear(0, 5, 0, kBarH - 5, {{0, kRedDark.darker(0.5)}, {1, kRedDark}}));
  return c;
}

Canvas barFill() {
  Canvas c(kBarW, kBarH);
  drawBarFill(c.cr(), kBarW, kBarH, Color::hex(0xB8F06A), Color::hex(0x5FC23A), Color::hex(0x2F7A22));
  return c;
}

// A full-screen glow from the edges, clear in the middle.
// A quarter of the screen's size: the battle stretches it over the screen, and a gradient this soft loses
// nothing by it.
Canvas edgeGlow(Color color, double strength) {
  constexpr int kW = 160, kH = 284;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, kW / 2.0, kH / 2.0);
  cairo_scale(cr, 1.0, static_cast<double>(kH) / kW);
  cairo_rectangle(cr, -kW, -kW, 2 * kW, 2 * kW);
  fillPath(cr, Gradient::radial(
                   0, 0, kW * 0.32, kW * 0.62,
                   {{0, color.withAlpha(0)}, {0.6, color.withAlpha(strength * 0.5)}, {1, color.withAlpha(strength)}}));
  cairo_restore(cr);
  return c;
}

}  // namespace

void writePictures(OutputTree& out) {
  out.write("pics/ui_game_medal_icon.png", medalIcon().png());
  out.write("pics/ui_game_medal_number.png", digitStrip(kGold, kGoldDark).png());
  out.write("pics/ui_game_enemy_number.png", digitStrip(kRedLight, kRedDark).png());
  out.write("pics/ui_game_enemy_icon.png", enemyIcon().png());
  out.write("pics/ui_game_blood_board.png", barFrame().png());
  out.write("pics/ui_game_blood_below.png", barTrough().png());
  out.write("pics/ui_game_blood_above.png", barFill().png());
  out.write("pics/ui_game_pchint_dangerbg.png", edgeGlow(kRed, 0.75).png());
  out.write("pics/ui_game_pchint_missbg.png", edgeGlow(Color::hex(0x9A9AA8), 0.6).png());
  writeWarningPictures(out);
  writeScorePictures(out);
}

}  // namespace assetgen
