// The boards at a mission's end: failure, success with its rank stamp, the perfect run, the final victory.
#include "emblems.h"
#include "game_art.h"
#include "hero_rig.h"
#include "palette.h"
#include "title_art.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

namespace assetgen::game {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMid = kEndW / 2.0;

const TextStyle kLine{.size = 22, .fill = kInkSoft};
const TextStyle kNote{.size = 22, .bold = false, .fill = kInkSoft};

// Rays behind a centre, for the winning boards.
void rays(cairo_t* cr, double cx, double cy, double r, Color color) {
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    polygon(cr, {{cx, cy},
                 {cx + r * std::cos(a - 0.09), cy + r * std::sin(a - 0.09)},
                 {cx + r * std::cos(a + 0.09), cy + r * std::sin(a + 0.09)}});
  }
  fillPath(cr, Gradient::radial(cx, cy, 0, r, {{0, color.withAlpha(0.7)}, {1, color.withAlpha(0)}}));
}

// A broken helmet lying on its side, for the failed board.
void fallenHelmet(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy + r * 0.55, r * 1.3, r * 0.22);
  fillPath(cr, kInk.withAlpha(0.3));
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.35);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, r, kPi, 2 * kPi);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, -r, 0, 0, {{0, kOliveLight}, {1, kOliveDark}}), kInk, 4);
  ellipse(cr, 0, 0, r * 1.12, r * 0.18);
  fillOutlined(cr, kOliveDark, kInk, 3);
  cairo_move_to(cr, -r * 0.2, -r * 0.98);
  cairo_line_to(cr, -r * 0.05, -r * 0.6);
  cairo_line_to(cr, -r * 0.28, -r * 0.38);
  cairo_line_to(cr, -r * 0.1, -r * 0.1);
  strokePath(cr, kInk, 3);
  cairo_restore(cr);
}

void buttonFace(cairo_t* cr, double w, double h, Color top, Color bottom) {
  roundedRect(cr, 4, 10, w - 8, h - 13, 24);
  fillPath(cr, kInk.withAlpha(0.55));
  roundedRect(cr, 4, 4, w - 8, h - 13, 24);
  fillOutlined(cr, Gradient::linear(0, 4, 0, h - 9, {{0, top}, {1, bottom}}), kInk, 6);
  roundedRect(cr, 20, 11, w - 40, (h - 13) * 0.3, 12);
  fillPath(cr, kWhite.withAlpha(0.3));
}

void chevrons(cairo_t* cr, double x, double cy, double s) {
  for (int i = 0; i < 2; ++i) {
    const double at = x + i * s * 0.7;
    polygon(cr, {{at, cy - s * 0.55},
                 {at + s * 0.55, cy},
                 {at, cy + s * 0.55},
                 {at - s * 0.2, cy + s * 0.55},
                 {at + s * 0.35, cy},
                 {at - s * 0.2, cy - s * 0.55}});
    fillOutlined(cr, kWhite, kInk, 3);
  }
}

// The score row along a won board's foot: labels and the dark wells the battle sets its digits into (the
// mission's score left, its best right: four digits 29 apart from board x 176 and 406).
void scoreRow(cairo_t* cr) {
  constexpr double kRowY = kEndH - 66, kWellH = 54;
  const TextStyle label{.size = 22, .fill = kInkSoft, .align = Align::Right, .spacing = 1};
  for (auto [text, labelX, wellX] : {std::tuple{"SCORE", 146.0, 154.0}, std::tuple{"BEST", 376.0, 384.0}}) {
    drawText(cr, text, labelX, kRowY, label);
    roundedRect(cr, wellX, kRowY - kWellH / 2, 131, kWellH, 10);
    fillOutlined(cr, kInk.withAlpha(0.82), kSandDark, 3);
  }
}

}  // namespace

Canvas failShade() {
  Canvas c(16, 16);
  cairo_rectangle(c.cr(), 0, 0, 16, 16);
  fillPath(c.cr(), Color::hex(0x3A0806));
  return c;
}

Canvas failedBoard() {
  Canvas c(kEndW, kEndH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kEndW, kEndH, "MISSION FAILED");
  fallenHelmet(cr, kMid, 190, 62);
  drawText(cr, "YOUR HERO IS DOWN", kMid, 264, {.size = 30, .fill = kRedDark, .spacing = 1});
  drawWrapped(cr, "Lift your finger when a warning sign marks your place.", kMid, 316, kEndW - 110, 28, kLine);
  drawText(cr, "THIS SCORE STILL COUNTS FOR YOUR BEST", kMid, kEndH - 66, kNote);
  return c;
}

Canvas successBoard() {
  Canvas c(kEndW, kEndH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kEndW, kEndH, "MISSION CLEAR");
  drawText(cr, "WELL FOUGHT, SOLDIER!", kMid, 124, {.size = 26, .fill = kRedDark, .spacing = 1});
  // The socket where the rank stamp lands.
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  roundedRect(cr, kMid - kStampW / 2.0 - 8, kEndH / 2.0 - kStampH / 2.0 - 8 + kStampDrop, kStampW + 16, kStampH + 16,
              18);
  strokePath(cr, kSandDark, 3);
  cairo_set_dash(cr, nullptr, 0, 0);
  scoreRow(cr);
  return c;
}

Canvas rateStamp(int rank) {
  const char* const bonus[5] = {"+50", "+30", "+20", "+10", "+0"};
  Canvas c(kStampW, kStampH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, kStampW - 6, kStampH - 6, 16);
  fillOutlined(cr, kWhite.withAlpha(0.55), kRedDark, 4);
  cairo_save(cr);
  cairo_translate(cr, 24, (kStampH - 30 * 3.6) / 2);
  cairo_scale(cr, 3.6, 3.6);
  title::drawRankBadge(cr, rank);
  cairo_restore(cr);
  drawText(cr, "RANK BONUS", 212, 46, {.size = 22, .fill = kRedDark, .condensed = true});
  drawText(cr, bonus[rank], 212, 98, {.size = 46, .fill = kGoldLight, .outline = kInk, .outlineWidth = 8});
  return c;
}

Canvas perfectCard(int mission) {
  Canvas c(kEndW, kEndH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kEndW, kEndH, "MISSION " + title::missionNumber(mission) + " CLEAR");
  rays(cr, kMid, 176, 140, kGold);
  drawStar(cr, kMid, 170, 58, kGold);
  drawStar(cr, kMid - 104, 186, 28, kGoldLight);
  drawStar(cr, kMid + 104, 186, 28, kGoldLight);
  drawText(cr, "PERFECT!", kMid, 262,
           {.size = 44, .fill = kGoldLight, .outline = kInk, .outlineWidth = 8, .spacing = 3});
  drawBonusRibbon(cr, 44, 296, kEndW - 88, "NO-MISS BONUS", "+50");
  scoreRow(cr);
  return c;
}

Canvas finalBoard() {
  Canvas c(kEndW, kEndH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kEndW, kEndH, "MISSION " + title::missionNumber(title::kMissions) + " CLEAR");
  rays(cr, kMid, 160, 150, kGold);
  drawMedal(cr, kMid, 184, 46, kGold, kRed);
  drawText(cr, "THE IRON FORTRESS HAS FALLEN", kMid, 262, {.size = 22, .fill = kRedDark, .spacing = 1});
  drawBonusRibbon(cr, 44, 296, kEndW - 88, "FINAL BONUS", "+100");
  scoreRow(cr);
  return c;
}

Canvas endingBoard() {
  Canvas c(kEndingW, kEndingH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kEndingW, kEndingH, "VICTORY!");
  const double mid = kEndingW / 2.0;
  drawText(cr, "ALL SIX MISSIONS WON", mid, 124, {.size = 30, .fill = kRedDark, .spacing = 2});
  drawText(cr, "THE FRONT IS QUIET AGAIN", mid, 164, {.size = 22, .fill = kInkSoft, .spacing = 1});
  for (int kind = 1; kind <= 6; ++kind) {
    const int column = (kind - 1) % 3, row = (kind - 1) / 3;
    const double cx = mid + (column - 1) * 170, cy = 320 + row * 250;
    rays(cr, cx, cy, 110, kGold);
    ellipse(cr, cx, cy + 84, 64, 14);
    fillPath(cr, kInk.withAlpha(0.25));
    hero::paintLook(cr, hero::lookOf(kind), cx, cy + 84, 0.82);
    drawText(cr, title::heroName(kind), cx, cy + 118, {.size = 22, .fill = kInkSoft, .condensed = true});
  }
  drawStar(cr, mid - 238, 842, 22, kGold);
  drawStar(cr, mid + 238, 842, 22, kGold);
  drawText(cr, "THANK YOU FOR PLAYING", mid, 842, {.size = 24, .fill = kRedDark, .spacing = 1});
  return c;
}

Canvas retryButton() {
  Canvas c(kEndButtonW, kEndButtonH);
  cairo_t* cr = c.cr();
  buttonFace(cr, kEndButtonW, kEndButtonH, Color::hex(0xFFE88A), Color::hex(0xDD6E16));
  drawText(cr, "RETRY", kEndButtonW / 2.0, 42,
           {.size = 40, .fill = kWhite, .outline = kInk, .outlineWidth = 8, .spacing = 3});
  return c;
}

Canvas nextButton() {
  Canvas c(kEndButtonW, kEndButtonH);
  cairo_t* cr = c.cr();
  buttonFace(cr, kEndButtonW, kEndButtonH, Color::hex(0xA6DC5E), Color::hex(0x2F6A1C));
  drawText(cr, "NEXT", kEndButtonW / 2.0 - 22, 42,
           {.size = 40, .fill = kWhite, .outline = kInk, .outlineWidth = 8, .spacing = 3});
  chevrons(cr, kEndButtonW - 86, 42, 26);
  return c;
}

Canvas menuButton() {
  Canvas c(kMenuButtonW, kMenuButtonH);
  cairo_t* cr = c.cr();
  buttonFace(cr, kMenuButtonW, kMenuButtonH, kOliveLight, kOliveDark);
  drawText(cr, "MENU", kMenuButtonW / 2.0, 36,
           {.size = 32, .fill = kGoldLight, .outline = kInk, .outlineWidth = 7, .spacing = 3});
  return c;
}

}  // namespace assetgen::game
