// The help board: the question before the first battle, the three pages of rules and the pause hint.
#include "game_art.h"
#include "game_layout.h"
#include "game_scenes.h"
#include "palette.h"
#include "title_art.h"

#include <string>
#include <vector>

namespace assetgen::game {

using namespace palette;

namespace {

using Scene = void (*)(cairo_t*, double, double, double, double);

struct Rule {
  const char* heading;
  const char* text;
  Scene scene;  // nullptr: the rank table
  double height;
};

struct Page {
  const char* title;
  double sceneW;
  std::vector<Rule> rules;
};

const TextStyle kHeading{.size = 26, .fill = kRedDark, .align = Align::Left, .spacing = 1};
// At 22 the capitals stand 16 units tall; the narrow cut keeps each rule within its picture's height.
const TextStyle kBody{.size = 22, .fill = kInkSoft, .align = Align::Left, .condensed = true};

const Page& page(int number) {
  static const std::vector<Page> pages = {
      {"CONTROLS",
       220,
       {{"TOUCH", "Touch the field: your hero jumps out of cover and fires.", scenes::touchToShoot, 244},
        {"DRAG", "Keep your finger down and slide it: your hero follows along the sandbags.", scenes::dragToAim, 244},
        {"LIFT", "Lift your finger: your hero ducks into cover. Enemy fire only hits a hero out of cover.",
         scenes::liftToCover, 244}}},
      {"THE ENEMY",
       170,
       {{"POP-UP FIRE", "Hit enemies while they show: +1, +2 while they fire. Vehicles and bosses score more.",
         scenes::enemyPopsUp, 183},
        {"DUCK!", "A warning sign and a rising beep mark where a shot will land. Lift your finger!",
         scenes::shotWarning, 183},
        {"FLANKS", "Troops and vehicles come in from the sides. A trooper shot behind his shield costs 10.",
         scenes::fromTheSides, 183},
        {"VICTORY", "Down all 50 to win; a boss ends missions 2 to 6. With no health left the mission is lost.",
         scenes::winOrLose, 183}}},
      {"POINTS & RANKS",
       170,
       {{"HOSTAGES",
         "Red sign: hold fire, a hit costs 10 points, health and a miss. Green target: shoot him free, +10.",
         scenes::hostage, 176},
        {"HANDS UP", "Spare a soldier who surrenders: shooting him costs 4 points and a miss.", scenes::surrender, 150},
        {"MISSES", "A hit turns the screen red; a wrong target is stamped MISS. Both are misses.", scenes::miss, 150},
        {"RANK & BONUS", "", nullptr, 284}}},
  };
  return pages.at(static_cast<std::size_t>(number - 1));
}

constexpr double kMargin = 44;
constexpr double kRailTop = 876;

// Page pixels from design points: the page's bottom-left corner stands at (16, help board's height).
constexpr double kPageLeft = (kScreenW - kPageW) / 2.0;
double pageX(double designX) { return designX - kPageLeft; }
double pageY(double designY) { return kPageH - (designY - kHelpBoard.y); }

void rankTable(cairo_t* cr, double top) {
  const char* const caption[5] = {"PERFECT", "1 MISS", "2 MISS", "3 MISS", "4+ MISS"};
  const char* const bonus[5] = {"+50", "+30", "+20", "+10", "+0"};
  const double step = (kPageW - 2 * kMargin) / 5, badgeY = top + 86;
  for (int rank = 0; rank < 5; ++rank) {
    const double cx = kMargin + step * (rank + 0.5);
    roundedRect(cr, cx - 46, badgeY - 42, 92, 150, 12);
    fillOutlined(cr, rank == 0 ? kGoldLight.withAlpha(0.55) : kSand.withAlpha(0.5), kSandDark, 2);
    cairo_save(cr);
    cairo_translate(cr, cx - 32, badgeY - 34);
    cairo_scale(cr, 2, 2);
    title::drawRankBadge(cr, rank, false);
    cairo_restore(cr);
    drawText(cr, caption[rank], cx, badgeY + 44, {.size = 22, .fill = kInk, .spacing = -0.5, .condensed = true});
    drawText(cr, bonus[rank], cx, badgeY + 80, {.size = 26, .fill = kGoldLight, .outline = kInk, .outlineWidth = 6});
  }
  drawWrapped(cr, "A won mission earns the bonus of its rank. Mission 06 always earns +100.", kPageW / 2.0,
              badgeY + 136, kPageW - 2 * kMargin, 28, {.size = 22, .bold = false, .fill = kInkSoft});
}

void rail(cairo_t* cr, int current) {
  roundedRect(cr, 26, kRailTop, kPageW - 52, kPageH - kRailTop - 16, 14);
  fillOutlined(cr, Gradient::linear(0, kRailTop, 0, kPageH - 16, {{0, kOliveDark}, {1, kOliveDark.darker(0.35)}}), kInk,
               4);
  for (int tab = 0; tab < 3; ++tab) {
    const double cx = pageX(kHelpTabs[tab].x), cy = pageY(kHelpTabs[tab].y);
    if (tab + 1 == current) {
      for (int i = 0; i < 3; ++i) {
        roundedRect(cr, cx - kTabW / 2.0 - 10 + 2 * i, cy - kTabH / 2.0 - 10 + 2 * i, kTabW + 20 - 4 * i,
                    kTabH + 20 - 4 * i, 16);
        strokePath(cr, kGoldLight.withAlpha(0.35 + 0.3 * i), 5);
      }
    } else {
      roundedRect(cr, cx - kTabW / 2.0 - 4, cy - kTabH / 2.0 - 4, kTabW + 8, kTabH + 8, 14);
      fillPath(cr, kInk.withAlpha(0.45));
    }
  }
  const double ex = pageX(kHelpExit.x), ey = pageY(kHelpExit.y);
  roundedRect(cr, ex - kExitW / 2.0 - 4, ey - kExitH / 2.0 - 4, kExitW + 8, kExitH + 8, 28);
  fillPath(cr, kInk.withAlpha(0.45));
}

}  // namespace

Canvas helpPage(int number) {
  const Page& p = page(number);
  Canvas c(kPageW, kPageH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kPageW, kPageH, p.title);
  drawText(cr, "HOW TO PLAY  ·  PAGE " + std::to_string(number) + " OF 3", kPageW / 2.0, 104,
           {.size = 22, .bold = false, .fill = kInkSoft, .spacing = 1});
  double top = 124;
  for (const Rule& rule : p.rules) {
    if (rule.scene) {
      const double h = rule.height - 22, textX = kMargin + p.sceneW + 20, textW = kPageW - kMargin - textX;
      rule.scene(cr, kMargin, top + 6, p.sceneW, h);
      drawText(cr, rule.heading, textX, top + 30, kHeading);
      drawWrapped(cr, rule.text, textX, top + 66, textW, 26, kBody);
    } else {
      drawText(cr, rule.heading, kPageW / 2.0, top + 22, {.size = 26, .fill = kRedDark, .spacing = 1});
      rankTable(cr, top);
    }
    top += rule.height;
    if (top < kRailTop - 40) {
      const double dash[] = {6, 6};
      cairo_set_dash(cr, dash, 2, 0);
      cairo_move_to(cr, kMargin, top - 8);
      cairo_line_to(cr, kPageW - kMargin, top - 8);
      strokePath(cr, kSandDark, 2);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }
  rail(cr, number);
  return c;
}

Canvas helpQuestion() {
  Canvas c(kQuestionW, kQuestionH);
  cairo_t* cr = c.cr();
  title::boardFrame(cr, kQuestionW, kQuestionH, "BRIEFING");
  drawText(cr, "NEW ON THE FRONT?", kQuestionW / 2.0, 132, {.size = 32, .fill = kRedDark, .spacing = 1});
  drawWrapped(cr, "Shall the sergeant show you how to fight before the battle?", kQuestionW / 2.0, 186,
              kQuestionW - 130, 31, {.size = 22, .fill = kInkSoft});
  drawText(cr, "ASKED ON EVERY VISIT FROM THE TITLE", kQuestionW / 2.0, 272,
           {.size = 22, .bold = false, .fill = kInkSoft});
  return c;
}

// The pause button itself stands in the ring: the real one is hidden while the help is up.
Canvas playHintRing() {
  constexpr int kS = kTopButtonSize + 12;
  Canvas c(kS, kS);
  cairo_t* cr = c.cr();
  paintPicture(cr, pauseButton(), 6, 6);
  roundedRect(cr, 4, 4, kS - 8, kS - 8, 16);
  strokeOutlined(cr, kGoldLight, 4, kInk, 2);
  return c;
}

Canvas playHintBubble() {
  constexpr int kW = 340, kH = 84, kBody = kW - 22;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, kBody, kH - 6, 16);
  cairo_move_to(cr, kBody - 2, 24);
  cairo_line_to(cr, kW - 3, kH / 2.0);
  cairo_line_to(cr, kBody - 2, kH - 24);
  cairo_close_path(cr);
  fillOutlined(cr, kInkSoft.withAlpha(0.94), kGold, 4);
  roundedRect(cr, 7, 7, kBody - 8, kH - 14, 12);
  fillPath(cr, kInkSoft.withAlpha(0.94));
  drawText(cr, "TAP HERE TO PAUSE", kBody / 2.0 + 2, 28, {.size = 22, .fill = kGoldLight, .spacing = 1});
  drawText(cr, "AND TO SWITCH HEROES", kBody / 2.0 + 2, 57, {.size = 22, .bold = false, .fill = kWhite});
  return c;
}

}  // namespace assetgen::game
