#pragma once

// How far shots reach, shared by the battle that resolves hits and anyone judging where a shot will tell.
namespace hit_reach {

// A burst's reach either side of its centre, by the shot's state; 0 for a shot that is not bursting.
constexpr float burstHalfWidth(int shotState) {
  if (shotState == 101 || shotState == 103) return 25;
  if (shotState == 102 || shotState == 104) return 50;
  return 0;
}

// The hero is struck at its x and also 60 to its left.
inline constexpr float kHeroBodyWidth = 60;

constexpr bool strictlyBetween(float v, float low, float high) { return v > low && v < high; }

constexpr bool burstReachesHero(float heroX, float shotX, float halfWidth) {
  return strictlyBetween(heroX - kHeroBodyWidth, shotX - halfWidth, shotX + halfWidth) ||
         strictlyBetween(heroX, shotX - halfWidth, shotX + halfWidth);
}

// A hero shot meets an enemy's box (x -50 … +50, y +50 … +150 around its origin) with 10 to spare either way.
inline constexpr float kBoxSlack = 10;
constexpr bool boxReachesX(float shotX, float enemyX) {
  for (float d : {-kBoxSlack, 0.0f, kBoxSlack})
    if (strictlyBetween(shotX + d, enemyX - 50, enemyX + 50)) return true;
  return false;
}
constexpr bool boxReachesY(float shotY, float enemyY) {
  for (float d : {-kBoxSlack, 0.0f, kBoxSlack})
    if (strictlyBetween(shotY + d, enemyY + 50, enemyY + 150)) return true;
  return false;
}

}  // namespace hit_reach
