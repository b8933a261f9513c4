#pragma once
#include <cstddef>
#include <optional>
#include <span>

class GameObjBullet;
class GameObjEnemy;

// Where an enemy shot will burst, read from how it flies: the warning the battle shows and the autoplay both
// read it.
struct Landing {
  float x = 0;          // the burst's centre, on the battle layer
  float halfWidth = 0;  // its reach either side
  int inFrames = 0;     // frames until it bursts; 0 while it bursts and can strike
};

// Nothing for a shot that can no longer strike or never bursts: hero shots, effects, finished bursts.
std::optional<Landing> forecastLanding(const GameObjBullet& shot);

// Where the shots an enemy fires as its current movement ends will burst, counted from now: an enemy's next
// move is known a whole movement ahead, so a fast round can be told of before it leaves the barrel. Nothing
// for an enemy that walks (where it will stand is not known), whose movement stands still or whose next move
// fires nothing. Writes at most out.size() landings and returns how many.
size_t forecastComingLandings(const GameObjEnemy& enemy, std::span<Landing> out);
