// The battle's board armature "ui_game": every board, button and overlay of a battle is an instance of it
// playing its own movement at the point where the battle code puts it (game_layout.h).
#include "armature.h"
#include "game_art.h"
#include "game_layout.h"
#include "title_art.h"
#include "units.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace game;

constexpr double kTwoPi = 2 * std::numbers::pi;

// Pictures of the shared bones, by name; a key shows one through its index in the bone's list.
struct Shown {
  std::vector<std::string> names;
  int operator()(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    throw std::out_of_range("ui_game: no picture " + name);
  }
};

// The armature being built with the picture lists of its two shared bones.
struct Build {
  Armature a{"ui_game"};
  Shown boards, buttons;

  void board(const std::string& name, Canvas picture) { add(boards, name, std::move(picture)); }
  void button(const std::string& name, Canvas picture) { add(buttons, name, std::move(picture)); }

private:
  void add(Shown& bone, const std::string& name, Canvas picture) {
    a.addPicture(name, std::move(picture));
    bone.names.push_back(name);
  }
};

// Buttons settle from a quick pop; the box the touch code tests is the settled picture.
void pop(Movement& m, const std::string& bone, int picture, double x, double y) {
  const int last = m.frames - 1;
  m.key(
      bone,
      {.frame = 0, .x = x, .y = y, .scaleX = 0.6, .scaleY = 0.6, .opacity = 0, .picture = picture, .ease = Ease::Out});
  m.key(bone, {.frame = last * 6 / 10,
               .x = x,
               .y = y,
               .scaleX = 1.08,
               .scaleY = 1.08,
               .picture = picture,
               .ease = Ease::InOut});
  m.key(bone, {.frame = last, .x = x, .y = y, .picture = picture});
}

// The dimmer stretched a little past every screen edge of a node standing at `node`.
Key dim(Spot node, int frame, double opacity, Ease ease = Ease::Linear) {
  return {.frame = frame,
          .x = kScreenW / 2.0 - node.x,
          .y = kScreenH / 2.0 - node.y,
          .scaleX = (kScreenW + 64) / 16.0,
          .scaleY = (kScreenH + 80) / 16.0,
          .opacity = opacity,
          .ease = ease};
}

constexpr int kButtonIn = 14;
constexpr int kBoardIn = 16;

void addPictures(Build& b) {
  Armature& a = b.a;
  a.addPicture("dim", title::dimmer());
  a.addPicture("loading_text", title::loadingText());
  a.addPicture("spinner", title::spinner(96));
  a.addPicture("hint_ring", playHintRing());
  a.addPicture("hint_bubble", playHintBubble());
  a.addPicture("fail_shade", failShade());
  std::vector<std::string> stamps;
  for (int rank = 1; rank <= 4; ++rank) {
    stamps.push_back("stamp" + std::to_string(rank));
    a.addPicture(stamps.back(), rateStamp(rank));
  }
  b.board("pause_strip", pauseStrip());
  b.board("pause_panel", pausePanel());
  for (int m = 1; m <= title::kMissions; ++m) b.board("brief" + title::missionNumber(m), briefCard(m));
  b.board("help_question", helpQuestion());
  for (int p = 1; p <= 3; ++p) b.board("help_page" + std::to_string(p), helpPage(p));
  b.button("pause_button", pauseButton());
  b.button("play_button", playButton());
  b.button("back_button", backButton());
  b.button("restart_button", restartButton());
  b.button("yes_button", yesButton());
  b.button("no_button", noButton());
  for (int p = 1; p <= 3; ++p) b.button("help_tab" + std::to_string(p), helpTab(p));
  b.button("help_exit", helpExitButton());

  b.board("failed_board", failedBoard());
  b.board("success_board", successBoard());
  for (int m = 1; m < title::kMissions; ++m) b.board("perfect" + title::missionNumber(m), perfectCard(m));
  b.board("final_board", finalBoard());
  b.board("ending_board", endingBoard());
  b.button("retry_button", retryButton());
  b.button("next_button", nextButton());
  b.button("menu_button", menuButton());
  for (int kind = 1; kind <= 6; ++kind) {
    b.button("hero" + std::to_string(kind), heroButton(kind));
    if (kind > 1) b.button("hero" + std::to_string(kind) + "_locked", heroLocked(kind));
    if (kind > 1) b.board("unlock_hint" + std::to_string(kind), unlockHint(kind));
  }
  b.button("hero_chosen", heroChosenMarker());

  a.addBone("dim", "", 0, {"dim"});
  a.addBone("shade", "", 1, {"fail_shade"});
  a.addBone("board", "", 2, b.boards.names);
  a.addBone("stamp", "", 3, stamps);
  a.addBone("hint_ring", "", 4, {"hint_ring"});
  a.addBone("hint_bubble", "", 5, {"hint_bubble"});
  a.addBone("button", "", 6, b.buttons.names);
  a.addBone("loading_text", "", 7, {"loading_text"});
  a.addBone("spinner", "", 8, {"spinner"});
}

// Top bar and pause board ----------------------------------------------------------------------------

void addPause(Build& b) {
  Armature& a = b.a;
  // Both square buttons grow from their node's point to the right and up.
  constexpr double half = kTopButtonSize / 2.0;
  pop(a.addMovement("ui_game_pause_pausebutton", kButtonIn, false), "button", b.buttons("pause_button"), half, half);
  pop(a.addMovement("ui_game_pause_playbutton", kButtonIn, false), "button", b.buttons("play_button"), half, half);
  pop(a.addMovement("ui_game_pause_backbutton", kButtonIn, false), "button", b.buttons("back_button"), 0,
      kStripButtonRise);
  pop(a.addMovement("ui_game_pause_restartbutton", kButtonIn, false), "button", b.buttons("restart_button"), 0,
      kStripButtonRise);

  // The strip's node is stretched; its picture is squeezed back so it shows at its own size on the top rows.
  constexpr double squeeze = 1 / kPauseBoardScaleY;
  a.addMovement("ui_game_pause_board", 1, false)
      .key("board", {.x = kScreenW / 2.0, .y = 60 * squeeze, .scaleY = squeeze, .picture = b.boards("pause_strip")});
  a.addMovement("ui_game_pause_darkbg", 1, false).key("dim", dim({0, 0}, 0, 0.62));
  a.addMovement("ui_game_pause", 1, false)
      .key("board", {.x = kScreenW / 2.0, .y = kPausePanelY, .picture = b.boards("pause_panel")});
}

// Loading overlay: the title's look, a dark screen with the turning sight, while a battle is left.
void addLoading(Armature& a) {
  constexpr int kSpin = 60;
  Movement& loading = a.addMovement("ui_game_loading", kSpin, true);
  loading.key("dim", dim({0, 0}, 0, 0.94));
  loading.key("spinner", {.frame = 0, .x = kScreenW / 2.0, .y = 680});
  loading.key("spinner", {.frame = kSpin - 1, .x = kScreenW / 2.0, .y = 680, .rotation = -360.0 * (kSpin - 1) / kSpin});
  loading.sampled("loading_text", 6, [](int f) {
    return Key{.x = kScreenW / 2.0, .y = 540, .opacity = 0.75 + 0.25 * std::cos(kTwoPi * f / kSpin)};
  });
}

// Mission brief: readable from its first frame, since the battle takes it down again within moments. It shares
// the screen with the banners above the line.
static_assert(kBriefY + kBriefH / 2.0 <= kBannerLine && kEndY + kEndH / 2.0 <= kBannerLine);

void addBrief(Build& b) {
  Armature& a = b.a;
  constexpr int kBrief = 90;
  for (int m = 1; m <= title::kMissions; ++m) {
    Movement& brief = a.addMovement("ui_game_start_nomissbonus" + title::missionNumber(m), kBrief, false);
    const int card = b.boards("brief" + title::missionNumber(m));
    brief.key("board", {.frame = 0,
                        .x = kScreenW / 2.0,
                        .y = kBriefY,
                        .scaleX = 1.06,
                        .scaleY = 1.06,
                        .picture = card,
                        .ease = Ease::Out});
    brief.key("board", {.frame = 8, .x = kScreenW / 2.0, .y = kBriefY, .picture = card});
    brief.key("board", {.frame = kBrief - 1, .x = kScreenW / 2.0, .y = kBriefY, .picture = card});
  }
}

// Hero roster: seen only while the game is paused, when nothing moves.
void addRoster(Build& b) {
  const char* const names[6] = {"defaultbutton", "gunerbutton",  "tankbutton",
                                "ufobutton",     "walkerbutton", "ironsuitbutton"};
  for (int kind = 1; kind <= 6; ++kind) {
    const std::string prefix = std::string("ui_game_store_") + names[kind - 1];
    const std::string hero = "hero" + std::to_string(kind);
    b.a.addMovement(prefix + "_standby", 1, false).key("button", {.picture = b.buttons(hero)});
    b.a.addMovement(prefix + "_selected", 1, false).key("button", {.picture = b.buttons("hero_chosen")});
    if (kind == 1) continue;
    const std::string locked = prefix + "_m" + title::missionNumber(kind - 1) + "locked";
    b.a.addMovement(locked, 1, false).key("button", {.picture = b.buttons(hero + "_locked")});
    b.a.addMovement(locked + "hint", 1, false)
        .key("board",
             {.x = kScreenW / 2.0, .y = kUnlockHintY, .picture = b.boards("unlock_hint" + std::to_string(kind))});
  }
}

// Mission end ------------------------------------------------------------------------------------

void addEnd(Build& b) {
  Armature& a = b.a;
  constexpr double x = kScreenW / 2.0, dimming = 0.45;
  // The field darkens to red while the hero falls; the board comes two seconds later.
  Movement& shade = a.addMovement("ui_game_failed_todarkbg", 120, false);
  Key from = dim({0, 0}, 0, 0, Ease::In), to = dim({0, 0}, 60, 0.78);
  shade.key("shade", from).key("shade", to);

  auto board = [&](const std::string& name, const std::string& picture) {
    Movement& m = a.addMovement(name, kBoardIn, false);
    m.key("dim", dim({0, 0}, 0, 0, Ease::Out)).key("dim", dim({0, 0}, 8, dimming));
    pop(m, "board", b.boards(picture), x, kEndY);
  };
  board("ui_game_failedboard", "failed_board");
  board("ui_game_succeedboard", "success_board");
  for (int m = 1; m < title::kMissions; ++m)
    board("ui_game_end_nomissbonus" + title::missionNumber(m), "perfect" + title::missionNumber(m));
  board("ui_game_perfectendboard01", "final_board");
  Movement& ending = a.addMovement("ui_game_perfectendboard02", kBoardIn, false);
  ending.key("dim", dim(kEndingBoard, 0, 0, Ease::Out)).key("dim", dim(kEndingBoard, 8, 0.6));
  pop(ending, "board", b.boards("ending_board"), x, kEndingH / 2.0);

  // The rank's stamp lands on the success board once the board has settled.
  const char* const ranks[4] = {"one", "two", "three", "many"};
  constexpr int kStampIn = 30, kLand = kBoardIn + 6;
  const double stampY = kEndY - kStampDrop;
  for (int rank = 1; rank <= 4; ++rank) {
    Movement& m = a.addMovement(std::string("ui_game_succeedboard_") + ranks[rank - 1] + "missrate", kStampIn, false);
    const int picture = rank - 1;
    m.key("stamp", {.frame = 0, .x = x, .y = stampY, .scaleX = 2.2, .scaleY = 2.2, .opacity = 0, .picture = picture});
    m.key("stamp", {.frame = kBoardIn,
                    .x = x,
                    .y = stampY,
                    .scaleX = 2.2,
                    .scaleY = 2.2,
                    .opacity = 0,
                    .picture = picture,
                    .ease = Ease::In});
    m.key("stamp", {.frame = kLand,
                    .x = x,
                    .y = stampY,
                    .rotation = -6,
                    .scaleX = 0.92,
                    .scaleY = 0.92,
                    .picture = picture,
                    .ease = Ease::Out});
    m.key("stamp", {.frame = kStampIn - 1, .x = x, .y = stampY, .rotation = -6, .picture = picture});
  }

  pop(a.addMovement("ui_game_endscore_retrybutton", kButtonIn, false), "button", b.buttons("retry_button"), 0, 0);
  pop(a.addMovement("ui_game_endscore_nextbutton", kButtonIn, false), "button", b.buttons("next_button"), 0, 0);
  pop(a.addMovement("ui_game_endscore_backbutton", kButtonIn, false), "button", b.buttons("menu_button"), 0, 0);
}

// Help board --------------------------------------------------------------------------------------

void addHelp(Build& b) {
  Armature& a = b.a;
  constexpr double dimming = 0.55;
  Movement& ask = a.addMovement("ui_game_helpask", kBoardIn, false);
  ask.key("dim", dim(kHelpBoard, 0, 0, Ease::Out)).key("dim", dim(kHelpBoard, 8, dimming));
  pop(ask, "board", b.boards("help_question"), kScreenW / 2.0, kQuestionY - kHelpBoard.y);
  pop(a.addMovement("ui_game_help_yesbutton", kBoardIn, false), "button", b.buttons("yes_button"), 0, 0);
  pop(a.addMovement("ui_game_help_nobutton", kBoardIn, false), "button", b.buttons("no_button"), 0, 0);

  // Pages change under the tabs, so they only fade in over the dimmer that stays.
  for (int p = 1; p <= 3; ++p) {
    Movement& page = a.addMovement("ui_game_help0" + std::to_string(p), 8, false);
    page.key("dim", dim(kHelpBoard, 0, dimming));
    const int picture = b.boards("help_page" + std::to_string(p));
    const double y = kPageH / 2.0;
    page.key("board", {.frame = 0, .x = kScreenW / 2.0, .y = y, .opacity = 0.3, .picture = picture, .ease = Ease::Out});
    page.key("board", {.frame = 7, .x = kScreenW / 2.0, .y = y, .picture = picture});
    pop(a.addMovement("ui_game_help_help0" + std::to_string(p) + "button", kButtonIn, false), "button",
        b.buttons("help_tab" + std::to_string(p)), 0, 0);
  }
  pop(a.addMovement("ui_game_help_helpexitbutton", kButtonIn, false), "button", b.buttons("help_exit"), 0, 0);

  // The hint points at the pause button's spot, up from its node, from the left where the top bar is still
  // empty; the ring breathes, the bubble nods towards it.
  constexpr int kHint = 60;
  const double ringX = kTopButtonSize / 2.0, ringY = kPauseButton.y - kPlayHint.y + kTopButtonSize / 2.0;
  Movement& hint = a.addMovement("ui_game_help_playhint", kHint, true);
  hint.sampled("hint_ring", 6, [&](int f) {
    const double t = (1 - std::cos(kTwoPi * f / kHint)) / 2;
    return Key{.x = ringX, .y = ringY, .scaleX = 1 + 0.08 * t, .scaleY = 1 + 0.08 * t, .opacity = 0.85 + 0.15 * t};
  });
  hint.sampled("hint_bubble", 6,
               [&](int f) { return Key{.x = ringX - 208 + 5 * std::sin(kTwoPi * f / kHint), .y = ringY}; });
}

}  // namespace

void writeGame(OutputTree& out) {
  Build b;
  addPictures(b);
  addPause(b);
  addLoading(b.a);
  addBrief(b);
  addHelp(b);
  addRoster(b);
  addEnd(b);
  b.a.write(out);
}

}  // namespace assetgen
