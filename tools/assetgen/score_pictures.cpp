// The pictures that tell the score: the stamp a won mission's board shows when the win raised the record, the
// well on an open mission's card that the mission select sets the mission's best into, and the MISS stamp.
#include "canvas.h"
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "units.h"

namespace assetgen {

namespace {

using namespace palette;

Canvas newBestStamp() {
  constexpr int kW = 156, kH = 50;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, kW - 6, kH - 6, 12);
  fillOutlined(cr, Gradient::linear(0, 3, 0, kH - 3, {{0, kRedLight}, {1, kRedDark}}), kInk, 4);
  roundedRect(cr, 9, 9, kW - 18, kH - 18, 8);
  strokePath(cr, kGoldLight.withAlpha(0.8), 2);
  drawText(cr, "NEW BEST!", kW / 2.0, kH / 2.0,
           {.size = 24, .fill = kWhite, .outline = kInk, .outlineWidth = 4, .spacing = 1});
  return c;
}

// Laid over a wrong target the player shot.
Canvas missStamp() {
  constexpr int kW = 132, kH = 58;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, kW - 8, kH - 8, 10);
  fillOutlined(cr, kRed.withAlpha(0.85), kWhite, 5);
  roundedRect(cr, 4, 4, kW - 8, kH - 8, 10);
  strokePath(cr, kInk, 1.5);
  drawText(cr, "MISS", kW / 2.0, kH / 2.0,
           {.size = 34, .fill = kWhite, .outline = kInk, .outlineWidth = 5, .spacing = 2});
  return c;
}

// A medal, then room for four digits 15 apart from x 33.5 (the digits are drawn by the game).
Canvas cardBestWell() {
  constexpr int kW = 92, kH = 34;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 1.5, 1.5, kW - 3, kH - 3, 9);
  fillOutlined(cr, Color::hex(0x2A221A).withAlpha(0.92), kGold, 3);
  drawMedal(cr, 14, 19, 8, kGold, kRed);
  return c;
}

}  // namespace

void writeScorePictures(OutputTree& out) {
  out.write("pics/ui_game_new_best.png", newBestStamp().png());
  out.write("pics/ui_title_best_well.png", cardBestWell().png());
  out.write("pics/ui_game_miss_stamp.png", missStamp().png());
}

}  // namespace assetgen
