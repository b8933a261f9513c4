#include "autoplay/autoplayer.h"

#include <array>

#include "autoplay/screen_view.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/input/touch.h"
#include "title/game_home_scene.h"

namespace {

constexpr int kFinger = 0;                   // the bot's one finger: the id a mouse has
constexpr int kReaction = 30;                // frames a player looks at a button that just came up before pressing it
constexpr int kPatience = 40;                // frames before pressing again when a press changed nothing
constexpr int kReading = 90;                 // frames spent on each help page
constexpr long kStallFrames = 5L * 60 * 60;  // five minutes without a new button, a new scene or an enemy down
constexpr int kMaxLossesInARow = 10;

constexpr std::array<std::string_view, 6> kMissionButtons = {"missionButton1", "missionButton2", "missionButton3",
                                                             "missionButton4", "missionButton5", "missionButton6"};
constexpr std::array<std::string_view, 6> kBadges = {"badge1_", "badge2_", "badge3_", "badge4_", "badge5_", "badge6_"};
constexpr int kMissions = static_cast<int>(kMissionButtons.size());

// What the bot looks for in a battle, every frame, in one look.
enum BattleSight {
  kRetry,
  kNext,
  kSuccessBack,
  kHelpNo,
  kHelpYes,
  kHelpExit,
  kHelpPage1,
  kHelpPage2,
  kPausePlay,
  kSights
};
constexpr std::array<std::string_view, kSights> kBattleSights = {"retryButton",  "nextButton",    "successBackButton",
                                                                 "helpNoButton", "helpYesButton", "helpExitButton",
                                                                 "helpPage1",    "helpPage2",     "pausePlayButton"};

}  // namespace

Autoplayer::Autoplayer(eng::Director& director, bool endWhenPlayed)
    : director_(director), endWhenPlayed_(endWhenPlayed) {}

bool Autoplayer::beforeFrame() {
  if (stopped_) return !endWhenPlayed_;
  if (!director_.isAnimating()) return true;  // away in the background: no time passes
  if (tapping_) {
    // A button press is a tap: up one frame after down.
    tapping_ = false;
    lift();
    return true;
  }
  eng::Scene* scene = director_.runningScene();
  if (!scene) return true;
  if (scene->assetPeriod() != scenePeriod_) {
    scenePeriod_ = scene->assetPeriod();
    sinceProgress_ = 0;
    looking_ = {};
    decided_ = false;
    enemiesLeft_ = -1;
  }
  if (++sinceProgress_ > kStallFrames) {
    giveUp("nothing happened for five minutes of play");
    return !endWhenPlayed_;
  }
  if (const auto* home = eng::layerOf<const GameHomeScene>(scene))
    title(*home);
  else if (const auto* fight = eng::layerOf<const GameStartScene>(scene))
    battle(*scene, *fight);
  if (stopped_) return !endWhenPlayed_;
  return !(endWhenPlayed_ && gamePlayed_);
}

void Autoplayer::playerInput() {
  tapping_ = false;
  lift();
  stopped_ = true;
}

void Autoplayer::title(const GameHomeScene& home) {
  if (screen_view::shown(home, "missionSelectBoard")) {
    const int mission = missionToPlay(home);
    if (mission > 0 && press(home, kMissionButtons[static_cast<size_t>(mission - 1)], kReaction) == Press::Pressed)
      mission_ = mission;
    return;
  }
  if (!screen_view::shown(home, "startButton")) return;
  if (endingLeft_) {
    // Back on the title after the last ending: the whole game has been played.
    endingLeft_ = false;
    gamePlayed_ = true;
    if (endWhenPlayed_) return;
  }
  press(home, "startButton", kReaction);
}

// The first open mission not yet won; when every open one is won, the one after the mission played last.
int Autoplayer::missionToPlay(const eng::Node& root) const {
  auto open = [&root](int m) {
    return screen_view::shown(root, kMissionButtons[static_cast<size_t>(m - 1)]) != nullptr;
  };
  for (int m = 1; m <= kMissions; ++m)
    if (open(m) && !screen_view::shown(root, kBadges[static_cast<size_t>(m - 1)], true)) return m;
  for (int step = 1; step <= kMissions; ++step)
    if (const int m = (mission_ + step - 1) % kMissions + 1; open(m)) return m;
  return 0;
}

void Autoplayer::battle(const eng::Node& root, const GameStartScene& fight) {
  // The counter of enemies left is on the heads-up display.
  if (const int left = fight.state().enemiesLeft; left != enemiesLeft_) {
    enemiesLeft_ = left;
    sinceProgress_ = 0;
  }
  std::array<const eng::Node*, kSights> seen;
  screen_view::shownEach(root, kBattleSights, seen);
  auto pressSeen = [&](BattleSight sight, int look) { return press(seen[sight], kBattleSights[sight], look); };
  // Each battle scene ends on one board at most: its first press decides the attempt.
  if (Press p = pressSeen(kRetry, kReaction); p != Press::Absent) {
    if (p == Press::Pressed && !decided_) {
      decided_ = true;
      if (++lossesInARow_ >= kMaxLossesInARow)
        giveUp("mission " + std::to_string(mission_) + " lost " + std::to_string(lossesInARow_) + " times in a row");
    }
    return;
  }
  if (Press p = pressSeen(kNext, kReaction); p != Press::Absent) {
    if (p == Press::Pressed && !decided_) {
      decided_ = true;
      lossesInARow_ = 0;
      if (mission_ > 0 && mission_ < kMissions) ++mission_;
    }
    return;
  }
  // Without a next button beside it, the back button closes the last mission's ending.
  if (Press p = pressSeen(kSuccessBack, kReaction); p != Press::Absent) {
    if (p == Press::Pressed) endingLeft_ = true;
    return;
  }
  // A new player asks for help and reads every page; once is enough.
  if (pressSeen(helpRead_ ? kHelpNo : kHelpYes, kReaction) != Press::Absent) return;
  if (seen[kHelpExit]) {
    if (seen[kHelpPage1])
      press(root, "helpTab2", kReading);
    else if (seen[kHelpPage2])
      press(root, "helpTab3", kReading);
    else if (pressSeen(kHelpExit, kReading) == Press::Pressed)
      helpRead_ = true;
    return;
  }
  if (pressSeen(kPausePlay, kReaction) != Press::Absent) return;

  looking_ = {};
  const FingerPlan plan = brain_.decide(fight);
  if (!plan.down) {
    lift();
  } else if (!down_) {
    touchDown(plan.at);
  } else if (plan.at.x != at_.x || plan.at.y != at_.y) {
    at_ = plan.at;
    director_.touches().queue(eng::TouchPhase::Moved, kFinger, at_);
  }
}

Autoplayer::Press Autoplayer::press(const eng::Node& root, std::string_view name, int look) {
  return press(screen_view::shown(root, name), name, look);
}

Autoplayer::Press Autoplayer::press(const eng::Node* button, std::string_view name, int look) {
  if (!button) return Press::Absent;
  if (down_) {
    lift();  // a finger on the field comes off first
    return Press::Looking;
  }
  if (looking_ != name) {
    looking_ = name;
    wait_ = look;
    sinceProgress_ = 0;  // something new came up; pressing the same button again and again is no progress
  }
  if (wait_ > 0) {
    --wait_;
    return Press::Looking;
  }
  touchDown(screen_view::centre(screen_view::worldBox(*button)));
  tapping_ = true;
  wait_ = kPatience;
  return Press::Pressed;
}

void Autoplayer::touchDown(eng::Vec2 at) {
  director_.touches().queue(eng::TouchPhase::Began, kFinger, at);
  down_ = true;
  at_ = at;
}

void Autoplayer::lift() {
  if (!down_) return;
  director_.touches().queue(eng::TouchPhase::Ended, kFinger, at_);
  down_ = false;
}

void Autoplayer::giveUp(const std::string& why) {
  tapping_ = false;
  lift();
  stopped_ = true;
  status_ = 1;
  error_ = "autoplay gave up: " + why;
  eng::logLine(error_);
}
