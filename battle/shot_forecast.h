#pragma once
#include <optional>

class GameObjBullet;

// Where an enemy shot will burst, read from how it flies: the warning the battle shows and the autoplay both
// read it.
struct Landing {
  float x = 0;          // the burst's centre, on the battle layer
  float halfWidth = 0;  // its reach either side
  int inFrames = 0;     // frames until it bursts; 0 while it bursts and can strike
};

// Nothing for a shot that can no longer strike or never bursts: hero shots, effects, finished bursts.
std::optional<Landing> forecastLanding(const GameObjBullet& shot);
