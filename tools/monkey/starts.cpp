/*
 * Turns a running number into a kind of start and a mission, and tells from the live battle when
 * that start has been reached. Nothing is stored here, so the monkey can ask before each frame
 * while it drives the battle.
 */
#include "tools/monkey/starts.h"

#include "autoplay/screen_view.h"
#include "battle/game_start_scene.h"

namespace starts {

std::string_view name(Kind kind) {
  switch (kind) {
    case Kind::Boss: return "boss";
    case Kind::SuccessBoard: return "success board";
    case Kind::GameOverBoard: return "game-over board";
    case Kind::ClosingBoard: return "closing board";
  }
  return "?";
}

Start nth(long n, long first) {
  // With first 1, n = 8 gives i = 9: kind 1, the success board, in round 2, so mission 3.
  const long i = n + first;
  const long round = i / kKinds;  // how many of this kind came before
  switch (Kind(i % kKinds)) {
    case Kind::Boss: return {Kind::Boss, int(2 + round % 5)};
    case Kind::SuccessBoard: return {Kind::SuccessBoard, int(1 + round % 6)};
    case Kind::GameOverBoard: return {Kind::GameOverBoard, int(1 + round % 6)};
    case Kind::ClosingBoard: break;
  }
  return {Kind::ClosingBoard, 6};
}

bool countedDown(Kind kind) { return kind != Kind::GameOverBoard; }

bool reached(const Start& start, const eng::Scene& scene, const GameStartScene& battle) {
  switch (start.kind) {
    // back() needs a list that isn't empty.
    case Kind::Boss: return !battle.enemies().empty() && battle.enemies().back()->onField() == 1;
    case Kind::SuccessBoard: return screen_view::shown(scene, "nextButton") != nullptr;
    case Kind::GameOverBoard: return screen_view::shown(scene, "retryButton") != nullptr;
    case Kind::ClosingBoard: return battle.state().endingShown == 1;
  }
  return false;
}

}  // namespace starts
