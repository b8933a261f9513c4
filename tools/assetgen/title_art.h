#pragma once

#include "canvas.h"
#include "color.h"

#include <string>
#include <string_view>

// The pictures of the title armature, one function per picture. Sizes are in design units
// (one pixel each); the armature places them (ui_title.cpp).
namespace assetgen::title {

constexpr int kScreenW = 640;
constexpr int kScreenH = 1136;
constexpr int kMissions = 6;

// Names shown on the mission pictures and the list panel, mission 1 first.
const std::string& missionName(int mission);
const std::string& heroName(int kind);
// "01" ... "06".
std::string missionNumber(int mission);

// The dusk sky's colours from high up to the glow over the horizon, and the low sun's, top to bottom (the
// desktop icon shares them).
inline constexpr Color kDusk = Color::hex(0x3A2360);
inline constexpr Color kMagenta = Color::hex(0x8A3A5E);
inline constexpr Color kSunset = Color::hex(0xE2673A);
inline constexpr Color kGlow = Color::hex(0xF8B24E);
inline constexpr Color kSunTop = Color::hex(0xFFF1B8);
inline constexpr Color kSunBottom = Color::hex(0xFFC46A);

// Backdrop layers, back to front.
Canvas sky();          // 640 x 1136
Canvas skyline();      // distant ruins and hills, bottom edge on the field's horizon
Canvas battlefield();  // 640 x 420, the ground up to the horizon
Canvas sandbagWall();  // the wall across the bottom, wider than the screen
Canvas smokePuff(int shade);
Canvas beaconLight();
Canvas searchBeam();

// Where the beacon sits on the skyline picture, from its bottom-left corner.
constexpr double kBeaconX = 556, kBeaconY = 236;
constexpr int kSkylineW = 720;

// Logo and buttons.
Canvas logo();
Canvas startButton();
Canvas startGlow();
Canvas rankButton(bool pressed);
Canvas listButton(bool pressed);

// Panels and overlays.
// The board look shared by every panel: an olive frame around a paper sheet, a red title plate across the top.
// Drawn into a w x h picture; the sheet spans x 26 .. w - 26, y 84 .. h - 40.
void boardFrame(cairo_t* cr, double w, double h, std::string_view title);
Canvas dimmer();  // a small solid square, scaled over the screen
Canvas rankBoard();
Canvas listBoard();
Canvas loadingText();
Canvas spinner(int size);
Canvas missionSelectLoadingPlate();

// Mission select.
Canvas missionBoard();
Canvas missionPicture(int mission);
Canvas lockedMissionPicture(int mission);  // the same greyed out, padlocked (missions 2 ... 6)
Canvas missionPlate();
Canvas missionPlateGlow();
// The rank tab of the mission cards (0 no miss, 1 one, 2 two, 3 three, 4 many), its size in kBadgeTabs;
// drawRankTab draws it into the current transform from its top-left corner.
Canvas rankTab(int rank);
void drawRankTab(cairo_t* cr, int rank);
// The rank emblem of the battle boards, 32 x 30 from its origin, drawn into the current transform. Its caption
// strip reads only when drawn 3.6 times larger; smaller, leave it out and caption the emblem beside it.
void drawRankBadge(cairo_t* cr, int rank, bool captioned = true);

}  // namespace assetgen::title
