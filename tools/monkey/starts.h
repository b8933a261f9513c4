#pragma once
#include <array>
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

// Every start, the kinds taken in turn mission by mission: the success and game-over boards of missions 1 … 6,
// the bosses of missions 2 … 6, the closing board after mission 6.
inline constexpr std::array<Start, 18> kAll = {{
    {Kind::SuccessBoard, 1}, {Kind::GameOverBoard, 1}, {Kind::Boss, 2},         {Kind::SuccessBoard, 2},
    {Kind::GameOverBoard, 2}, {Kind::Boss, 3},         {Kind::SuccessBoard, 3}, {Kind::GameOverBoard, 3},
    {Kind::Boss, 4},         {Kind::SuccessBoard, 4}, {Kind::GameOverBoard, 4}, {Kind::Boss, 5},
    {Kind::SuccessBoard, 5}, {Kind::GameOverBoard, 5}, {Kind::Boss, 6},         {Kind::SuccessBoard, 6},
    {Kind::GameOverBoard, 6}, {Kind::ClosingBoard, 6},
}};

std::string_view name(Kind kind);
// The battle is counted down to its last enemy first (the game-over board is reached in a full battle).
bool countedDown(Kind kind);
// The start is on screen in this battle.
bool reached(const Start& start, const eng::Scene& scene, const GameStartScene& battle);

}  // namespace starts
