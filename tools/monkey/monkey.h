#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/touch.h"
#include "engine/io/random.h"
#include "tools/monkey/invariants.h"

namespace eng {
class Director;
class Node;
class Renderer;
}  // namespace eng
class SandbagApp;

// A player with no idea of the game: taps, drags, several fingers, the pause button and the back key, trips to
// the background and long waits, and in a fight taps where the enemies stand, so that missions end both ways.
// The same seed gives the same run. After every frame the invariants are checked.
class Monkey {
public:
  Monkey(eng::Director& director, SandbagApp& app, uint32_t seed, eng::Renderer* renderer, int drawEvery);

  // Runs one event and the frames it takes; false (and failure() says why) once an invariant broke.
  bool event(long number);
  const std::string& failure() const { return failure_; }
  long frames() const { return frames_; }
  // Battles entered and their ends seen, by kind.
  long battles = 0, wins = 0, losses = 0, titles = 0;
  // Frames spent in a battle, with its pause board up and in the fight proper.
  long mostKilled = 0, battleFrames = 0, pausedFrames = 0, fightFrames = 0;

private:
  bool frame();
  bool wait(int frames);
  bool touch(eng::TouchPhase phase, int id, eng::Vec2 at, int framesAfter);
  int between(int low, int high);  // inclusive
  eng::Vec2 anywhere();
  eng::Vec2 onSomeNode();
  bool hunt();
  void noteScene();

  eng::Director& director_;
  SandbagApp& app_;
  eng::Random random_;
  eng::Renderer* renderer_;
  int drawEvery_;
  invariants::SceneWatch watch_;
  std::vector<const eng::Node*> candidates_;
  long frames_ = 0;
  long event_ = 0;
  const void* lastScene_ = nullptr;
  int lastSuccess_ = 0, lastFailure_ = 0;
  std::string failure_;
};
