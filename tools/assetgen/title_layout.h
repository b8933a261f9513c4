#pragma once

// Where the title code places the mission select's nodes (design units, origin bottom left), and how the
// pictures share the space around them.
namespace assetgen::title {

struct Spot {
  double x = 0, y = 0;
};

constexpr Spot kMissionButtons[6] = {{109, 587}, {320, 587}, {531, 587}, {212, 395}, {423, 395}, {320, 208}};
constexpr double kPictureRise = 3;  // a mission picture node stands this far above its button
constexpr double kNoMissRise = 10;  // and the no-miss badge node this far
constexpr Spot kHeroSpots[6] = {{85, 350}, {90, 350}, {550, 340}, {150, 130}, {480, 130}, {320, 10}};

constexpr int kPictureW = 170, kPictureH = 106;
constexpr double kPictureLift = 5;  // the picture's middle above its node: the badges' strip gets the room

// The plate of a mission button, relative to the button: it frames the picture and holds a strip below it
// where the rank badges sit (badges are drawn under the picture, so they must stay clear of it). Plates of
// neighbouring rows must not overlap: their boxes answer touches. Rows stand 192 and 187 apart, columns 211:
// cards 196 wide leave 15 between them and 11 to the screen's sides.
constexpr double kPlateLeft = -98, kPlateRight = 98, kPlateBottom = -101, kPlateTop = 67;

// Rank badges, no miss to many misses: tabs in two rows under the picture (centres relative to the button,
// sizes). PERFECT alone above; below, a red cross and the count of misses, 1 to 4+, whose captions read at
// the size of every other text (cap height 16).
struct BadgeTab {
  double x, y, w, h;
};
// clang-format off
constexpr BadgeTab kBadgeTabs[5] = {
    {0, -58.5, 122, 23},
    {-72.5, -84.5, 42, 23}, {-27.5, -84.5, 42, 23}, {17.5, -84.5, 42, 23}, {67.5, -84.5, 52, 23}};
// clang-format on

constexpr double kBoardTop = 800;  // the mission board covers the screen up to here

}  // namespace assetgen::title
