// The mission select: the map-table board, the button plates and the rank badges.
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "random.h"
#include "title_art.h"
#include "title_layout.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen::title {

using namespace palette;

namespace {

constexpr int kBoardH = static_cast<int>(kBoardTop);
constexpr double kPlateW = kPlateRight - kPlateLeft, kPlateH = kPlateTop - kPlateBottom;

constexpr Color kPaper = Color::hex(0xDCC898);
constexpr Color kPaperDark = Color::hex(0xBFA26E);
constexpr Color kWood = Color::hex(0x6B4526);
constexpr Color kMapInk = Color::hex(0x7A5B36);

// Board pixels from design coordinates (the board's bottom-left corner is the screen's).
double boardY(double designY) { return kBoardH - designY; }

// The map sheet runs past the screen's sides and bottom, so the cards keep even margins to the edges.
void paper(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kScreenW, kBoardH);
  fillPath(cr, Gradient::linear(0, 0, 0, kBoardH, {{0, kWood.lighter(0.15)}, {1, kWood.darker(0.35)}}));
  constexpr double top = 34;
  roundedRect(cr, -12, top, kScreenW + 24, kBoardH, 10);
  fillOutlined(cr, Gradient::radial(kScreenW / 2.0, kBoardH / 2.0, 80, 560, {{0, kPaper}, {1, kPaperDark}}), kInk, 4);
  cairo_save(cr);
  cairo_rectangle(cr, 0, top + 2, kScreenW, kBoardH);
  cairo_clip(cr);
  // Map grid and contour lines.
  for (double x = 8; x < kScreenW; x += 48) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, kBoardH);
  }
  for (double y = top; y < kBoardH; y += 48) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kScreenW, y);
  }
  strokePath(cr, kMapInk.withAlpha(0.18), 1);
  Random random(42);
  for (int hill = 0; hill < 6; ++hill) {
    const double cx = random.uniform(40, kScreenW - 40), cy = random.uniform(80, kBoardH - 40);
    const double phase = random.uniform(0, 6);
    for (int ring = 1; ring <= 4; ++ring) {
      const double r = ring * 22.0;
      for (int i = 0; i <= 48; ++i) {
        const double a = i * 2 * std::numbers::pi / 48;
        const double wobble = 1 + 0.18 * std::sin(3 * a + phase) + 0.08 * std::sin(5 * a + ring);
        cairo_line_to(cr, cx + r * 1.3 * wobble * std::cos(a), cy + r * wobble * std::sin(a));
      }
      cairo_close_path(cr);
      strokePath(cr, kMapInk.withAlpha(0.3), 1.5);
    }
  }
  cairo_restore(cr);
}

void header(cairo_t* cr) {
  roundedRect(cr, 150, 8, kScreenW - 300, 50, 10);
  fillOutlined(cr, Gradient::linear(0, 8, 0, 58, {{0, kOliveLight}, {1, kOliveDark}}), kInk, 5);
  drawText(cr, "SELECT MISSION", kScreenW / 2.0, 33,
           {.size = 28, .fill = kGoldLight, .outline = kInk, .outlineWidth = 5, .spacing = 2});
}

// An empty, locked slot; an open mission's plate covers it exactly.
void slot(cairo_t* cr, const Spot& button) {
  const double x = button.x + kPlateLeft, y = boardY(button.y + kPlateTop);
  roundedRect(cr, x + 2, y + 2, kPlateW - 4, kPlateH - 4, 16);
  fillOutlined(cr, Gradient::linear(0, y, 0, y + kPlateH, {{0, Color::hex(0x4A3A2A)}, {1, Color::hex(0x2A2018)}}), kInk,
               4);
  const double stripY = boardY(button.y + (kPlateBottom + kPictureRise + kPictureLift - kPictureH / 2.0) / 2);
  drawPadlock(cr, button.x - 50, stripY, 24);
  drawText(cr, "LOCKED", button.x + 18, stripY, {.size = 22, .fill = kSand.withAlpha(0.9), .spacing = 1});
}

void sandbag(cairo_t* cr, double x, double y, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  roundedRect(cr, -12, -6.5, 24, 13, 6.5);
  fillOutlined(cr, Gradient::linear(0, -6.5, 0, 6.5, {{0, kSand.lighter(0.2)}, {1, kSandDark}}), kInk, 2);
  cairo_move_to(cr, -4, -5);
  cairo_line_to(cr, -4, 5);
  strokePath(cr, kSandDark.darker(0.25), 1.2);
  cairo_restore(cr);
}

// A dug-in sandbag nest waiting for its hero: a dark floor at the hero's feet behind a low wall of two
// courses of bags. It rises from the hero's feet, so the lowest nest keeps clear of the screen's edge.
void heroNest(cairo_t* cr, const Spot& hero) {
  const double x = hero.x, y = boardY(hero.y + 6);
  ellipse(cr, x, y, 42, 7);
  fillOutlined(cr, kMapInk.darker(0.3).withAlpha(0.55), kInk.withAlpha(0.6), 2);
  for (int side : {-1, 1}) sandbag(cr, x + side * 43, y - 2, side * 0.45);
  for (int i = 0; i < 4; ++i) {
    const double dx = -33 + 22 * i;
    sandbag(cr, x + dx, y - 9 + std::abs(dx) * 0.1, dx * 0.004);
  }
  for (int i = 0; i < 3; ++i) sandbag(cr, x - 22 + 22 * i, y - 19, 0);
}

// The campaign's path from card to card: along a row through the gap between two cards, or from under a
// card down the lane between the rows into the top of the next one.
void routeStep(cairo_t* cr, const Spot& from, const Spot& to) {
  std::vector<Point> path;
  if (from.y == to.y) {
    const double y = boardY(from.y + kPictureRise);
    path = {{from.x + kPlateRight, y}, {to.x + kPlateLeft, y}};
  } else {
    const double leave = boardY(from.y + kPlateBottom), enter = boardY(to.y + kPlateTop);
    const double lane = (leave + enter) / 2;
    path = {{from.x, leave}, {from.x, lane}, {to.x, lane}, {to.x, enter}};
  }
  const Point tip = path.back(), before = path[path.size() - 2];
  const double len = std::hypot(tip.x - before.x, tip.y - before.y);
  const double ux = (tip.x - before.x) / len, uy = (tip.y - before.y) / len;
  constexpr double head = 8, half = 6;
  path.back() = {tip.x - ux * (head - 1), tip.y - uy * (head - 1)};
  for (const Point& p : path) cairo_line_to(cr, p.x, p.y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokePath(cr, kRed, 4);
  polygon(cr, {{tip.x - ux * head - uy * half, tip.y - uy * head + ux * half},
               tip,
               {tip.x - ux * head + uy * half, tip.y - uy * head - ux * half}});
  fillPath(cr, kRed);
}

void compass(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r);
  fillOutlined(cr, kPaper.lighter(0.3), kMapInk, 2.5);
  for (int i = 0; i < 4; ++i) {
    const double a = i * std::numbers::pi / 2 - std::numbers::pi / 2;
    const double side = a + std::numbers::pi / 2;
    polygon(cr, {{cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9},
                 {cx + std::cos(side) * r * 0.16, cy + std::sin(side) * r * 0.16},
                 {cx - std::cos(side) * r * 0.16, cy - std::sin(side) * r * 0.16}});
    fillOutlined(cr, i == 0 ? kRed : kMapInk, kInk, 1.5);
  }
  drawText(cr, "N", cx, cy - r - 12, {.size = 16, .fill = kRedDark});
}

// Badge colours and captions, no miss to many misses. Captions are set large enough to read at the
// window's default size (three quarters of the design size).
const Color kBadgeMetal[5] = {kGold, Color::hex(0xE3D08A), kSilver, Color::hex(0xD28B52), Color::hex(0x9C6A42)};
const char* const kBadgeGlyph[5] = {"", "1", "2", "3", "4+"};
const char* const kBadgeCaption[5] = {"PERFECT", "MISS", "MISS", "MISS", "MISS"};
const char* const kTabCaption[5] = {"PERFECT", "1", "2", "3", "4+"};

}  // namespace

Canvas missionBoard() {
  Canvas c(kScreenW, kBoardH);
  cairo_t* cr = c.cr();
  paper(cr);
  compass(cr, 575, boardY(250), 34);
  // Heroes 1 and 2 share a place: one nest serves both.
  for (int kind = 1; kind <= 6; ++kind)
    if (kind != 2) heroNest(cr, kHeroSpots[kind - 1]);
  // One path through all six, in the order they open.
  for (int m = 1; m < kMissions; ++m) routeStep(cr, kMissionButtons[m - 1], kMissionButtons[m]);
  for (const Spot& button : kMissionButtons) slot(cr, button);
  header(cr);
  return c;
}

Canvas missionPlate() {
  Canvas c(static_cast<int>(kPlateW), static_cast<int>(kPlateH));
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, kPlateW - 4, kPlateH - 4, 16);
  fillOutlined(cr, Gradient::linear(0, 0, 0, kPlateH, {{0, kOliveLight}, {0.6, kOlive}, {1, kOliveDark}}), kInk, 4);
  // Sockets where the rank badges land.
  for (const BadgeTab& tab : kBadgeTabs) {
    roundedRect(cr, kPlateW / 2 + tab.x - tab.w / 2, kPlateTop - tab.y - tab.h / 2, tab.w, tab.h, 5);
    fillOutlined(cr, kOliveDark.withAlpha(0.6), kOliveDark.darker(0.3).withAlpha(0.6), 1);
  }
  return c;
}

// A bright rim on the plate's own edge: it stays inside the plate, so the button's box is the plate.
Canvas missionPlateGlow() {
  Canvas c(static_cast<int>(kPlateW), static_cast<int>(kPlateH));
  cairo_t* cr = c.cr();
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, 2, 2, kPlateW - 4, kPlateH - 4, 16);
    strokePath(cr, kGoldLight.withAlpha(0.3 + 0.3 * i), 10.0 - 3 * i);
  }
  return c;
}

// A miss, as the battle stamps it: a red cross centred on (cx, cy).
void missCross(cairo_t* cr, double cx, double cy, double half) {
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx - half, cy - side * half);
    cairo_line_to(cr, cx + half, cy + side * half);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokePath(cr, kRed, 3.2);
}

void drawRankTab(cairo_t* cr, int rank) {
  // Dark capitals without an outline, 16 high: 12 pixels at the default window scale.
  const TextStyle caption{.size = 23, .fill = kInk, .spacing = -0.5, .condensed = true};
  const BadgeTab& tab = kBadgeTabs[rank];
  const Color metal = kBadgeMetal[rank];
  roundedRect(cr, 0.75, 0.75, tab.w - 1.5, tab.h - 1.5, 5);
  fillOutlined(cr, Gradient::linear(0, 0, 0, tab.h, {{0, metal.lighter(0.35)}, {1, metal.darker(0.3)}}), kInk, 1.5);
  double x = tab.w / 2;
  if (rank == 0) {
    drawStar(cr, 13, tab.h / 2, 8, kGoldLight);
    x += 11;
  } else {
    missCross(cr, 11, tab.h / 2, 5);
    x += 7;
  }
  drawText(cr, kTabCaption[rank], x, tab.h / 2, caption);
}

Canvas rankTab(int rank) {
  const BadgeTab& tab = kBadgeTabs[rank];
  Canvas c(static_cast<int>(tab.w), static_cast<int>(tab.h));
  drawRankTab(c.cr(), rank);
  return c;
}

void drawRankBadge(cairo_t* cr, int rank, bool captioned) {
  constexpr int kW = 32, kH = 30;
  const Color metal = kBadgeMetal[rank];
  const double glyphY = captioned ? 11 : kH / 2.0;
  roundedRect(cr, 1.5, 1.5, kW - 3, kH - 3, 5);
  fillOutlined(cr, Gradient::linear(0, 0, 0, kH, {{0, metal.lighter(0.45)}, {1, metal.darker(0.25)}}), kInk, 2.5);
  if (captioned) {
    cairo_rectangle(cr, 3, 20, kW - 6, 7.5);
    fillPath(cr, kInk.withAlpha(0.8));
  }
  if (rank == 0)
    drawStar(cr, kW / 2.0, glyphY, 8.5, kGoldLight);
  else
    drawText(cr, kBadgeGlyph[rank], kW / 2.0, glyphY,
             {.size = rank == 4 ? 12.0 : 15.0, .fill = kWhite, .outline = kInk, .outlineWidth = 3});
  if (captioned) drawText(cr, kBadgeCaption[rank], kW / 2.0, 23.8, {.size = 6.2, .fill = kWhite});
}

}  // namespace assetgen::title
