#pragma once
#include <string>
#include <string_view>

#include "autoplay/battle_brain.h"
#include "engine/core/geometry.h"
#include "engine/core/scene.h"
#include "engine/run/frame_feed.h"

namespace eng {
class Director;
}
class GameHomeScene;
class GameStartScene;

// A player at the controls, before every frame: it looks at the running scene as a player sees it (which
// buttons and boards are up, where they stand) and answers with one finger through the touch dispatcher, as a
// finger would. The title's start, the mission select (the next mission to win), the help question, the
// battle (through BattleBrain), the end boards (next on a win, retry on a loss), until the last mission's
// ending leads back to the title. It draws nothing from the game's random source.
class Autoplayer : public eng::FrameFeed {
public:
  // `endWhenPlayed`: the run ends once the whole game has been played and the title is back; otherwise the bot
  // starts again from mission 1 (an attract mode).
  Autoplayer(eng::Director& director, bool endWhenPlayed);

  bool beforeFrame() override;
  // 1 once the bot gave up (error() says why), else 0.
  int status() const override { return status_; }
  // The player takes over: the bot lifts its finger and plays no more.
  void playerInput() override;

  bool playing() const { return !stopped_; }
  bool gamePlayed() const { return gamePlayed_; }
  const std::string& error() const { return error_; }

private:
  enum class Press { Absent, Looking, Pressed };
  void title(const GameHomeScene& home);
  void battle(const eng::Node& root, const GameStartScene& fight);
  // Presses the button named `name` once it has been in sight for `look` frames (and again after a while when
  // nothing came of it). `name` must outlive the bot.
  Press press(const eng::Node& root, std::string_view name, int look);
  // The same for the button as found on screen (null: not in sight).
  Press press(const eng::Node* button, std::string_view name, int look);
  void touchDown(eng::Vec2 at);
  void lift();
  void giveUp(const std::string& why);
  int missionToPlay(const eng::Node& root) const;

  eng::Director& director_;
  BattleBrain brain_;
  const bool endWhenPlayed_;
  // The scene looked at last frame, known by its asset period (each scene has its own): never held, or a
  // replaced scene (and its pictures) would outlive the switch.
  long scenePeriod_ = -1;
  bool down_ = false;
  bool tapping_ = false;  // the finger is down for a button: it lifts next frame
  eng::Vec2 at_;
  std::string_view looking_;  // the button the bot is about to press (a name of static storage)
  int wait_ = 0;              // frames before the bot may press a button
  long sinceProgress_ = 0;    // frames since a new button came up, a new scene or an enemy down
  int enemiesLeft_ = -1;
  bool decided_ = false;  // this battle's end board was answered
  int lossesInARow_ = 0;
  int mission_ = 0;  // the mission being played, 1 … 6 (0: none yet)
  bool helpRead_ = false;
  bool endingLeft_ = false;  // the last mission's ending was closed
  bool gamePlayed_ = false;
  bool stopped_ = false;
  int status_ = 0;
  std::string error_;
};
