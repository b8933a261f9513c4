// The health bar of a boss or a tough enemy: a frame with its empty trough, and the fill cut from the left.
// Longer and hotter than the hero's green bar, so the two are never mixed up.
#include "canvas.h"
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "units.h"

namespace assetgen {

namespace {

using namespace palette;

constexpr int kW = 360;
constexpr int kH = 30;

Canvas bossBarBoard() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 1.5, 1.5, kW - 3, kH - 3, 8);
  fillOutlined(cr, Gradient::linear(0, 0, 0, kH, {{0, kSteelLight}, {1, kSteelDark}}), kInk, 3);
  roundedRect(cr, 5, 5, kW - 10, kH - 10, 5);
  fillPath(cr, Gradient::linear(0, 5, 0, kH - 5, {{0, kInk.withAlpha(0.9)}, {1, kRedDark.darker(0.6)}}));
  return c;
}

Canvas bossBarFill() {
  Canvas c(kW, kH);
  drawBarFill(c.cr(), kW, kH, Color::hex(0xFFC46B), Color::hex(0xF0662A), Color::hex(0x9A2A12));
  return c;
}

}  // namespace

void writeBossBarPictures(OutputTree& out) {
  out.write("pics/ui_game_bossblood_board.png", bossBarBoard().png());
  out.write("pics/ui_game_bossblood_above.png", bossBarFill().png());
}

}  // namespace assetgen
