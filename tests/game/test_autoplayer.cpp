// The bot in-process, on the real assets: it gives up on a screen with nothing to press, and a press of the
// player's own (in a window, or told directly) takes its finger off the glass for good.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/game_scenes.h"
#include "autoplay/autoplayer.h"
#include "autoplay/screen_view.h"
#include "battle/game_start_scene.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/input/input_observer.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "engine/run/frame_feed.h"
#include "engine/run/script_runner.h"
#include "engine/run/window_loop.h"
#include "tests/engine/allocation_counter.h"

namespace {

struct Queued {
  eng::TouchPhase phase;
  int id;
  eng::Vec2 at;
  long frame;
};

// Every touch queued, with the frame it was queued before.
class TouchLog : public eng::InputObserver {
public:
  explicit TouchLog(const eng::Director& director) : director_(director) {}
  void touchQueued(eng::TouchPhase phase, int id, eng::Vec2 at) override {
    touches.push_back({phase, id, at, director_.frame()});
  }
  void animationChanged(bool) override {}
  void keyPressed(eng::Key) override {}
  void frameStepped() override {}
  std::vector<Queued> touches;

private:
  const eng::Director& director_;
};

class AutoplayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(SANDBAG_ASSETS)) GTEST_SKIP() << "no generated assets at " SANDBAG_ASSETS;
    eng::Director::Services services;
    services.searchPaths = std::make_unique<eng::SearchPaths>();
    services.searchPaths->setAssetRoot(SANDBAG_ASSETS);
    services.settings = std::make_unique<eng::SettingsStore>();
    services.sound = eng::makeSoundEngine(true);
    services.random = std::make_unique<eng::Random>(1);
    director_ = std::make_unique<eng::Director>(std::move(services));
    log_ = std::make_unique<TouchLog>(*director_);
    director_->setInputObserver(log_.get());
    registerGameScenes();
  }
  void TearDown() override {
    if (director_) director_->setInputObserver(nullptr);
    director_.reset();
  }
  void startTitle() { SandbagApp().didFinishLaunching(); }
  eng::Director& director() { return *director_; }
  const std::vector<Queued>& touches() const { return log_->touches; }

  std::unique_ptr<eng::Director> director_;
  std::unique_ptr<TouchLog> log_;
};

TEST_F(AutoplayerTest, OnAScreenWithNothingToPressItGivesUpAfterFiveMinutes) {
  constexpr long kFiveMinutes = 5 * 60 * 60;
  struct Case {
    bool endWhenPlayed;
    long framesRun;
  };
  for (const Case c : {Case{true, kFiveMinutes}, Case{false, kFiveMinutes + 100}}) {
    director().runWithScene(eng::Scene::create("elsewhere"));
    const long start = director().frame();
    Autoplayer bot(director(), c.endWhenPlayed);
    EXPECT_EQ(eng::runHeadless(director(), &bot, start + kFiveMinutes + 100), 1) << c.endWhenPlayed;
    EXPECT_EQ(director().frame() - start, c.framesRun) << "a window plays on without the bot";
    EXPECT_FALSE(bot.playing());
    EXPECT_NE(bot.error().find("five minutes"), std::string::npos) << bot.error();
  }
  EXPECT_TRUE(touches().empty());
}

// A start button whose presses never arrive is pressed again and again, and then given up on.
TEST_F(AutoplayerTest, AButtonThatNeverAnswersIsGivenUpOnAfterFiveMinutes) {
  constexpr long kFiveMinutes = 5 * 60 * 60;
  startTitle();
  Autoplayer bot(director(), true);
  while (bot.beforeFrame() && director().frame() < 2 * kFiveMinutes) {
    director().touches().dropQueued();
    director().stepFrame();
  }
  EXPECT_EQ(bot.status(), 1);
  EXPECT_NE(bot.error().find("five minutes"), std::string::npos) << bot.error();
  EXPECT_GT(director().frame(), kFiveMinutes);
  EXPECT_LT(director().frame(), kFiveMinutes + 600) << "from the moment the start button came up";
  EXPECT_GT(touches().size(), 100u) << "pressed again and again";
}

// Told of the player between the bot's press and its lift, the bot lifts at once and touches nothing more.
TEST_F(AutoplayerTest, ThePlayerTakingOverLiftsTheBotsFingerAndStopsIt) {
  startTitle();
  Autoplayer bot(director(), true);
  while (touches().empty() && director().frame() < 600) {
    ASSERT_TRUE(bot.beforeFrame());
    director().stepFrame();
  }
  ASSERT_EQ(touches().size(), 1u) << "the bot pressed the start button";
  const Queued press = touches()[0];
  EXPECT_EQ(press.phase, eng::TouchPhase::Began);
  bot.playerInput();
  ASSERT_EQ(touches().size(), 2u);
  EXPECT_EQ(touches()[1].phase, eng::TouchPhase::Ended);
  EXPECT_EQ(touches()[1].id, press.id);
  EXPECT_EQ(touches()[1].at.x, press.at.x);
  EXPECT_EQ(touches()[1].at.y, press.at.y);
  EXPECT_EQ(eng::runHeadless(director(), &bot, director().frame() + 600), 0);
  EXPECT_EQ(touches().size(), 2u);
  EXPECT_FALSE(bot.playing());
}

// The mission the bot picks is the first open one not yet won (no badge on it); with every one won, mission 1.
TEST_F(AutoplayerTest, TheBotChoosesTheNextMissionToWin) {
  struct Case {
    const char* name;
    std::vector<int> won;
    const char* chosen;
  };
  const Case cases[] = {
      {"a fresh installation", {}, "1"},
      {"two won", {1, 2}, "3"},
      {"five won", {1, 2, 3, 4, 5}, "6"},
      {"all won", {1, 2, 3, 4, 5, 6}, "1"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    eng::SettingsStore& store = director().settings();
    for (int m : c.won) {
      if (m < 6) store.setString("mission0" + std::to_string(m) + "complete", "1");
      store.setString("mission0" + std::to_string(m) + "onemissrate", "1");
    }
    startTitle();
    Autoplayer bot(director(), true);
    for (int i = 0; i < 900 && store.getString("missionselect", "").empty(); ++i) {
      bot.beforeFrame();
      director().stepFrame();
    }
    EXPECT_EQ(store.getString("missionselect", ""), c.chosen) << c.name;
  }
}

GameStartScene* battleOf(eng::Scene* scene) { return eng::layerOf<GameStartScene>(scene); }

// The title is let go as the battle comes up, bot or not: a scene the bot still held would keep its pictures
// through the battle's decode.
TEST_F(AutoplayerTest, TheBotHoldsNoSceneThatWasReplaced) {
  startTitle();
  eng::Ref<eng::Scene> title = director().runningScene();
  Autoplayer bot(director(), true);
  while (director().runningScene() == title.get() && director().frame() < 3000) {
    bot.beforeFrame();
    director().stepFrame();
  }
  ASSERT_TRUE(battleOf(director().runningScene())) << "the bot started a battle";
  EXPECT_EQ(title->referenceCount(), 1) << "only the test holds the title";
}

// A finger that is not the bot's drags the hero out of cover whenever it is back in, until it falls; then
// the bot, at the game-over board, presses retry and the mission starts again.
TEST_F(AutoplayerTest, AtTheGameOverBoardTheBotRetriesTheMission) {
  director().settings().setInt("Help", 1);
  director().settings().setString("missionselect", "1");
  eng::Ref<eng::Scene> lost = GameStartScene::createScene();  // held: it outlives its replacement
  director().runWithScene(lost);
  GameStartScene* battle = battleOf(lost.get());
  ASSERT_TRUE(battle);
  while (battle->state().heroHealth > 0 && director().frame() < 30000) {
    if (battle->state().battleStarted == 1 && battle->hero() && battle->hero()->state() == HeroState::Cover) {
      director().touches().queue(eng::TouchPhase::Began, 3, {400, 500});
      director().touches().queue(eng::TouchPhase::Ended, 3, {400, 1100});  // in the top band: no cover
    }
    director().stepFrame();
  }
  ASSERT_LE(battle->state().heroHealth, 0) << "the hero never fell";
  while (!screen_view::shown(*lost, "retryButton") && director().frame() < 40000) director().stepFrame();
  ASSERT_TRUE(screen_view::shown(*lost, "retryButton"));

  const eng::Rect retry = screen_view::worldBox(*screen_view::shown(*lost, "retryButton"));
  Autoplayer bot(director(), true);
  const size_t before = touches().size();
  for (int i = 0; i < 600 && director().runningScene() == lost.get(); ++i) {
    ASSERT_TRUE(bot.beforeFrame());
    director().stepFrame();
  }
  ASSERT_NE(director().runningScene(), lost.get()) << "a new attempt";
  GameStartScene* again = battleOf(director().runningScene());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->state().missionIndex, 0);
  EXPECT_EQ(again->state().heroHealth, 100);
  ASSERT_GE(touches().size(), before + 2);
  EXPECT_TRUE(retry.containsPoint(touches()[before].at)) << "the press was on the retry button";
  EXPECT_EQ(bot.status(), 0);
}

// Once the fight runs, the bot looks and plays, and the battle answers, without taking memory, frame after
// frame: through kills of every kind of the mission, the hostage's and the first of each sound included.
TEST_F(AutoplayerTest, PlayingABattleTakesNoMemoryFrameByFrame) {
  director().setInputObserver(nullptr);  // the log keeps every touch
  director().settings().setInt("Help", 1);
  director().settings().setString("missionselect", "1");
  director().runWithScene(GameStartScene::createScene());
  GameStartScene* battle = battleOf(director().runningScene());
  ASSERT_TRUE(battle);
  Autoplayer bot(director(), true);
  long botTook = 0, frameTook = 0;
  auto play = [&](int frames) {
    for (int i = 0; i < frames && (battle->state().battleStarted == 0 || battle->state().enemiesLeft > 0); ++i) {
      const long before = allocationCount();
      bot.beforeFrame();
      const long between = allocationCount();
      director().stepFrame();
      botTook += between - before;
      frameTook += allocationCount() - between;
    }
  };
  play(1500);
  ASSERT_EQ(battle->state().battleStarted, 1);
  const int left = battle->state().enemiesLeft;
  botTook = frameTook = 0;
  play(4500);
  EXPECT_EQ(botTook, 0);
  EXPECT_EQ(frameTook, 0);
  EXPECT_LT(battle->state().enemiesLeft, left / 2) << "the bot fought meanwhile";
}

// Mission 6 won, its ending closed: back on the title the whole game has been played. Headless the run ends
// there; the attract mode starts again from mission 1.
TEST_F(AutoplayerTest, TheLastEndingLeadsToTheTitleWhereTheRunEndsOrPlaysOn) {
  for (const bool endWhenPlayed : {true, false}) {
    TearDown();
    SetUp();
    eng::SettingsStore& store = director().settings();
    store.setInt("Help", 1);
    for (int m = 1; m <= 5; ++m) {
      store.setString("mission0" + std::to_string(m) + "complete", "1");
      store.setString("mission0" + std::to_string(m) + "nomissrate", "1");
    }
    store.setString("missionselect", "6");
    director().runWithScene(GameStartScene::createScene());
    Autoplayer bot(director(), endWhenPlayed);
    bool going = true;
    while (going && director().frame() < 20000 && !(bot.gamePlayed() && store.getString("missionselect", "") == "1")) {
      going = bot.beforeFrame();
      director().stepFrame();
    }
    EXPECT_TRUE(bot.gamePlayed()) << endWhenPlayed;
    EXPECT_EQ(bot.status(), 0) << bot.error();
    EXPECT_EQ(director().runningScene()->name(), "title") << endWhenPlayed;
    EXPECT_EQ(store.getString("mission06nomissrate", ""), "1") << "mission 6 was won";
    EXPECT_EQ(going, !endWhenPlayed);
    EXPECT_EQ(store.getString("missionselect", ""), endWhenPlayed ? "6" : "1") << "the attract mode plays on";
  }
}

SDL_Window* window() {
  for (Uint32 id = 1; id < 10000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// A click of the player's own at a given frame.
class ClickAt : public eng::FrameFeed {
public:
  ClickAt(const eng::Director& director, long frame) : director_(director), frame_(frame) {}
  bool beforeFrame() override {
    if (director_.frame() != frame_) return true;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button = {type, SDL_GetTicks(), SDL_GetWindowID(window()), 0, SDL_BUTTON_LEFT, 0, 1, 0, 4, 4};
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
    return true;
  }

private:
  const eng::Director& director_;
  long frame_;
};

// The attract mode: the bot would press start within two seconds; a click in the window before that leaves
// the title to the player.
TEST_F(AutoplayerTest, AClickInTheWindowHandsTheGameBackToThePlayer) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  startTitle();
  Autoplayer bot(director(), false);
  ClickAt click(director(), 10);
  eng::FeedList feeds{&click, &bot};
  eng::WindowOptions options;
  options.scale = 0.25f;
  options.frames = 150;
  options.renderer = eng::RendererChoice::Software;
  options.feed = &feeds;
  std::string error;
  ASSERT_EQ(eng::runWindowLoop(director(), options, error), 0) << error;
  EXPECT_FALSE(bot.playing());
  ASSERT_EQ(touches().size(), 2u) << "the player's click only";
  for (const Queued& t : touches()) {
    EXPECT_EQ(t.at.x, 16) << "the corner, in design units";
    EXPECT_GE(t.frame, 10);
  }

  // Left alone for the same frames, the bot opens the mission select.
  TearDown();
  SetUp();
  startTitle();
  Autoplayer alone(director(), false);
  eng::runHeadless(director(), &alone, 150);
  EXPECT_TRUE(alone.playing());
  EXPECT_FALSE(touches().empty()) << "the bot pressed start";
}

}  // namespace
