// The hero roster of the pause board: a round button per hero, its locked face and the chosen marker.
#include "emblems.h"
#include "game_art.h"
#include "hero_rig.h"
#include "palette.h"
#include "title_art.h"

#include <string>

#include <algorithm>
#include <numbers>

namespace assetgen::game {

using namespace palette;

namespace {

constexpr double kCx = kRosterW / 2.0, kCy = kRosterH / 2.0 - kRosterDiscRise, kR = 52;

// The hero standing, fitted into a square of `size` pixels: drawn once large to find where its pixels are.
Canvas portrait(int kind, int size) {
  constexpr int kTrial = 400;
  Canvas trial(kTrial, kTrial);
  hero::paintLook(trial.cr(), hero::lookOf(kind), kTrial / 2.0, kTrial - 20, 1);
  cairo_surface_flush(trial.surface());
  const unsigned char* data = cairo_image_surface_get_data(trial.surface());
  const int stride = cairo_image_surface_get_stride(trial.surface());
  int x0 = kTrial, y0 = kTrial, x1 = 0, y1 = 0;
  for (int y = 0; y < kTrial; ++y)
    for (int x = 0; x < kTrial; ++x)
      if (data[y * stride + x * 4 + 3] > 16) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  const double scale = size / static_cast<double>(std::max(x1 - x0, y1 - y0) + 1);
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  cairo_translate(cr, size / 2.0 - (x0 + x1) / 2.0 * scale, size / 2.0 - (y0 + y1) / 2.0 * scale);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, trial.surface(), 0, 0);
  cairo_paint(cr);
  return c;
}

void disc(cairo_t* cr, Color rimTop, Color rimBottom, Color faceTop, Color faceBottom) {
  ellipse(cr, kCx, kCy + 4, kR, kR);
  fillPath(cr, kInk.withAlpha(0.5));
  ellipse(cr, kCx, kCy, kR, kR);
  fillOutlined(cr, Gradient::linear(0, kCy - kR, 0, kCy + kR, {{0, rimTop}, {1, rimBottom}}), kInk, 4);
  ellipse(cr, kCx, kCy, kR - 8, kR - 8);
  fillOutlined(cr, Gradient::linear(0, kCy - kR, 0, kCy + kR, {{0, faceTop}, {1, faceBottom}}), kInk, 2.5);
}

void namePlate(cairo_t* cr, const std::string& text, Color fill, Color ink) {
  roundedRect(cr, 6, kRosterH - 31, kRosterW - 12, 29, 10);
  fillOutlined(cr, fill, kInk, 3);
  drawText(cr, text, kCx, kRosterH - 16.5, {.size = 22, .fill = ink, .spacing = -0.5, .condensed = true});
}

}  // namespace

Canvas heroButton(int kind) {
  Canvas c(kRosterW, kRosterH);
  cairo_t* cr = c.cr();
  disc(cr, kGoldLight, kGoldDark, Color::hex(0xBFE0F0), Color::hex(0xE9D7A8));
  const Canvas face = portrait(kind, 74);
  paintPicture(cr, face, kCx - 37, kCy - 40);
  namePlate(cr, title::heroName(kind), kInkSoft, kGoldLight);
  return c;
}

Canvas heroLocked(int kind) {
  Canvas c(kRosterW, kRosterH);
  cairo_t* cr = c.cr();
  disc(cr, kSteelLight, kSteelDark, kSteelDark, kInkSoft);
  // The hero as a dark shape behind the lock.
  const Canvas face = portrait(kind, 74);
  setColor(cr, kInk.withAlpha(0.75));
  cairo_mask_surface(cr, face.surface(), kCx - 37, kCy - 40);
  drawPadlock(cr, kCx, kCy + 4, 40);
  namePlate(cr, "WIN " + title::missionNumber(kind - 1), kSteelDark, kWhite);
  return c;
}

Canvas unlockHint(int kind) {
  Canvas c(kUnlockHintW, kUnlockHintH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, kUnlockHintW - 6, kUnlockHintH - 6, 14);
  fillOutlined(cr, Gradient::linear(0, 0, 0, kUnlockHintH, {{0, kSteelLight}, {1, kSteelDark}}), kInk, 3);
  drawPadlock(cr, 36, kUnlockHintH / 2.0 + 2, 26);
  drawText(cr, "WIN MISSION " + title::missionNumber(kind - 1) + " TO UNLOCK " + title::heroName(kind),
           kUnlockHintW / 2.0 + 22, kUnlockHintH / 2.0,
           {.size = 23, .fill = kWhite, .outline = kInk, .outlineWidth = 3, .condensed = true});
  return c;
}

Canvas heroChosenMarker() {
  Canvas c(kRosterW, kRosterH);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, kCx, kCy, kR - 1 - 2 * i, kR - 1 - 2 * i);
    strokePath(cr, kGoldLight.withAlpha(0.45 + 0.25 * i), 6 - 1.5 * i);
  }
  ellipse(cr, kRosterW - 20, 18, 15, 15);
  fillOutlined(cr, Color::hex(0x5FA83A), kInk, 3);
  cairo_move_to(cr, kRosterW - 27, 18);
  cairo_line_to(cr, kRosterW - 21, 24);
  cairo_line_to(cr, kRosterW - 12, 11);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokePath(cr, kWhite, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  return c;
}

}  // namespace assetgen::game
