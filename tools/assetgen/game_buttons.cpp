// The battle's buttons: pause and resume, the pause strip's back and restart, the help answers, tabs and exit.
#include "game_art.h"
#include "game_layout.h"
#include "palette.h"

#include <string>

namespace assetgen::game {

using namespace palette;

namespace {

constexpr Color kGreenLight = Color::hex(0xA6DC5E), kGreenDark = Color::hex(0x2F6A1C);
constexpr Color kOrangeLight = Color::hex(0xFFE88A), kOrangeDark = Color::hex(0xDD6E16);

// A raised plate: a dark drop shadow, a gradient face with a bright rim inside the outline, a gloss on top.
void plate(cairo_t* cr, double w, double h, double radius, Color top, Color bottom, double outline = 5) {
  const double inset = outline / 2 + 1;
  roundedRect(cr, inset, inset + 5, w - 2 * inset, h - 2 * inset - 5, radius);
  fillPath(cr, kInk.withAlpha(0.55));
  roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset - 5, radius);
  fillOutlined(cr, Gradient::linear(0, inset, 0, h - inset - 5, {{0, top}, {1, bottom}}), kInk, outline);
  roundedRect(cr, inset + 8, inset + 5, w - 2 * inset - 16, (h - 2 * inset - 5) * 0.32, radius * 0.6);
  fillPath(cr, kWhite.withAlpha(0.3));
}

// The framed plates of the top bar: a gold rim around an olive face.
void framedPlate(cairo_t* cr, double w, double h, Color faceTop, Color faceBottom) {
  roundedRect(cr, 3, 7, w - 6, h - 9, 12);
  fillPath(cr, kInk.withAlpha(0.55));
  roundedRect(cr, 3, 3, w - 6, h - 9, 12);
  fillOutlined(cr, Gradient::linear(0, 3, 0, h - 6, {{0, kGoldLight}, {1, kGoldDark}}), kInk, 4);
  roundedRect(cr, 9, 9, w - 18, h - 21, 8);
  fillOutlined(cr, Gradient::linear(0, 9, 0, h - 12, {{0, faceTop}, {1, faceBottom}}), kInk, 2.5);
}

void pauseBars(cairo_t* cr, double cx, double cy, double h) {
  for (double side : {-1.0, 1.0}) {
    roundedRect(cr, cx + side * h * 0.22 - h * 0.14, cy - h / 2, h * 0.28, h, 2.5);
    fillOutlined(cr, kWhite, kInk, 3);
  }
}

void playTriangle(cairo_t* cr, double cx, double cy, double h) {
  polygon(cr, {{cx - h * 0.36, cy - h / 2}, {cx + h * 0.5, cy}, {cx - h * 0.36, cy + h / 2}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutlined(cr, kWhite, kInk, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// The word alone: at a readable size it fills the plate, with no room left for an icon.
Canvas stripButton(const char* label) {
  Canvas c(kStripButtonW, kStripButtonH);
  cairo_t* cr = c.cr();
  framedPlate(cr, kStripButtonW, kStripButtonH, kOliveLight, kOliveDark);
  drawText(cr, label, kStripButtonW / 2.0, 25,
           {.size = 22, .fill = kGoldLight, .outline = kInk, .outlineWidth = 4, .spacing = 0.5, .condensed = true});
  return c;
}

void check(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.5, cy);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.4);
  cairo_line_to(cr, cx + s * 0.55, cy - s * 0.42);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokeOutlined(cr, kWhite, s * 0.22, kInk, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

void cross(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.4, cy - s * 0.4);
  cairo_line_to(cr, cx + s * 0.4, cy + s * 0.4);
  cairo_move_to(cr, cx + s * 0.4, cy - s * 0.4);
  cairo_line_to(cr, cx - s * 0.4, cy + s * 0.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeOutlined(cr, kWhite, s * 0.22, kInk, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

Canvas answer(const char* label, Color top, Color bottom, void (*icon)(cairo_t*, double, double, double)) {
  Canvas c(kAnswerW, kAnswerH);
  cairo_t* cr = c.cr();
  plate(cr, kAnswerW, kAnswerH, 30, top, bottom, 6);
  icon(cr, 48, 40, 34);
  drawText(cr, label, 118, 40, {.size = 40, .fill = kWhite, .outline = kInk, .outlineWidth = 7, .spacing = 2});
  return c;
}

// Short enough to stand large in a tab: page 1 holds the controls.
const char* const kTabLabels[3] = {"BASICS", "ENEMIES", "RANKS"};

}  // namespace

Canvas pauseButton() {
  Canvas c(kTopButtonSize, kTopButtonSize);
  framedPlate(c.cr(), kTopButtonSize, kTopButtonSize, kOliveLight, kOliveDark);
  pauseBars(c.cr(), kTopButtonSize / 2.0, kTopButtonSize / 2.0 - 3, 22);
  return c;
}

Canvas playButton() {
  Canvas c(kTopButtonSize, kTopButtonSize);
  framedPlate(c.cr(), kTopButtonSize, kTopButtonSize, kOrangeLight, kOrangeDark);
  playTriangle(c.cr(), kTopButtonSize / 2.0 + 2, kTopButtonSize / 2.0 - 3, 24);
  return c;
}

Canvas backButton() { return stripButton("MENU"); }

Canvas restartButton() { return stripButton("RETRY"); }

Canvas yesButton() { return answer("YES", kGreenLight, kGreenDark, check); }

Canvas noButton() { return answer("NO", kRedLight, kRedDark, cross); }

Canvas helpTab(int page) {
  Canvas c(kTabW, kTabH);
  cairo_t* cr = c.cr();
  framedPlate(cr, kTabW, kTabH, kOliveLight, kOliveDark);
  drawText(cr, std::to_string(page), kTabW / 2.0, 24,
           {.size = 26, .fill = kGoldLight, .outline = kInk, .outlineWidth = 5});
  drawText(cr, kTabLabels[page - 1], kTabW / 2.0, 49,
           {.size = 22, .fill = kWhite, .outline = kInk, .outlineWidth = 3, .spacing = -1, .condensed = true});
  return c;
}

Canvas helpExitButton() {
  Canvas c(kExitW, kExitH);
  cairo_t* cr = c.cr();
  plate(cr, kExitW, kExitH, 26, kOrangeLight, kOrangeDark, 5);
  drawText(cr, "START", kExitW / 2.0, 36,
           {.size = 27, .fill = kWhite, .outline = kInk, .outlineWidth = 6, .spacing = 1});
  return c;
}

}  // namespace assetgen::game
