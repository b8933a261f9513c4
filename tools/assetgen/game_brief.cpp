// The mission brief: a card with the mission's picture, its goal and the bonus a clean run earns.
#include "game_art.h"
#include "palette.h"
#include "title_art.h"

#include <string>
#include <vector>

namespace assetgen::game {

using namespace palette;

namespace {

// What each mission asks, in the field's own words, before the rules every mission shares.
const char* const kOrders[6] = {"TAKE THE OASIS ROAD",   "CROSS THE RIVER",  "HOLD THE MOUNTAIN PASS",
                                "SWEEP THE RUINED CITY", "SECURE THE DOCKS", "STORM THE FORTRESS"};

void bullet(cairo_t* cr, double x, double y, const std::string& text) {
  polygon(cr, {{x - 6, y - 7}, {x + 6, y}, {x - 6, y + 7}});
  fillOutlined(cr, kRed, kInk, 2);
  drawText(cr, text, x + 16, y, {.size = 22, .fill = kInkSoft, .align = Align::Left, .condensed = true});
}

}  // namespace

Canvas briefCard(int mission) {
  Canvas c(kBriefW, kBriefH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kBriefW, kBriefH, "MISSION " + title::missionNumber(mission));
  const Canvas picture = title::missionPicture(mission);
  roundedRect(cr, 40, 100, picture.width() + 8, picture.height() + 8, 16);
  fillPath(cr, kInk.withAlpha(0.35));
  paintPicture(cr, picture, 44, 102);
  constexpr double column = 238;
  drawText(cr, kOrders[mission - 1], column, 124,
           {.size = 22, .fill = kRedDark, .align = Align::Left, .condensed = true});
  drawText(cr, "OBJECTIVES", column, 160,
           {.size = 22, .bold = false, .fill = kInkSoft, .align = Align::Left, .spacing = 1});
  std::vector<std::string> goals = {"DEFEAT ALL 50 ENEMIES"};
  if (mission > 1) goals.push_back("BEAT THE BOSS");
  goals.push_back("SPARE THE HOSTAGE");
  double y = 192;
  for (const std::string& goal : goals) {
    bullet(cr, column + 8, y, goal);
    y += 32;
  }
  const bool last = mission == title::kMissions;
  drawBonusRibbon(cr, 44, 288, kBriefW - 88, last ? "CLEAR BONUS" : "NO-MISS BONUS", last ? "+100" : "+50");
  return c;
}

}  // namespace assetgen::game
