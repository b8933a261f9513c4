#pragma once

#include "canvas.h"
#include "draw.h"

#include <string_view>

// The pictures of the battle's board armature "ui_game", one function per picture. Sizes are design units
// (one pixel each); ui_game.cpp places them.
namespace assetgen::game {

// Top bar and pause board.
Canvas pauseButton();  // kTopButtonSize square
Canvas playButton();   // the same size, drawn over the pause button while paused
Canvas backButton();   // kStripButtonW x kStripButtonH
Canvas restartButton();
Canvas pauseStrip();  // 640 x 120 as seen on screen
Canvas pausePanel();  // kPausePanelW x kPausePanelH, the roster's board
constexpr int kPausePanelW = 580, kPausePanelH = 700;
constexpr double kPausePanelY = 550;  // its centre's height; x is the screen's middle

// Hero roster, kinds 1 ... 6: pictures centred on the roster's places, the disc a little above the middle.
Canvas heroButton(int kind);
Canvas heroLocked(int kind);  // kinds 2 ... 6
// The line a tap on a locked hero shows over the pause board's foot: the mission that unlocks it.
Canvas unlockHint(int kind);  // kinds 2 ... 6
constexpr int kUnlockHintW = 548, kUnlockHintH = 58;
constexpr double kUnlockHintY = 262;  // over the board's "TAP TO PLAY ON" line
Canvas heroChosenMarker();
constexpr int kRosterW = 140, kRosterH = 126;  // wide enough for "IRON SUIT" on its plate
constexpr double kRosterDiscRise = 7;

// Mission brief: one card per mission.
Canvas briefCard(int mission);
constexpr int kBriefW = 576, kBriefH = 420;
constexpr double kBriefY = 560;

// Help board.
Canvas helpQuestion();
constexpr int kQuestionW = 600, kQuestionH = 460;
constexpr double kQuestionY = 520;
Canvas yesButton();
Canvas noButton();
constexpr int kAnswerW = 196, kAnswerH = 88;
Canvas helpPage(int page);                 // 1 ... 3
constexpr int kPageW = 608, kPageH = 980;  // its bottom edge on the help board's point
Canvas helpTab(int page);
constexpr int kTabW = 108, kTabH = 74;
Canvas helpExitButton();
constexpr int kExitW = 124, kExitH = 80;
Canvas playHintBubble();  // hangs below the pause button's spot
Canvas playHintRing();    // outlines the pause button's spot

// Mission end. The boards are centred on (screen middle, kEndY), under the banner line; the stamp of a rank
// lands kStampDrop below the success board's middle.
Canvas failShade();  // a small solid square, scaled over the screen
Canvas failedBoard();
Canvas successBoard();
Canvas rateStamp(int rank);  // 1 one miss ... 4 many misses
Canvas perfectCard(int mission);
Canvas finalBoard();
Canvas endingBoard();  // its bottom edge on the ending board's point
constexpr int kEndW = 560, kEndH = 460;
constexpr double kEndY = 560;
constexpr int kStampW = 300, kStampH = 150;
constexpr double kStampDrop = 10;
constexpr int kEndingW = 600, kEndingH = 960;
Canvas retryButton();
Canvas nextButton();
Canvas menuButton();
constexpr int kEndButtonW = 300, kEndButtonH = 96;
constexpr int kMenuButtonW = 280, kMenuButtonH = 84;

// Shared drawing of these pictures.
// Paints a finished picture over what is there, its top-left corner at (x, y), `scale` times its size.
void paintPicture(cairo_t* cr, const Canvas& picture, double x, double y, double scale = 1);
// Text broken into lines no wider than `width`, the first line's middle at `cy`; returns the next line's middle.
double drawWrapped(cairo_t* cr, std::string_view text, double x, double cy, double width, double lineHeight,
                   const TextStyle& style);
// The gold ribbon of a bonus: a star, the label, the points on the right; 62 high from `y`.
void drawBonusRibbon(cairo_t* cr, double x, double y, double w, std::string_view label, std::string_view bonus);
// A pointing finger from above, its tip at (x, y), `size` its length.
void drawFinger(cairo_t* cr, double x, double y, double size);
// Rings spreading from a touch at (x, y).
void drawTouchRings(cairo_t* cr, double x, double y, double radius);

}  // namespace assetgen::game
