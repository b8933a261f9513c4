// The pause board: the strip across the top bar that carries its buttons, and the roster's board.
#include "game_art.h"
#include "game_layout.h"
#include "palette.h"
#include "title_art.h"

namespace assetgen::game {

using namespace palette;

namespace {

constexpr int kStripH = 120;

// A recess in the strip for a button of w x h centred on (cx, cy), a little larger than the button.
void socket(cairo_t* cr, double cx, double cy, double w, double h) {
  roundedRect(cr, cx - w / 2 - 5, cy - h / 2 - 5, w + 10, h + 10, 14);
  fillOutlined(cr, kInk.withAlpha(0.55), kOliveLight.darker(0.3), 2);
}

void hazardBand(cairo_t* cr, double y, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, y, kScreenW, h);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, y, kScreenW, h);
  fillPath(cr, kGold);
  for (double x = -h; x < kScreenW + h; x += 2 * h)
    polygon(cr, {{x, y + h}, {x + h, y}, {x + 2 * h, y}, {x + h, y + h}});
  fillPath(cr, kInk);
  cairo_restore(cr);
  cairo_move_to(cr, 0, y);
  cairo_line_to(cr, kScreenW, y);
  cairo_move_to(cr, 0, y + h);
  cairo_line_to(cr, kScreenW, y + h);
  strokePath(cr, kInk, 3);
}

// Strip pixels from design heights (its top edge is the screen's).
double stripY(double designY) { return kScreenH - designY; }

}  // namespace

Canvas pauseStrip() {
  Canvas c(kScreenW, kStripH);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, kScreenW, kStripH - 18);
  fillPath(cr, Gradient::linear(0, 0, 0, kStripH - 18,
                                {{0, kOliveLight.darker(0.1)}, {0.5, kOlive}, {1, kOliveDark.darker(0.2)}}));
  cairo_move_to(cr, 0, 3);
  cairo_line_to(cr, kScreenW, 3);
  strokePath(cr, kOliveLight.lighter(0.25), 2);
  for (double x = 14; x < kScreenW; x += 92) {
    for (double y : {14.0, kStripH - 34.0}) {
      ellipse(cr, x, y, 3.5, 3.5);
      fillOutlined(cr, kOliveLight.lighter(0.2), kInk, 1.5);
    }
  }
  hazardBand(cr, kStripH - 18, 14);
  const double buttonY = stripY(kBackButton.y + kStripButtonRise);
  socket(cr, kBackButton.x, buttonY, kStripButtonW, kStripButtonH);
  socket(cr, kRestartButton.x, buttonY, kStripButtonW, kStripButtonH);
  socket(cr, kPauseButton.x + kTopButtonSize / 2.0, stripY(kPauseButton.y + kTopButtonSize / 2.0), kTopButtonSize,
         kTopButtonSize);
  return c;
}

Canvas pausePanel() {
  Canvas c(kPausePanelW, kPausePanelH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kPausePanelW, kPausePanelH, "PAUSED");
  // Panel pixels from design points: the panel is centred on (screen middle, kPausePanelY).
  const double left = kScreenW / 2.0 - kPausePanelW / 2.0, top = kPausePanelY + kPausePanelH / 2.0;
  drawText(cr, "CHOOSE YOUR HERO", kPausePanelW / 2.0, 112, {.size = 24, .fill = kRedDark, .spacing = 2});
  // A pad under every roster place; the roster's buttons stand on them.
  for (const Spot& hero : kRoster) {
    const double x = hero.x - left, y = top - hero.y - kRosterDiscRise;
    ellipse(cr, x, y, 60, 60);
    fillOutlined(cr, kInk.withAlpha(0.12), Color::hex(0x7A5B36).withAlpha(0.5), 2.5);
  }
  const double footY = kPausePanelH - 62;
  drawText(cr, "TAP", kPausePanelW / 2.0 - 106, footY, {.size = 22, .fill = kInkSoft});
  roundedRect(cr, kPausePanelW / 2.0 - 76, footY - 17, 34, 34, 7);
  fillOutlined(cr, kGold, kInk, 2.5);
  polygon(
      cr,
      {{kPausePanelW / 2.0 - 66, footY - 9}, {kPausePanelW / 2.0 - 50, footY}, {kPausePanelW / 2.0 - 66, footY + 9}});
  fillOutlined(cr, kWhite, kInk, 2);
  drawText(cr, "TO PLAY ON", kPausePanelW / 2.0 + 44, footY, {.size = 22, .fill = kInkSoft});
  return c;
}

}  // namespace assetgen::game
