// The title's panels and overlays: best scores, the list, and the loading screens.
#include "draw.h"
#include "palette.h"
#include "title_art.h"
#include "title_layout.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen::title {

using namespace palette;

namespace {

// Both panels are 560 x 640 and centred on (320, 500), so the logo above them stays in view.
constexpr int kBoardW = 560, kBoardH = 640;

void dashLine(cairo_t* cr, double x0, double x1, double y) {
  const double dash[] = {6, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  strokePath(cr, kSandDark, 2);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Two branches of gold leaves curving up around a centre, meeting underneath.
void laurel(cairo_t* cr, double cx, double cy, double rx, double ry) {
  for (int side : {-1, 1}) {
    auto at = [&](double degrees) {
      const double a = degrees * std::numbers::pi / 180;
      return Point{cx + side * rx * std::cos(a), cy + ry * std::sin(a)};
    };
    for (double d = 80; d >= -40; d -= 4) {
      const Point p = at(d);
      cairo_line_to(cr, p.x, p.y);
    }
    strokePath(cr, kGoldDark, 4);
    for (int leaf = 0; leaf < 9; ++leaf) {
      const double d = 74 - leaf * 14;
      const Point p = at(d);
      const double tangent =
          std::atan2(ry * std::cos(d * std::numbers::pi / 180), -side * rx * std::sin(d * std::numbers::pi / 180));
      for (int flip : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, tangent + flip * 0.55 + (side < 0 ? std::numbers::pi : 0));
        ellipse(cr, 11, 0, 11, 5);
        fillOutlined(cr, kGold, kGoldDark.darker(0.3), 2);
        cairo_restore(cr);
      }
    }
  }
}

const TextStyle kHeading{.size = 24, .fill = kRedDark, .align = Align::Left, .spacing = 2};
const TextStyle kLine{.size = 22, .fill = kInkSoft, .align = Align::Left};
const TextStyle kRule{
    .size = 22, .bold = false, .fill = kInkSoft.lighter(0.2), .align = Align::Left, .condensed = true};

// How to close an open panel, on the frame's bottom edge, with a pointer down to the button (which stands
// below the board's corner on that side, lit above the dimmed screen).
void closeHint(cairo_t* cr, std::string_view button, bool left) {
  const double y = kBoardH - 24, tipX = left ? 35 : kBoardW - 35;
  polygon(cr, {{tipX - 9, y - 6}, {tipX + 9, y - 6}, {tipX, y + 8}});
  fillOutlined(cr, kGoldLight, kInk, 2);
  const std::string text = "TAP " + std::string(button) + " TO CLOSE";
  drawText(cr, text, left ? tipX + 18 : tipX - 18, y,
           {.size = 22,
            .fill = kGoldLight,
            .outline = kInk,
            .outlineWidth = 4,
            .align = left ? Align::Left : Align::Right,
            .spacing = 1});
}

}  // namespace

void boardFrame(cairo_t* cr, double w, double h, std::string_view title) {
  roundedRect(cr, 8, 14, w - 16, h - 22, 26);
  fillPath(cr, kInk.withAlpha(0.5));
  roundedRect(cr, 6, 6, w - 12, h - 20, 26);
  fillOutlined(cr, Gradient::linear(0, 0, 0, h, {{0, kOliveLight}, {0.15, kOlive}, {1, kOliveDark}}), kInk, 6);
  roundedRect(cr, 26, 84, w - 52, h - 124, 14);
  fillOutlined(cr, Gradient::linear(0, 84, 0, h - 40, {{0, Color::hex(0xF3E4BF)}, {1, Color::hex(0xD9C08A)}}), kInk, 4);
  for (double x : {22.0, w - 22.0})
    for (double y : {22.0, h - 34.0}) {
      ellipse(cr, x, y, 5, 5);
      fillOutlined(cr, kOliveLight.lighter(0.3), kInk, 2);
    }
  // Title on a red plate across the top.
  roundedRect(cr, 90, 22, w - 180, 50, 12);
  fillOutlined(cr, Gradient::linear(0, 22, 0, 72, {{0, kRedLight}, {1, kRedDark}}), kInk, 5);
  drawText(cr, title, w / 2.0, 47, {.size = 30, .fill = kWhite, .outline = kInk, .outlineWidth = 5, .spacing = 2});
}

Canvas dimmer() {
  Canvas c(16, 16);
  cairo_rectangle(c.cr(), 0, 0, 16, 16);
  fillPath(c.cr(), Color::hex(0x0B0A10));
  return c;
}

Canvas rankBoard() {
  Canvas c(kBoardW, kBoardH);
  cairo_t* cr = c.cr();
  boardFrame(cr, kBoardW, kBoardH, "BEST SCORES");
  // The code lays the medal icon and the four-digit total on the plaque; its middle is left plain.
  // In board pixels the plaque spans design x 176..452 and y 392..508.
  constexpr double px = 176 - 40, py = 820 - 508, pw = 276, ph = 116;
  laurel(cr, kBoardW / 2.0, py + ph / 2, pw / 2 + 34, ph / 2 + 30);
  roundedRect(cr, px, py, pw, ph, 16);
  fillOutlined(cr, Gradient::linear(0, py, 0, py + ph, {{0, Color::hex(0x3A3026)}, {1, Color::hex(0x1E1812)}}),
               kGoldDark, 6);
  roundedRect(cr, px + 6, py + 6, pw - 12, ph - 12, 11);
  strokePath(cr, kGold.withAlpha(0.6), 2);
  drawText(cr, "TOTAL OF ALL SIX MISSIONS", kBoardW / 2.0, py + ph + 44, {.size = 22, .fill = kInkSoft, .spacing = 1});
  // The ranks a win can earn, as the mission cards show them.
  drawText(cr, "RANKS", kBoardW / 2.0, 140, {.size = 22, .fill = kRedDark, .spacing = 2});
  constexpr double tabScale = 1.25, gap = 10;
  double tabsWidth = -gap;
  for (const BadgeTab& tab : kBadgeTabs) tabsWidth += tab.w * tabScale + gap;
  double x = (kBoardW - tabsWidth) / 2;
  for (int rank = 0; rank < 5; ++rank) {
    cairo_save(cr);
    cairo_translate(cr, x, 168);
    cairo_scale(cr, tabScale, tabScale);
    drawRankTab(cr, rank);
    cairo_restore(cr);
    x += kBadgeTabs[rank].w * tabScale + gap;
  }
  drawText(cr, "EVERY MISS IN A WIN COSTS A RANK", kBoardW / 2.0, 220, {.size = 22, .bold = false, .fill = kInkSoft});
  // Each mission's best: its tag and a well the code sets four small digits into, 18 apart from the first
  // digit's centre (design x 157, 325, 493; y 305 and 259).
  for (int m = 0; m < 6; ++m) {
    const int column = m % 3, row = m / 3;
    const double first = 117 + 168 * column, cy = 515 + 46 * row;
    roundedRect(cr, first - 66, cy - 16, 42, 32, 8);
    fillOutlined(cr, kGold, kInk, 3);
    drawText(cr, missionNumber(m + 1), first - 45, cy, {.size = 22, .fill = kInk});
    roundedRect(cr, first - 16, cy - 19, 86, 38, 9);
    fillOutlined(cr, Color::hex(0x2A221A), kGoldDark, 3);
  }
  closeHint(cr, "RANK", true);
  return c;
}

// Names only: a picture can't follow progress, the mission cards and the heroes on the board do.
Canvas listBoard() {
  Canvas c(kBoardW, kBoardH);
  cairo_t* cr = c.cr();
  boardFrame(cr, kBoardW, kBoardH, "FIELD MANUAL");
  constexpr double left = 52, right = kBoardW - 52, step = 29;
  double y = 112;
  drawText(cr, "MISSIONS", left, y, kHeading);
  drawText(cr, "EACH WIN OPENS THE NEXT ONE", left, y += 28, kRule);
  for (int m = 1; m <= kMissions; ++m) {
    y += step;
    drawText(cr, missionNumber(m) + "  " + missionName(m), left + 6, y, kLine);
    dashLine(cr, left, right, y + 14);
  }
  y += 44;
  drawText(cr, "HEROES", left, y, kHeading);
  drawText(cr, "A WIN WITH NO MISS BRINGS THE NEXT ONE", left, y += 28, kRule);
  for (int kind = 1; kind <= 6; ++kind) {
    y += step;
    drawText(cr, heroName(kind), left + 6, y, kLine);
    dashLine(cr, left, right, y + 14);
  }
  closeHint(cr, "LIST", false);
  return c;
}

Canvas loadingText() {
  Canvas c(480, 160);
  cairo_t* cr = c.cr();
  const TextStyle tip{.size = 22, .fill = kWhite.withAlpha(0.85), .spacing = 1};
  drawText(cr, "LOADING…", 240, 40, {.size = 52, .fill = kGoldLight, .outline = kInk, .outlineWidth = 8, .spacing = 3});
  drawText(cr, "TIP: TO DUCK, LIFT YOUR FINGER", 240, 104, tip);
  drawText(cr, "OR RELEASE THE MOUSE BUTTON", 240, 134, tip);
  return c;
}

Canvas spinner(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double r = size / 2.0, line = size / 14.0;
  // A gun sight: a ring with four ticks, one of them red so the turn is visible.
  ellipse(cr, r, r, r - line * 1.6, r - line * 1.6);
  strokeOutlined(cr, kGoldLight, line, kInk, line * 0.8);
  for (int i = 0; i < 4; ++i) {
    const double a = i * std::numbers::pi / 2;
    const double x0 = r + std::cos(a) * r * 0.35, y0 = r + std::sin(a) * r * 0.35;
    const double x1 = r + std::cos(a) * (r - line * 0.6), y1 = r + std::sin(a) * (r - line * 0.6);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokeOutlined(cr, i == 0 ? kRed : kGoldLight, line, kInk, line * 0.7);
  }
  ellipse(cr, r, r, line, line);
  fillOutlined(cr, kRed, kInk, line * 0.6);
  return c;
}

Canvas missionSelectLoadingPlate() {
  Canvas c(380, 96);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, 372, 88, 20);
  fillOutlined(cr, kInkSoft.withAlpha(0.92), kGold, 4);
  drawText(cr, "BRIEFING…", 214, 48,
           {.size = 34, .fill = kGoldLight, .outline = kInk, .outlineWidth = 5, .spacing = 2});
  return c;
}

}  // namespace assetgen::title
