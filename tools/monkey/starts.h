#pragma once
#include <string_view>

namespace eng {
class Scene;
}
class GameStartScene;

// The places in the late game a stretch of random input can start from, reached by playing a battle of the
// mission with the battle's testing hook (its roster counted down to the last enemy) or without it.
namespace starts {

enum class Kind { Boss, SuccessBoard, GameOverBoard, ClosingBoard };
inline constexpr int kKinds = 4;

struct Start {
  Kind kind;
  int mission;  // 1 … 6
};

// The n-th start of a run that began at `first`: the kinds in turn, each going round its missions (the
// bosses of missions 2 … 6, the success and game-over boards of missions 1 … 6, the closing board after
// mission 6), so that any four starts in a row take every kind.
Start nth(long n, long first);

std::string_view name(Kind kind);
// The battle is counted down to its last enemy first (the game-over board is reached in a full battle).
bool countedDown(Kind kind);
// The start is on screen in this battle.
bool reached(const Start& start, const eng::Scene& scene, const GameStartScene& battle);

}  // namespace starts
