#pragma once

// Where the battle code places the nodes of "ui_game" (design units, origin bottom left). The armature nodes
// stand at these points and each movement draws its pictures relative to its node, so a button's box (the
// union of the pictures it shows) lands on screen where the player sees the button.
namespace assetgen::game {

struct Spot {
  double x = 0, y = 0;
};

constexpr int kScreenW = 640;
constexpr int kScreenH = 1136;

// Top bar. Touches from this height up go to the top bar's buttons, whose boxes grow 50 to the right.
constexpr double kTopBand = kScreenH - 70;
constexpr double kTopBandWiden = 50;
constexpr Spot kPauseButton{580, kScreenH - 62};  // the resume button lies on the same spot
constexpr Spot kBackButton{286, kScreenH - 48};
constexpr Spot kRestartButton{443, kScreenH - 48};
constexpr Spot kPauseBoard{0, kScreenH - 120};
constexpr double kPauseBoardScaleY = 1.2;  // the code stretches the strip's node; its pictures undo it

// Square buttons of the top bar, from their node's point to the right and up.
constexpr int kTopButtonSize = 56;
// The back and restart buttons: centred on their node, their bottom edge on the top band's.
constexpr int kStripButtonW = 104, kStripButtonH = 56;
constexpr double kStripButtonRise = kTopBand - (kBackButton.y - kStripButtonH / 2.0);

// Help board: the question and the pages stand at one point; tabs and buttons sit on their own.
constexpr Spot kHelpBoard{0, 50};
constexpr Spot kHelpTabs[3] = {{140, 100}, {260, 100}, {380, 100}};
constexpr Spot kHelpExit{500, 100};
constexpr Spot kHelpYes{175, 400};
constexpr Spot kHelpNo{465, 400};
constexpr Spot kPlayHint{580, kScreenH - 97};

// The hero roster, shown on the pause board, kinds 1 ... 6.
constexpr Spot kRoster[6] = {{230, 350}, {390, 350}, {170, 510}, {470, 480}, {230, 650}, {390, 610}};

// End boards: the retry and next buttons above the back button; the ending board stands higher.
constexpr Spot kEndButton{320, 250};
constexpr Spot kEndBackButton{320, 100};
constexpr Spot kEndingBoard{0, (kScreenH - 960) * 0.5};

// The mission brief and the other end boards stand at the origin. The brief shares the screen with two banners of
// "ui_gamepoint" placed at heights 986 and 840: the card stays below this line.
constexpr double kBannerLine = 800;

}  // namespace assetgen::game
