// How a battle ends and is left: the records of a win, its boards, the buttons of every board with their
// gates, the timings of each way out, and the hero roster.
#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/locked_hero_nudge.h"
#include "battle_fixture.h"
#include "engine/audio/sound_engine.h"
#include "title/game_home_scene.h"

using eng::TouchPhase;

namespace {

constexpr int kBeginGame = 222;   // frames from creation, help already seen
constexpr int kNextLevel = 120;   // the victory pose, after the clear banner
constexpr int kNextPhrase = 168;  // the success board, after the victory pose
constexpr int kHeroRelease = 60;
constexpr int kSwitch = 120;

class BattleOutcomeTest : public BattleTest {
protected:
  // Mission `mission` fought by hero kind 6, whose light losses leave room for five misses.
  GameStartScene& battle(int mission, const std::string& hero = "6") {
    director().settings().setInt("Help", 1);
    director().settings().setString("heronumber", hero);
    GameStartScene& b = start(mission);
    frames(kBeginGame);
    EXPECT_EQ(b.state().battleStarted, 1);
    return b;
  }
  // A cannon burst on the hero out of cover: one miss.
  nlohmann::json dumped() const {
    nlohmann::json out;
    layer_->dumpState(out);
    return out;
  }
  void miss(GameStartScene& b) {
    for (int i = 0; i < 30 && b.hero()->state() != HeroState::Cover; ++i) frames(1);
    touch(TouchPhase::Began, 400, 500);
    for (int i = 0; i < 20 && b.hero()->state() != HeroState::Shoot; ++i) frames(1);
    ASSERT_EQ(b.hero()->state(), HeroState::Shoot);
    const int before = b.state().missTally;
    b.NPCAddBullet(EnemyKind::ShortSweeper, 0, 0, 2, b.hero()->positionX(), 140);
    const eng::Ref<GameObjBullet> shot = b.enemyShots().back();
    for (int i = 0; i < 60 && b.state().missTally == before; ++i) frames(1);
    touch(TouchPhase::Ended, 400, 500);
    ASSERT_EQ(b.state().missTally, before - 1);
  }
  // Every enemy but the first counts as down; the first one's removal wins the mission.
  void win(GameStartScene& b) {
    for (size_t i = 1; i < b.enemies().size(); ++i) b.enemies()[i]->setAlive(0);
    b.RemoveEnemy(0, -1);
  }
  // The hero falls to cannon bursts; the game-over board comes two seconds later.
  void fall(GameStartScene& b) {
    for (int i = 0; i < 30 && b.state().missionLive == 1; ++i) {
      for (int f = 0; f < 30 && b.hero()->state() != HeroState::Cover && b.state().missionLive == 1; ++f) frames(1);
      touch(TouchPhase::Began, 400, 500);
      for (int f = 0; f < 20 && b.hero()->state() != HeroState::Shoot; ++f) frames(1);
      b.NPCAddBullet(EnemyKind::ShortSweeper, 0, 0, 2, b.hero()->positionX(), 140);
      for (int f = 0; f < 40 && b.enemyShots().size() > 0 && b.state().missionLive == 1; ++f) frames(1);
      touch(TouchPhase::Ended, 400, 500);
    }
    ASSERT_EQ(b.state().missionLive, 0);
  }
  void lose(GameStartScene& b) {
    fall(b);
    frames(121);
    ASSERT_TRUE(named("retryButton")->isVisible());
  }
  std::string setting(const std::string& key) { return director().settings().getString(key, "absent"); }
  bool loaded(const std::string& sound) {
    const nlohmann::json state = director().sound().state(false);
    for (const auto& path : state["loaded"])
      if (path.get<std::string>().ends_with("/" + sound)) return true;
    return false;
  }
  eng::Scene* scene() { return director().runningScene(); }
  GameStartScene* runningBattle() { return eng::layerOf<GameStartScene>(scene()); }
};

// Each rank of a win: its bonus, its records (stored the moment the last enemy falls), its board.
TEST_F(BattleOutcomeTest, EachRankOfAWinStoresItsRecordsAtOnceAndShowsItsBoard) {
  struct Case {
    int mission, misses, storedBest, bonus;
    const char* rankKey;
    const char* board;  // the node that shows the rank, and its movement
    const char* movement;
  };
  const std::vector<Case> cases = {
      {3, 0, 0, 50, "mission03nomissrate", "startBoard", "ui_game_end_nomissbonus03"},
      {3, 1, 0, 30, "mission03onemissrate", "rateBoard", "ui_game_succeedboard_onemissrate"},
      {3, 2, 0, 20, "mission03twomissrate", "rateBoard", "ui_game_succeedboard_twomissrate"},
      {3, 3, 0, 10, "mission03threemissrate", "rateBoard", "ui_game_succeedboard_threemissrate"},
      {3, 5, 0, 0, "mission03manymissrate", "rateBoard", "ui_game_succeedboard_manymissrate"},
      {1, 0, 9999, 50, "mission01nomissrate", "startBoard", "ui_game_end_nomissbonus01"},
      {6, 2, 0, 100, "mission06twomissrate", "startBoard", "ui_game_perfectendboard01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.mission) + ", " + std::to_string(c.misses) + " misses");
    restart();
    const std::string best = "BestScore0" + std::to_string(c.mission);
    if (c.storedBest) director().settings().setInt(best, c.storedBest);
    GameStartScene& b = battle(c.mission);
    for (int i = 0; i < c.misses; ++i) miss(b);
    const int score = b.state().missionScore;
    director().sound().state(true);
    win(b);
    EXPECT_EQ(named("statusBanner")->currentMovementName(), c.misses ? "clear" : "clear_perfect");
    EXPECT_EQ(setting(c.rankKey), "1");
    const std::string complete = "mission0" + std::to_string(c.mission) + "complete";
    EXPECT_EQ(setting(complete), c.mission < 6 ? "1" : "absent");
    EXPECT_EQ(director().settings().getInt(best, 0), std::max(c.storedBest, score + c.bonus));
    EXPECT_EQ(setting("mission0" + std::to_string(c.mission + 1) + "complete"), "absent");

    frames(kNextLevel);
    EXPECT_EQ(b.hero()->state(), HeroState::Victory) << "the victory pose";
    const int killed = b.state().enemiesKilled;
    frames(kNextPhrase - 1);
    EXPECT_EQ(named("nextButton"), nullptr) << "the board comes 4.8 s after the win";
    frames(1);
    EXPECT_EQ(b.state().missionScore, score + c.bonus);
    EXPECT_EQ(b.state().finalScore, score + c.bonus);
    EXPECT_EQ(b.state().enemiesKilled, killed) << "the kills stay counted";
    EXPECT_EQ(b.state().enemiesLeft, 50 - killed);
    const nlohmann::json shown = dumped()["endScores"];
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", score + c.bonus);
    EXPECT_EQ(shown["score"], digits);
    std::snprintf(digits, sizeof digits, "%04d", std::max(c.storedBest, score + c.bonus));
    EXPECT_EQ(shown["best"], digits);
    EXPECT_EQ(shown["newBest"], score + c.bonus > c.storedBest);
    EXPECT_EQ(named("endNewBest")->isVisible(), score + c.bonus > c.storedBest);
    EXPECT_TRUE(named(c.board)->isVisible());
    EXPECT_EQ(named(c.board)->currentMovementName(), c.movement);
    EXPECT_TRUE(named("nextButton")->isVisible());
    EXPECT_EQ(named("successBackButton")->isVisible(), c.mission < 6);
    EXPECT_EQ(named("successBoard")->isVisible(), c.mission < 6 && c.misses > 0);
    EXPECT_EQ(b.state().successShown, c.mission < 6 ? 1 : 0);
    EXPECT_EQ(b.state().dragEnabled, 0);
    const auto sounds = playedSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "gamepass.wav"), 1);
  }
}

// Between the win and its board a tap leaves the hero as it is, and the pause button stays shut.
TEST_F(BattleOutcomeTest, AfterTheWinNoTapMovesTheHeroOrPauses) {
  GameStartScene& b = battle(1);
  win(b);
  frames(kNextLevel + 10);
  const float x = b.hero()->positionX();
  touch(TouchPhase::Began, 100, 500);
  EXPECT_NE(b.hero()->state(), HeroState::LeaveCover) << "out of cover";
  touch(TouchPhase::Ended, 100, 500);
  EXPECT_EQ(b.hero()->positionX(), x);
  tapNode(named("pauseButton"));
  EXPECT_EQ(b.state().paused, 0);
}

// A penalty on the 50th kill ends that frame's update before the enemies-left refresh; a tap on pause in the
// very next frame must still find the mission won, so no restart can throw the win away. Mission 1's hostage,
// shot while it asks not to be, is the last of the fifty here.
TEST_F(BattleOutcomeTest, APenaltyOnTheLastKillLeavesThePauseButtonShut) {
  GameStartScene& b = battle(1, "1");
  constexpr size_t kHostage = 44;
  director().scriptHook("defeated", static_cast<int>(kHostage));
  GameObjEnemy& hostage = *b.enemies()[kHostage];
  ASSERT_EQ(hostage.kind(), EnemyKind::Hostage);
  auto shoot = [&](GameObjEnemy& enemy) {
    enemy.setHitPoints(1);
    b.PCAddBullet(1, 0, 0, 101, 0, 0);
    b.heroShots().back()->setPosition(enemy.position() + eng::Vec2{0, 100});
    frames(1);
  };
  auto othersLeft = [&] {
    return std::any_of(b.enemies().begin() + kHostage + 1, b.enemies().end(), [](const auto& e) { return e->alive(); });
  };
  for (int i = 0; i < 3000 && (othersLeft() || !(hostage.onField() && hostage.exposed() && hostage.choice() == 0));
       ++i) {
    frames(1);
    for (size_t k = kHostage + 1; k < b.enemies().size(); ++k) {
      GameObjEnemy& e = *b.enemies()[k];
      if (e.alive() && e.onField() && e.exposed()) shoot(e);
    }
  }
  ASSERT_FALSE(othersLeft());
  ASSERT_EQ(b.state().enemiesKilled, 49);
  ASSERT_TRUE(hostage.onField() && hostage.exposed() && hostage.choice() == 0);
  const int missesBefore = b.state().missTally;
  shoot(hostage);
  ASSERT_EQ(b.state().enemiesKilled, 50);
  ASSERT_EQ(b.state().missTally, missesBefore - 1) << "the kill cost a penalty";
  ASSERT_EQ(b.state().enemiesLeft, 1) << "the refresh comes a frame later";
  const eng::Rect box = named("pauseButton")->boundingBox();
  touch(TouchPhase::Began, box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_EQ(b.state().paused, 0);
  EXPECT_FALSE(director().isPaused());
}

// Every way out: the overlay at once, the field gone, the hero's sounds released a second later and the new
// scene a second after that.
TEST_F(BattleOutcomeTest, EveryWayOutShowsTheOverlayAtOnceReleasesTheHeroAtOneSecondAndSwitchesAtTwo) {
  enum class Board { Pause, GameOver, Success };
  struct Case {
    const char* what;
    Board board;
    const char* button;
    const char* scene;
    std::string missionSelect;
  };
  const std::vector<Case> cases = {
      {"pause restart", Board::Pause, "pauseRestartButton", "battle", "2"},
      {"pause back", Board::Pause, "pauseBackButton", "title", "2"},
      {"game-over retry", Board::GameOver, "retryButton", "battle", "2"},
      {"game-over back", Board::GameOver, "gameOverBackButton", "title", "2"},
      {"success next", Board::Success, "nextButton", "battle", "3"},
      {"success back", Board::Success, "successBackButton", "title", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    GameStartScene& b = battle(2);
    if (c.board == Board::Pause) tapNode(named("pauseButton"));
    if (c.board == Board::GameOver) lose(b);
    if (c.board == Board::Success) {
      win(b);
      frames(kNextLevel + kNextPhrase);
    }
    ASSERT_NE(named(c.button), nullptr);
    const eng::Rect box = named(c.button)->boundingBox();
    touch(TouchPhase::Began, box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_NE(named("loadingOverlay"), nullptr);
    EXPECT_TRUE(named("loadingOverlay")->isVisible());
    EXPECT_EQ(b.levelRoot(), nullptr);
    EXPECT_EQ(named("levelRoot"), nullptr);
    EXPECT_EQ(b.state().fightActive, 0);
    EXPECT_EQ(b.state().touchLocked, 1);
    EXPECT_EQ(b.state().paused, 0);
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(b.enemies().empty());
    EXPECT_TRUE(b.spawnSlots().empty());
    EXPECT_TRUE(b.enemyShots().empty());
    EXPECT_EQ(setting("missionselect"), c.missionSelect);
    director().keyPressed(eng::Key::Back);
    EXPECT_EQ(b.state().paused, 0) << "no pause while leaving";
    ASSERT_NE(b.hero(), nullptr) << "the detached hero stays readable";
    EXPECT_EQ(b.hero()->parent(), nullptr);

    frames(kHeroRelease - 1);
    EXPECT_TRUE(loaded("pc06run.wav"));
    frames(1);
    EXPECT_FALSE(loaded("pc06run.wav")) << "the hero's sounds go at 1.0 s";
    EXPECT_TRUE(loaded("npc01fire.wav")) << "the battle's stay";
    frames(kSwitch - kHeroRelease - 1);
    EXPECT_EQ(scene()->name(), "battle") << "still the old scene";
    EXPECT_EQ(runningBattle(), &b);
    frames(1);
    ASSERT_EQ(scene()->name(), c.scene);
    if (GameStartScene* next = runningBattle()) {
      EXPECT_NE(next, &b);
      EXPECT_EQ(next->state().missionIndex + 1, std::stoi(c.missionSelect));
    }
    frames(90);  // the release armed for 3.0 s went with the old scene
  }
}

// Back from the success board: the title's mission select opens the next mission and shows the rank won.
TEST_F(BattleOutcomeTest, BackFromAWinLeadsToATitleThatShowsIt) {
  battle(1);
  win(*layer_);
  frames(kNextLevel + kNextPhrase);
  tapNode(named("successBackButton"));
  frames(kSwitch);
  ASSERT_EQ(scene()->name(), "title");
  auto* title = eng::layerOf<GameHomeScene>(scene());
  ASSERT_NE(title, nullptr);
  for (int i = 0; i < 120 && title->introStage() != 3; ++i) frames(1);
  ASSERT_EQ(title->introStage(), 3);
  touch(TouchPhase::Began, 320, 10);  // the start button
  touch(TouchPhase::Ended, 320, 10);
  frames(40);
  nlohmann::json dumped;
  title->dumpState(dumped);
  EXPECT_EQ(dumped["missionLocked"][1], 0) << "mission 2 is open";
  EXPECT_EQ(dumped["missionLocked"][2], 1);
  EXPECT_EQ(dumped["badges"], nlohmann::json::parse(R"([{"mission": 1, "rank": "nomissrate"}])"));
  EXPECT_EQ(setting("heronumber"), "0") << "the title forgets the roster's choice";
}

// A hero standing on the battle layer itself stops where it stands once a leave begins, from every board: it
// fires nothing more and its gun is not heard under the loading overlay.
TEST_F(BattleOutcomeTest, AHeroOnTheLayerStopsFiringWhenTheLeaveBegins) {
  struct Case {
    const char* what;
    int mission;
    const char* heroNumber;
    const char* button;
    const char* gunfire;
  };
  const std::vector<Case> cases = {
      {"mission 5, hero 3, pause restart", 5, "3", "pauseRestartButton", "pc03gunfire.wav"},
      {"mission 6, hero 2, pause back", 6, "2", "pauseBackButton", "pc02gunfire.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    GameStartScene& b = battle(c.mission, c.heroNumber);
    ASSERT_EQ(b.hero()->parent(), static_cast<eng::Node*>(&b));
    touch(TouchPhase::Began, 300, 500);
    for (int i = 0; i < 20 && b.hero()->state() != HeroState::Shoot; ++i) frames(1);
    ASSERT_EQ(b.hero()->state(), HeroState::Shoot);
    frames(10);
    const auto firing = takePlayed();
    ASSERT_NE(std::find(firing.begin(), firing.end(), c.gunfire), firing.end()) << "it was firing";
    tapNode(named("pauseButton"));
    tapNode(named(c.button));
    EXPECT_EQ(b.hero()->parent(), nullptr) << "stopped at once";
    takePlayed();
    frames(kHeroRelease);
    const auto after = takePlayed();
    EXPECT_EQ(std::count(after.begin(), after.end(), c.gunfire), 0) << "nothing heard under the overlay";
    EXPECT_TRUE(b.heroShots().empty());
  }
}

// After the sixth mission next leads to the closing board in the same scene, and only its back leads on.
TEST_F(BattleOutcomeTest, TheLastMissionsNextShowsTheEndingBoardAndItsBackLeadsToTheTitle) {
  GameStartScene& b = battle(6, "2");  // hero 2 stands on the battle layer itself in mission 6
  ASSERT_EQ(b.hero()->parent(), static_cast<eng::Node*>(&b));
  win(b);
  frames(kNextLevel + kNextPhrase);
  tapNode(named("nextButton"));
  EXPECT_TRUE(named("loadingOverlay")->isVisible());
  EXPECT_EQ(b.state().missionIndex, 5) << "stays in range";
  EXPECT_EQ(b.hero()->parent(), nullptr) << "the hero stops";
  EXPECT_EQ(b.levelRoot(), nullptr);
  frames(60);
  EXPECT_EQ(named("loadingOverlay"), nullptr);
  EXPECT_EQ(b.state().endingShown, 1);
  EXPECT_EQ(named("startBoard")->currentMovementName(), "ui_game_perfectendboard02");
  EXPECT_TRUE(named("successBackButton")->isVisible());
  EXPECT_FALSE(named("pauseButton")->isVisible());
  frames(180);
  EXPECT_EQ(scene()->name(), "battle") << "no switch of its own";
  tapNode(named("successBackButton"));
  frames(kSwitch);
  EXPECT_EQ(scene()->name(), "title");
}

// Next and back under one finger: one way out only.
TEST_F(BattleOutcomeTest, OneTapOnOverlappingNextAndBackLeavesOnce) {
  GameStartScene& b = battle(1);
  win(b);
  frames(kNextLevel + kNextPhrase);
  named("successBackButton")->setPosition(named("nextButton")->position());
  tapNode(named("nextButton"));
  EXPECT_EQ(setting("missionselect"), "2");
  frames(kSwitch);
  ASSERT_EQ(scene()->name(), "battle");
  EXPECT_EQ(runningBattle()->state().missionIndex, 1);
  frames(kSwitch);
  EXPECT_EQ(scene()->name(), "battle") << "no second switch";
}

// Pause: Escape opens it, the play button closes it; four misses keep the banner down.
TEST_F(BattleOutcomeTest, EscapeIsThePauseButtonAndClosingKeepsAFallenBannerDown) {
  GameStartScene& b = battle(1);
  for (int i = 0; i < 4; ++i) miss(b);
  frames(2);
  EXPECT_FALSE(named("statusBanner")->isVisible()) << "four misses";
  director().keyPressed(eng::Key::Back);
  EXPECT_EQ(b.state().paused, 1);
  EXPECT_TRUE(director().isPaused());
  EXPECT_TRUE(named("pauseBoard")->isVisible());
  tapNode(named("pausePlayButton"));
  EXPECT_EQ(b.state().paused, 0);
  EXPECT_FALSE(director().isPaused());
  EXPECT_FALSE(named("pauseBoard")->isVisible());
  EXPECT_FALSE(named("statusBanner")->isVisible());
  EXPECT_FALSE(named("heroButton1")->isVisible());
}

// The end boards' buttons answer only once their board is up, though their nodes take touches hidden.
TEST_F(BattleOutcomeTest, TheGameOverButtonsWaitForTheirBoard) {
  GameStartScene& b = battle(1);
  fall(b);
  ASSERT_FALSE(named("retryButton")->isVisible()) << "the shade is still falling";
  tapNode(named("retryButton"));
  tapNode(named("gameOverBackButton"));
  EXPECT_EQ(named("loadingOverlay"), nullptr);
  EXPECT_EQ(b.state().touchLocked, 0);
}

// A pause while the hero shoots holds everything where it is; closing it lets the fight go on.
TEST_F(BattleOutcomeTest, APauseWhileTheHeroShootsHoldsTheFight) {
  GameStartScene& b = battle(1);
  touch(TouchPhase::Began, 300, 500);
  for (int i = 0; i < 20 && b.hero()->state() != HeroState::Shoot; ++i) frames(1);
  ASSERT_EQ(b.hero()->state(), HeroState::Shoot);
  tapNode(named("pauseButton"));
  ASSERT_EQ(b.state().paused, 1);
  const size_t shots = b.heroShots().size();
  const int spawned = b.state().spawnedCount;
  frames(200);
  EXPECT_EQ(b.hero()->state(), HeroState::Shoot);
  EXPECT_EQ(b.heroShots().size(), shots);
  EXPECT_EQ(b.state().spawnedCount, spawned);
  touch(TouchPhase::Began, 300, 500);
  EXPECT_EQ(b.hero()->state(), HeroState::Shoot) << "no combat while paused";
  tapNode(named("pausePlayButton"));
  frames(80);
  EXPECT_GT(b.state().spawnedCount, spawned);
  EXPECT_EQ(b.state().missionLive, 1);
}

// The roster: kinds unlocked by the missions won, the swap in place, the choice kept for the next battle.
TEST_F(BattleOutcomeTest, TheRosterSwapsAnUnlockedHeroInPlaceAndKeepsTheChoice) {
  director().settings().setString("mission01complete", "1");
  director().settings().setString("mission02complete", "1");
  director().settings().setString("mission03complete", "true");
  GameStartScene& b = battle(1, "0");
  ASSERT_EQ(b.hero()->heroKind(), 1);
  eng::Ref<GameObjHero> old(b.hero());
  b.hero()->setPositionX(123.7f);
  tapNode(named("pauseButton"));
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    const bool free = k <= 3;
    EXPECT_EQ(named("heroButton" + std::to_string(k))->isVisible(), free);
    if (k > 1) {
      EXPECT_EQ(named("heroLocked" + std::to_string(k))->isVisible(), !free);
    }
    EXPECT_EQ(named("heroChosenMarker" + std::to_string(k))->isVisible(), k == 1) << "the hero now fighting";
  }
  EXPECT_EQ(b.state().heroChosen, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  tapNode(named("heroButton1"));
  EXPECT_EQ(b.hero(), old.get()) << "choosing the hero now fighting does nothing";
  EXPECT_EQ(setting("heronumber"), "0");
  tapNode(named("heroLocked4"));
  EXPECT_EQ(b.hero(), old.get()) << "a locked kind does not answer";

  director().sound().state(true);
  tapNode(named("heroButton3"));
  ASSERT_NE(b.hero(), old.get());
  EXPECT_EQ(old->parent(), nullptr);
  EXPECT_EQ(b.hero()->heroKind(), 3);
  EXPECT_EQ(b.hero()->positionX(), 123);
  EXPECT_EQ(b.hero()->positionY(), 0);
  EXPECT_EQ(b.hero()->parent(), b.levelRoot());
  EXPECT_EQ(b.hero()->state(), HeroState::Cover);
  EXPECT_EQ(setting("heronumber"), "3");
  EXPECT_TRUE(named("heroChosenMarker3")->isVisible());
  eng::Node* chosen = b.hero();
  tapNode(named("heroButton3"));
  EXPECT_EQ(b.hero(), chosen) << "the chosen kind again does nothing";
  const auto sounds = playedSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "pc03gunfire.wav"), 1);

  tapNode(named("pausePlayButton"));
  frames(30);
  EXPECT_EQ(b.state().battleStarted, 1);
  EXPECT_EQ(b.state().missionLive, 1);
  touch(TouchPhase::Began, 300, 500);
  EXPECT_EQ(b.hero()->state(), HeroState::LeaveCover) << "the new hero fights on";

  start(1);
  frames(kBeginGame);
  EXPECT_EQ(layer_->hero()->heroKind(), 3) << "the next battle keeps the choice";
  EXPECT_EQ(layer_->state().heroChosen[2], 1);
}

// A locked hero answers with a shake, a refusal and the mission that unlocks it, while the game stands paused.
TEST_F(BattleOutcomeTest, ALockedHeroShakesRefusesAndNamesTheMissionThatUnlocksIt) {
  director().settings().setString("mission01complete", "1");
  GameStartScene& b = battle(1, "0");
  eng::Ref<GameObjHero> hero(b.hero());
  tapNode(named("pauseButton"));
  eng::Node* locked = named("heroLocked4");
  const float x = locked->positionX();
  EXPECT_FALSE(named("heroUnlockHint4")->isVisible());
  director().sound().state(true);
  tapNode(locked);
  EXPECT_TRUE(named("heroUnlockHint4")->isVisible());
  EXPECT_EQ(playedSounds(), std::vector<std::string>{"refused.wav"});
  EXPECT_EQ(b.hero(), hero.get());
  float widest = 0;
  for (int f = 0; f < LockedHeroNudge::kShakeFrames; ++f) {
    frames(1);
    widest = std::max(widest, std::abs(locked->positionX() - x));
  }
  EXPECT_GT(widest, 4) << "the paused game still shows the shake";
  EXPECT_EQ(locked->positionX(), x);
  frames(LockedHeroNudge::kHintFrames - LockedHeroNudge::kShakeFrames - 5);
  EXPECT_TRUE(named("heroUnlockHint4")->isVisible()) << "up long enough to read";
  frames(10);
  EXPECT_FALSE(named("heroUnlockHint4")->isVisible());

  const float x6 = named("heroLocked6")->positionX();
  tapNode(named("heroLocked6"));
  frames(3);
  tapNode(named("heroLocked5"));  // one hint at a time, the first disc back in place
  EXPECT_FALSE(named("heroUnlockHint6")->isVisible());
  EXPECT_EQ(named("heroLocked6")->positionX(), x6);
  tapNode(named("pausePlayButton"));
  EXPECT_FALSE(named("heroUnlockHint5")->isVisible()) << "gone with the board";
  EXPECT_EQ(b.state().heroChosen, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

}  // namespace

// Each way through a battle passes its phases in order, and at every frame the lock flags are the ones its
// phase set: none changes on its own but the pause button's gate a fallen hero's last enemy closes.
TEST_F(BattleOutcomeTest, EveryWayThroughABattleSetsItsLockFlagsOnlyByItsPhases) {
  using P = battle_phases::Phase;
  std::vector<P> seen;
  auto check = [&] {
    const GameStartScene& b = *layer_;
    if (seen.empty() || seen.back() != b.phase()) seen.push_back(b.phase());
    const battle_phases::Row& row = battle_phases::row(b.phase());
    const BattleState& s = b.state();
    const struct {
      const char* name;
      battle_phases::Flag set;
      int value;
    } flags[] = {{"touchLocked", row.touchLocked, s.touchLocked},
                 {"moveLocked", row.moveLocked, s.moveLocked},
                 {"controlEnabled", row.controlEnabled, s.controlEnabled},
                 {"dragEnabled", row.dragEnabled, s.dragEnabled},
                 {"fightActive", row.fightActive, s.fightActive},
                 {"missionLive", row.missionLive, s.missionLive},
                 {"paused", row.paused, s.paused},
                 {"battleStarted", row.battleStarted, s.battleStarted},
                 {"endBoardLock", row.endBoardLock, s.endBoardLock},
                 {"successShown", row.successShown, s.successShown},
                 {"endingShown", row.endingShown, s.endingShown}};
    for (const auto& flag : flags)
      if (flag.set != battle_phases::Keep)
        ASSERT_EQ(flag.value, static_cast<int>(flag.set))
            << flag.name << " in phase " << static_cast<int>(b.phase()) << " at frame " << director().frame();
  };
  auto watch = [&](int n) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      check();
    }
  };
  auto tap = [&](const char* name) {
    tapNode(named(name));
    check();
  };
  const std::vector<P> opening = {P::Starting, P::Loading, P::Ready, P::Help, P::Fighting};
  struct Case {
    const char* what;
    int mission;
    std::function<void(GameStartScene&)> play;
    std::vector<P> then;
  };
  const std::vector<Case> cases = {
      {"pause, play on, fall, retry",
       1,
       [&](GameStartScene& b) {
         tap("pauseButton");
         tap("pausePlayButton");
         fall(b);
         check();
         watch(121);
         tap("retryButton");
       },
       {P::Paused, P::Fighting, P::Lost, P::GameOver, P::Leaving}},
      {"pause and restart",
       2,
       [&](GameStartScene&) {
         tap("pauseButton");
         tap("pauseRestartButton");
       },
       {P::Paused, P::Quitting}},
      {"win and next",
       1,
       [&](GameStartScene& b) {
         win(b);
         check();
         watch(kNextLevel + kNextPhrase);
         tap("nextButton");
       },
       {P::Won, P::Success, P::Leaving}},
      {"the last win, the closing board and back",
       6,
       [&](GameStartScene& b) {
         win(b);
         check();
         watch(kNextLevel + kNextPhrase);
         tap("nextButton");
         watch(60);
         tap("successBackButton");
       },
       {P::Won, P::LastSuccess, P::ClosingLoad, P::Closing, P::Leaving}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    seen.clear();
    director().settings().setInt("Help", 1);
    director().settings().setString("heronumber", "6");
    GameStartScene& b = start(c.mission);
    check();
    watch(kBeginGame);
    c.play(b);
    watch(kHeroRelease);  // the way out, up to the hero's release
    std::vector<P> expected = opening;
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    EXPECT_EQ(seen, expected);
  }
}
