#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/touch.h"
#include "engine/io/random.h"
#include "tools/monkey/invariants.h"
#include "tools/monkey/starts.h"
#include "tools/monkey/tally.h"

namespace eng {
class Director;
class Node;
class Renderer;
}  // namespace eng
class Autoplayer;
class SandbagApp;

// A player with no idea of the game: taps, drags, several fingers, the pause button and the back key, trips to
// the background and long waits, and in a fight taps where the enemies stand, so that missions end both ways.
// The input comes in stretches, each begun somewhere the monkey alone would rarely get to: with every mission
// open, in turn at each boss, end board and the closing board (starts.h); on a new install, after the bot has
// won the next battle, so that missions open as the run goes on. The same seed gives the same run. After every
// frame, the bot's too, the invariants are checked.
class Monkey {
public:
  struct Options {
    uint32_t seed = 1;
    bool fresh = false;  // the game is a new install, and the bot's wins open the missions
    int stretch = 40;    // random events in a stretch, on average (half to one and a half times)
    eng::Renderer* renderer = nullptr;
    int drawEvery = 0;  // with a renderer: every Nth frame is drawn
  };
  Monkey(eng::Director& director, SandbagApp& app, const Options& options);

  // Runs one event and the frames it takes; false (and failure() says why) once an invariant broke.
  bool event(long number);
  const std::string& failure() const { return failure_; }
  long frames() const { return frames_; }
  // The figures of what the run reached, a few lines each ending in a newline.
  std::string report() const;

private:
  bool randomEvent();
  // Plays a battle of the start's mission, by the bot and for the game-over board with a finger held in the
  // open, until the start is on screen, the battle has gone or five minutes of play went by.
  bool takeStart(const starts::Start& start);
  // The bot plays on from where the game stands until it has won a battle and left its success board.
  bool playByBot();
  bool frame();
  bool wait(int frames);
  bool touch(eng::TouchPhase phase, int id, eng::Vec2 at, int framesAfter);
  int between(int low, int high);  // inclusive
  int stretchLength();
  eng::Vec2 anywhere();
  eng::Vec2 onSomeNode();
  bool hunt();

  eng::Director& director_;
  SandbagApp& app_;
  eng::Random random_;
  const Options options_;
  invariants::SceneWatch watch_;
  Tally tally_;
  Autoplayer* bot_ = nullptr;  // at the controls before each frame while set
  long stretchLeft_ = 0;       // random events before the next stretch begins
  const long firstStart_;      // where the run enters the round of starts
  long startsMade_ = 0;
  std::array<long, starts::kKinds> startsTaken_{}, startsReached_{};
  long botStretches_ = 0, botGaveUp_ = 0, framesDrawn_ = 0;
  size_t mostPictureBytes_ = 0;  // decoded pictures held at once, at most
  std::vector<const eng::Node*> candidates_;
  long frames_ = 0;
  long event_ = 0;
  std::string failure_;
};
