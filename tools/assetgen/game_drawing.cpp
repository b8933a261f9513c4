// Drawing shared by the battle's board pictures: placed pictures, wrapped text, the finger of the help pages.
#include "emblems.h"
#include "game_art.h"
#include "palette.h"

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen::game {

using namespace palette;

void paintPicture(cairo_t* cr, const Canvas& picture, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

double drawWrapped(cairo_t* cr, std::string_view text, double x, double cy, double width, double lineHeight,
                   const TextStyle& style) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  std::string line;
  for (const std::string& word : words) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(cr, longer, style) > width) {
      drawText(cr, line, x, cy, style);
      cy += lineHeight;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) {
    drawText(cr, line, x, cy, style);
    cy += lineHeight;
  }
  return cy;
}

void drawBonusRibbon(cairo_t* cr, double x, double y, double w, std::string_view label, std::string_view bonus) {
  constexpr double h = 62;
  roundedRect(cr, x, y, w, h, 14);
  fillOutlined(cr, Gradient::linear(0, y, 0, y + h, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}), kInk, 4);
  drawStar(cr, x + 40, y + h / 2, 22, kWhite);
  drawText(cr, label, x + 72, y + h / 2, {.size = 22, .fill = kInk, .align = Align::Left, .spacing = 1});
  drawText(cr, bonus, x + w - 18, y + h / 2,
           {.size = 34, .fill = kWhite, .outline = kInk, .outlineWidth = 6, .align = Align::Right});
}

void drawFinger(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100, size / 100);
  // The back of the hand above, the finger pointing down to its tip at the origin.
  roundedRect(cr, -34, -112, 72, 60, 24);
  fillOutlined(cr, Gradient::linear(0, -112, 0, -52, {{0, kSkin.lighter(0.1)}, {1, kSkin.darker(0.12)}}), kInk, 5);
  for (double k : {-16.0, 4.0, 22.0}) {
    cairo_move_to(cr, k, -60);
    cairo_line_to(cr, k, -48);
  }
  strokePath(cr, kSkin.darker(0.35), 3);
  roundedRect(cr, -15, -78, 30, 78, 15);
  fillOutlined(cr, Gradient::linear(-15, 0, 15, 0, {{0, kSkin.lighter(0.15)}, {1, kSkin.darker(0.15)}}), kInk, 5);
  roundedRect(cr, -9, -22, 18, 16, 6);
  fillOutlined(cr, kWhite.withAlpha(0.8), kSkin.darker(0.35), 2);
  // The sleeve.
  roundedRect(cr, -40, -140, 84, 34, 10);
  fillOutlined(cr, Gradient::linear(0, -140, 0, -106, {{0, kOliveLight}, {1, kOliveDark}}), kInk, 5);
  cairo_restore(cr);
}

void drawTouchRings(cairo_t* cr, double x, double y, double radius) {
  for (int i = 0; i < 3; ++i) {
    const double r = radius * (0.45 + 0.27 * i);
    ellipse(cr, x, y, r, r * 0.45);
    strokePath(cr, kGoldLight.withAlpha(0.95 - 0.28 * i), 4 - i);
  }
}

}  // namespace assetgen::game
