// The battle's start-up: the chain of timers and its flags, the mission and hero it picks from the records,
// and the help board a fresh installation answers on its way to the battle.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle_fixture.h"

using eng::TouchPhase;

namespace {

// touchLocked, moveLocked, dragEnabled, controlEnabled, battleStarted, missionLive, fightActive, paused.
using Flags = std::array<int, 8>;
Flags flagsOf(const BattleState& s) {
  return {s.touchLocked,   s.moveLocked,  s.dragEnabled, s.controlEnabled,
          s.battleStarted, s.missionLive, s.fightActive, s.paused};
}

nlohmann::json dumpOf(const GameStartScene& layer) {
  nlohmann::json out;
  layer.dumpState(out);
  return out;
}

TEST_F(BattleTest, TheStartUpChainRunsOnItsTimersWithTheFlagsOfEachStep) {
  director().settings().setInt("Help", 1);
  GameStartScene& battle = start();
  EXPECT_EQ(flagsOf(battle.state()), (Flags{0, 0, 0, 1, 0, 0, 0, 0})) << "as the initialisation leaves them";
  EXPECT_EQ(battle.levelRoot(), nullptr);

  // Each step is seen in the frame its timer runs: 0.1 s is 6 frames.
  struct Step {
    const char* name;
    int frame;
    bool (*reached)(const GameStartScene&);
    Flags flags;
  };
  const std::vector<Step> steps = {
      {"GamePhraseLoading",
       6,
       [](const GameStartScene& b) { return b.levelRoot() != nullptr; },
       {1, 1, 0, 1, 0, 1, 0, 0}},
      {"CreateHero", 12, [](const GameStartScene& b) { return b.hero() != nullptr; }, {1, 1, 0, 1, 0, 1, 0, 0}},
      {"Initialization and bg2change",
       84,
       [](const GameStartScene& b) { return b.state().fightActive == 1; },
       {1, 1, 1, 1, 0, 1, 1, 0}},
      {"GameStart", 144, [](const GameStartScene& b) { return !b.spawnPoints().empty(); }, {1, 1, 1, 1, 0, 1, 1, 0}},
      {"HelpAsk", 150, [](const GameStartScene& b) { return b.state().touchLocked == 0; }, {0, 1, 1, 1, 0, 1, 1, 0}},
      {"GameContact",
       162,
       [](const GameStartScene& b) {
         const eng::Node* banner = b.childByName("statusBanner");
         return banner && banner->currentMovementName() == "contact";
       },
       {0, 1, 1, 1, 0, 1, 1, 0}},
      {"BeginGame",
       222,
       [](const GameStartScene& b) { return b.state().battleStarted == 1; },
       {0, 0, 1, 1, 1, 1, 1, 0}},
  };
  int frame = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    while (frame < step.frame - 1) {
      frames(1);
      ++frame;
    }
    EXPECT_FALSE(step.reached(battle)) << "already at frame " << frame;
    frames(1);
    ++frame;
    EXPECT_TRUE(step.reached(battle)) << "not yet at frame " << frame;
    EXPECT_EQ(flagsOf(battle.state()), step.flags);
  }
  EXPECT_EQ(battle.state().heroRunIn, 0) << "the run-in is over when Initialization runs";
  EXPECT_EQ(battle.hero()->state(), HeroState::Cover) << "behind cover once the battle begins";
}

// "missionselect" as stored, the best scores before it, and what the battle makes of them. Best scores as large
// as a record holds add up to the largest score.
TEST_F(BattleTest, TheMissionComesFromTheRecordsAndAnythingOddPlaysMissionOne) {
  struct Case {
    std::optional<std::string> selected;
    int missionIndex, carried;
    std::string scoreShown;
    bool hugeRecords = false;
  };
  const std::vector<Case> cases = {
      {"6", 5, 150, "0150"},           {"2", 1, 10, "0010"}, {"1", 0, 0, "0000"},
      {std::nullopt, 0, 0, "0000"},    {"7", 0, 0, "0000"},  {"0", 0, 0, "0000"},
      {"abc", 0, 0, "0000"},           {"", 0, 0, "0000"},   {"6", 5, INT_MAX, "9999", true},
      {"2", 1, INT_MAX, "9999", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected.value_or("(missing)") + (c.hugeRecords ? " with huge records" : ""));
    restart();
    director().settings().setInt("Help", 1);
    for (int m = 1; m <= 5; ++m)
      director().settings().setInt("BestScore0" + std::to_string(m), c.hugeRecords ? INT_MAX : 10 * m);
    if (c.selected) director().settings().setString("missionselect", *c.selected);
    GameStartScene& battle = startAsStored();
    EXPECT_EQ(battle.state().missionIndex, c.missionIndex);
    EXPECT_EQ(battle.state().carriedScore, c.carried);
    untilBattle();
    EXPECT_EQ(dumpOf(battle)["scoreDigits"], c.scoreShown);
    EXPECT_NE(battle.levelRoot()->childByTag(kLayoutMarkerTag + c.missionIndex + 1), nullptr)
        << "the layout of mission " << c.missionIndex + 1;
  }
}

// "heronumber" names the hero; two pairings stand the hero on the battle layer itself, where it still fires.
TEST_F(BattleTest, TheHeroComesFromTheRecordsAndFiresWhereverItStands) {
  struct Case {
    int mission;
    std::optional<std::string> chosen;
    int kind;
    bool onLayout;
  };
  const std::vector<Case> cases = {
      {1, "0", 1, true}, {1, "4", 4, true},  {1, "7", 1, true},  {3, std::nullopt, 3, true},
      {2, "6", 6, true}, {5, "3", 3, false}, {6, "2", 2, false}, {5, "0", 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.mission) + ", heronumber " + c.chosen.value_or("(missing)"));
    restart();
    director().settings().setInt("Help", 1);
    if (c.chosen) director().settings().setString("heronumber", *c.chosen);
    GameStartScene& battle = start(c.mission);
    untilBattle();
    GameObjHero* hero = battle.hero();
    EXPECT_EQ(hero->heroKind(), c.kind);
    EXPECT_EQ(hero->parent(), c.onLayout ? battle.levelRoot() : static_cast<eng::Node*>(&battle));

    touch(TouchPhase::Began, 400, 500);
    size_t most = 0;
    for (int i = 0; i < 40; ++i) {
      frames(1);
      most = std::max(most, battle.heroShots().size());
    }
    EXPECT_GT(most, 0u) << "the held finger fires";
    touch(TouchPhase::Ended, 400, 500);
  }
}

TEST_F(BattleTest, NoTouchActsBeforeTheHandlersAreAttached) {
  GameStartScene& battle = start();  // a fresh installation: the help board will ask
  for (int frame = 1; frame < 150; ++frame) {
    if (frame % 5 == 0) {
      director().touches().queue(TouchPhase::Began, 0, {465, 400});  // where "no" will be
      director().touches().queue(TouchPhase::Began, 1, {400, 500});
    }
    if (frame % 5 == 1) {
      director().touches().queue(TouchPhase::Ended, 0, {465, 400});
      director().touches().queue(TouchPhase::Ended, 1, {400, 500});
    }
    frames(1);
  }
  frames(10);
  EXPECT_EQ(battle.state().helpSeen, 0);
  EXPECT_TRUE(named("helpAskBoard")->isVisible());
  EXPECT_EQ(battle.hero()->state(), HeroState::Cover);
  EXPECT_TRUE(battle.heroShots().empty());
}

TEST_F(BattleTest, AFreshInstallationAnswersTheHelpBoardAndReachesTheBattle) {
  GameStartScene& battle = start();
  frames(150);
  ASSERT_NE(named("helpAskBoard"), nullptr);
  for (const char* name : {"helpAskBoard", "helpYesButton", "helpNoButton"}) EXPECT_TRUE(named(name)->isVisible());

  tapNode(named("helpYesButton"));
  EXPECT_EQ(battle.state().helpSeen, 1);
  EXPECT_EQ(director().settings().getInt("Help", 0), 1) << "the next battle skips the question";
  for (const char* name : {"helpAskBoard", "helpYesButton", "helpNoButton", "helpPage2", "helpPage3"})
    EXPECT_FALSE(named(name)->isVisible()) << name;
  for (const char* name : {"helpPage1", "helpTab1", "helpTab2", "helpTab3", "helpExitButton"})
    EXPECT_TRUE(named(name)->isVisible()) << name;
  EXPECT_EQ(battle.state().helpTabs, (std::array<int, 4>{0, 1, 1, 1}));

  tapNode(named("helpTab3"));
  EXPECT_FALSE(named("helpPage1")->isVisible());
  EXPECT_TRUE(named("helpPage3")->isVisible());
  EXPECT_EQ(battle.state().helpTabs, (std::array<int, 4>{1, 1, 0, 1}));

  tapNode(named("helpExitButton"));
  EXPECT_EQ(battle.state().helpTabs, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(named("helpPage3")->isVisible());
  EXPECT_EQ(battle.state().battleStarted, 0);
  // The exit's tap ended one frame ago: the board goes 0.1 s after it, contact 0.1 s later, the battle 1 s later.
  frames(5);
  EXPECT_EQ(named("helpAskBoard"), nullptr);
  frames(6 + 60);
  EXPECT_EQ(battle.state().battleStarted, 1);
}

TEST_F(BattleTest, AnsweringNoGoesStraightOnToTheBattle) {
  GameStartScene& battle = start();
  frames(150);
  tapNode(named("helpNoButton"));
  EXPECT_EQ(director().settings().getInt("Help", 0), 1);
  for (const char* name : {"helpAskBoard", "helpYesButton", "helpNoButton", "helpPage1"})
    EXPECT_FALSE(named(name)->isVisible()) << name;
  frames(5 + 6 + 60);
  EXPECT_EQ(named("helpAskBoard"), nullptr);
  EXPECT_EQ(battle.state().battleStarted, 1);
}

}  // namespace

namespace {

// With the help seen, the brief stays up from the level load until the contact banner takes its place.
TEST_F(BattleTest, TheBriefStaysUpUntilTheContactBannerTakesItsPlace) {
  director().settings().setInt("Help", 1);
  start(2);
  int frame = 0;
  for (; frame < 60 && !(named("startBoard") && named("startBoard")->isVisible()); ++frame) frames(1);
  ASSERT_TRUE(named("startBoard")->isVisible());
  const int shown = frame;
  for (; frame < 600 && named("startBoard"); ++frame) {
    EXPECT_TRUE(named("startBoard")->isVisible());
    EXPECT_TRUE(named("bonusBanner")->isVisible());
    EXPECT_EQ(named("statusBanner")->currentMovementName(), "mission02");
    frames(1);
  }
  ASSERT_EQ(named("startBoard"), nullptr);
  EXPECT_EQ(named("bonusBanner"), nullptr);
  EXPECT_GE(frame - shown, 120) << "two seconds at least";
  EXPECT_EQ(named("statusBanner")->currentMovementName(), "contact") << "the contact banner took its place";
}

}  // namespace
