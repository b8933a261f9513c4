// The battle through the real program: in from the title's mission select, the help board a fresh
// installation answers, the score a later mission carries, and the finger that leaves cover and shoots.
// Moments are counted from the battle's first frame and button centres are read from the program's own dumps
// (probe runs), so the scripts do not depend on the art's coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"
#include "tests/engine/temp_folder.h"
#include "title_probe.h"

using nlohmann::json;

namespace {

// Frames from the battle's creation: the help board is up (the title asks again each visit), and a moment
// after the battle proper has begun when "no" is answered at kHelpUp.
constexpr long kHelpUp = 155;
constexpr long kFighting = kHelpUp + 90;

// "down X Y" and the like, from the centre of a probed button.
struct BattleProbe {
  long firstFrame = 0;                         // the frame the battle scene is first seen
  std::map<std::string, std::string> buttons;  // help, pause and roster buttons → "X Y"
  std::string problem;
};

// A script that goes from the title into mission `mission`'s battle; `at(n)` then waits until n frames after
// the battle was created.
class BattleScript {
public:
  BattleScript(int mission, long battleFrame) : battleFrame_(battleFrame) {
    text_ = "until {intro}\ntap {startButton}\nwait 1\ntap {missionButton" + std::to_string(mission) + "}\n";
  }
  BattleScript& at(long frame) {
    text_ += "until " + std::to_string(battleFrame_ + frame) + "\n";
    return *this;
  }
  // Answers "no" to the help question and waits until the battle proper runs.
  BattleScript& fight() { return at(kHelpUp).line("tap {helpNoButton}").at(kFighting); }
  BattleScript& line(const std::string& command) {
    text_ += command + "\n";
    return *this;
  }
  std::string text(const std::map<std::string, std::string>& values = {}) const {
    return scenarios::expand(text_, values);
  }

private:
  long battleFrame_;
  std::string text_;
};

const BattleProbe& battleProbe() {
  static const BattleProbe p = [] {
    BattleProbe p;
    if (!scenarios::titleProbe().problem.empty()) {
      p.problem = scenarios::titleProbe().problem;
      return p;
    }
    // Every frame after the mission is chosen, until the help board of a fresh installation is up.
    std::string script = scenarios::expand("until {intro}\ntap {startButton}\nwait 1\ntap {missionButton1}\n");
    for (int i = 0; i < 300; ++i) script += "frames 1\ndump\n";
    SandbagRunOptions options;
    options.script = script;
    SandbagRun run = runSandbag(options);
    if (run.status != 0) {
      p.problem = "battle probe failed: " + run.err;
      return p;
    }
    for (const json& d : run.dumps) {
      if (d["scene"] != "battle") continue;
      if (!p.firstFrame) p.firstFrame = d["frame"].get<long>();
      if (d["touchLocked"] == 0 && d.contains("nodes") && d["nodes"].contains("helpYesButton")) {
        for (const char* name :
             {"helpYesButton", "helpNoButton", "helpTab1", "helpTab2", "helpTab3", "helpExitButton", "pauseButton",
              "pauseRestartButton", "pauseBackButton", "pausePlayButton", "heroButton1", "heroButton2"})
          p.buttons[name] = scenarios::centreOf(d["nodes"][name]["box"]);
        break;
      }
    }
    if (p.buttons.empty()) p.problem = "the help board never came up";
    return p;
  }();
  return p;
}

class BattleFlow : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(battleProbe().problem, ""); }

  BattleScript script(int mission = 1) const { return BattleScript(mission, battleProbe().firstFrame); }

  void play(const BattleScript& s, const json& settings = nullptr) {
    SandbagRunOptions options;
    options.script = s.text(battleProbe().buttons);
    options.settings = settings;
    run_ = runSandbag(options);
    ASSERT_EQ(run_.status, 0) << run_.err;
  }

  const json& dump(const std::string& label) const { return labelledDump(run_, label); }
  static bool visible(const json& dump, const std::string& name) {
    return dump["nodes"].contains(name) && dump["nodes"][name]["visible"].get<bool>();
  }
  static std::vector<std::string> played(const json& dump) {
    std::vector<std::string> names;
    for (const json& path : dump["sound"]["played"])
      names.push_back(std::filesystem::path(path.get<std::string>()).filename().string());
    return names;
  }

  SandbagRun run_;
};

TEST_F(BattleFlow, AFreshInstallationAnswersTheHelpBoardAndReachesTheBattle) {
  play(script()
           .at(kHelpUp)
           .line("dump help")
           .line("tap {helpYesButton}")
           .line("dump pages")
           .line("tap {helpTab2}")
           .line("dump page2")
           .line("tap {helpExitButton}")
           .line("wait 1.3")
           .line("dump battle"));
  const json& help = dump("help");
  EXPECT_EQ(help["scene"], "battle");
  for (const char* name : {"helpAskBoard", "helpYesButton", "helpNoButton"}) EXPECT_TRUE(visible(help, name)) << name;
  EXPECT_EQ(help["helpSeen"], 0);
  EXPECT_EQ(help["hero"]["state"], 3) << "the hero waits in cover";

  const json& pages = dump("pages");
  EXPECT_EQ(pages["settings"]["Help"], 1) << "the next battle skips the question";
  for (const char* name : {"helpAskBoard", "helpYesButton", "helpNoButton"}) EXPECT_FALSE(visible(pages, name)) << name;
  for (const char* name : {"helpPage1", "helpTab1", "helpTab2", "helpTab3", "helpExitButton"})
    EXPECT_TRUE(visible(pages, name)) << name;

  const json& page2 = dump("page2");
  EXPECT_TRUE(visible(page2, "helpPage2"));
  EXPECT_FALSE(visible(page2, "helpPage1"));

  const json& battle = dump("battle");
  EXPECT_EQ(battle["battleStarted"], 1);
  EXPECT_FALSE(battle["nodes"].contains("helpAskBoard")) << "the board has gone";
  for (const char* name : {"medalIcon", "scoreNumber", "healthBar", "enemyIcon", "enemiesLeftNumber", "pauseButton"})
    EXPECT_TRUE(visible(battle, name)) << name;
  EXPECT_EQ(battle["scoreDigits"], "0000");
  EXPECT_EQ(battle["enemiesLeftDigits"], "50");
  EXPECT_EQ(battle["nodes"]["statusBanner"]["movement"], "no_miss");
  const std::vector<std::string> sounds = played(battle);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "hitwarning.wav"), sounds.end()) << "contact";
}

TEST_F(BattleFlow, MissionSixCarriesTheBestScoresOfTheFiveBefore) {
  json settings =
      json::parse(scenarios::readFile(std::filesystem::path(__FILE__).parent_path() / "title/all_won.json"));
  for (int m = 1; m <= 5; ++m) settings["BestScore0" + std::to_string(m)] = 10 * m;
  play(script(6).fight().line("dump battle"), settings);
  const json& battle = dump("battle");
  EXPECT_EQ(battle["missionIndex"], 5);
  EXPECT_EQ(battle["carriedScore"], 150);
  EXPECT_EQ(battle["scoreDigits"], "0150");
  EXPECT_EQ(battle["hero"]["kind"], 6) << "the mission's own hero";
}

TEST_F(BattleFlow, NoTouchActsInTheFirstTwoAndAHalfSeconds) {
  BattleScript s = script();
  for (long frame = 10; frame < 150; frame += 15) s.at(frame).line("tap {helpNoButton}").line("tap 400 500");
  play(s.at(kHelpUp).line("dump after"));
  const json& after = dump("after");
  EXPECT_EQ(after["helpSeen"], 0);
  EXPECT_TRUE(visible(after, "helpAskBoard"));
  EXPECT_EQ(after["settings"]["Help"], 0);
  EXPECT_EQ(after["hero"]["state"], 3);
  EXPECT_TRUE(after["heroShots"].empty());
}

TEST_F(BattleFlow, TheFingerLeavesCoverDragsTheHeroAndLiftingTakesCoverAgain) {
  play(script()
           .fight()
           .line("dump cover")
           .line("down 400 500")
           .line("frames 1")
           .line("dump down")
           .line("frames 20")
           .line("dump shooting")
           .line("move 350 520")
           .line("frames 1")
           .line("dump dragged")
           .line("up 300 500")
           .line("frames 1")
           .line("dump lifted"));
  EXPECT_EQ(dump("cover")["hero"]["state"], 3);
  EXPECT_EQ(dump("cover")["hero"]["coverFlag"], 1);
  const json& down = dump("down");
  EXPECT_EQ(down["hero"]["state"], 4);
  EXPECT_EQ(down["hero"]["x"], 400);
  EXPECT_EQ(dump("shooting")["hero"]["state"], 5);
  EXPECT_EQ(dump("shooting")["hero"]["shootingFlag"], 1);
  EXPECT_EQ(dump("dragged")["hero"]["x"], 350);
  const json& lifted = dump("lifted");
  EXPECT_EQ(lifted["hero"]["state"], 3);
  EXPECT_EQ(lifted["hero"]["x"], 300);
}

TEST_F(BattleFlow, AHeldFingerFiresBurstsThatRiseAndEndAboveTheField) {
  BattleScript s = script();
  s.fight().line("down 400 500");
  for (int i = 0; i < 90; ++i) s.line("frames 1").line("dump held");
  s.line("up 400 500").line("wait 1").line("dump released");
  play(s);

  size_t most = 0;
  const json* previous = nullptr;
  for (const json& d : run_.dumps) {
    if (d["label"] != "held") continue;
    most = std::max(most, d["heroShots"].size());
    // A shot still in the field moves up 40 a frame: the same code one frame on stands 40 higher.
    if (previous && d["heroShots"].size() == (*previous)["heroShots"].size() && !d["heroShots"].empty()) {
      const json& now = d["heroShots"].back();
      const json& before = (*previous)["heroShots"].back();
      if (now["code"] == before["code"] && before["position"]["y"].get<double>() < 700) {
        EXPECT_EQ(now["position"]["y"].get<double>() - before["position"]["y"].get<double>(), 40);
      }
    }
    previous = &d;
  }
  EXPECT_GE(most, 2u) << "a burst of both barrels";
  EXPECT_TRUE(dump("released")["heroShots"].empty()) << "every shot ended above the field";
}

// A finger that keeps rising and sweeping across the field over forty seconds of mission 1.
BattleScript sweepingFinger() {
  BattleScript s(1, battleProbe().firstFrame);
  s.fight();
  for (int i = 0; i < 80; ++i) {
    const int x = 80 + (i * 137) % 480;
    s.line("down " + std::to_string(x) + " 500").line("frames 14");
    s.line("move " + std::to_string(640 - x) + " 500").line("frames 15").line("dump sweep");
    s.line("up " + std::to_string(640 - x) + " 500").line("frames 1");
  }
  return s.line("dump end");
}

TEST_F(BattleFlow, ASweepingFingerDefeatsEnemiesAndTheTopBarFollows) {
  play(sweepingFinger());
  const json& end = dump("end");
  const int killed = end["enemiesKilled"];
  EXPECT_GT(killed, 3) << "forty seconds of fire bring some down";
  const std::string left = (50 - killed < 10 ? "0" : "") + std::to_string(50 - killed);
  EXPECT_EQ(end["enemiesLeftDigits"], left);
  EXPECT_EQ(end["scoreDigits"].get<std::string>().size(), 4u);
  EXPECT_GT(end["spawnedCount"], 10);
  int defeated = 0;
  for (const json& e : end["enemies"]) defeated += e["alive"] == 0 ? 1 : 0;
  EXPECT_EQ(defeated, killed);
  for (const json& d : run_.dumps) {
    if (d["label"] != "sweep") continue;
    int taken = 0;
    for (const json& s : d["spawnSlots"]) taken += s.get<int>() > 0 ? 1 : 0;
    ASSERT_LE(taken, 10) << "frame " << d["frame"];
  }
}

TEST_F(BattleFlow, TheSameSeedAndScriptGiveTheSameBattle) {
  play(sweepingFinger());
  const json first = dump("end");
  play(sweepingFinger());
  json second = dump("end");
  for (const char* key : {"enemies", "enemyShots", "heroShots", "missionScore", "missTally", "heroHealth", "hero"})
    EXPECT_EQ(first[key], second[key]) << key;
}

// Left in cover, the hero sees the roster come round to the mission's boss: it walks in, fights by its table
// (boss 1 bare, boss 2 with its armour shutting and opening) and loses nothing to shots it is never sent.
TEST_F(BattleFlow, TheRosterComesRoundToTheBossWhichWalksInAndFightsByItsTable) {
  struct BossCase {
    int mission, kind;
    const char* walk;
    const char* firing;
    std::set<int> armour;
  };
  const json settings =
      json::parse(scenarios::readFile(std::filesystem::path(__FILE__).parent_path() / "title/all_won.json"));
  for (const BossCase& c : {BossCase{2, 13, "boss01_move_", "boss01_stop_fire_", {0}},
                            BossCase{3, 14, "boss02_move_", "boss02_stop_merger_fire", {0, 1}}}) {
    SCOPED_TRACE("mission " + std::to_string(c.mission));
    BattleScript s = script(c.mission);
    s.fight();
    for (int i = 0; i < 200; ++i) s.line("frames 30").line("dump wait");
    play(s, settings);
    std::set<int> armour;
    bool walked = false, fired = false;
    int hitPoints = -1;
    for (const json& d : run_.dumps) {
      if (d["label"] != "wait") continue;
      for (const json& e : d["enemies"]) {
        if (e["kind"] != c.kind || e["onField"] != 1) continue;
        const std::string movement = e["movement"];
        walked = walked || movement.starts_with(c.walk);
        fired = fired || movement.starts_with(c.firing);
        armour.insert(e["armoured"].get<int>());
        if (hitPoints < 0) hitPoints = e["hitPoints"];
        EXPECT_EQ(e["hitPoints"], hitPoints) << "frame " << d["frame"];
        EXPECT_EQ(e["alive"], 1);
      }
    }
    EXPECT_GT(hitPoints, 0) << "the boss came onto the field";
    EXPECT_TRUE(walked);
    EXPECT_TRUE(fired);
    EXPECT_EQ(armour, c.armour);
  }
}

// A finger held over mission 3's boss as it crosses the field: a hit while its armour is shut only rings on
// the armour; once it opens, hits take the hero's damage.
TEST_F(BattleFlow, ABossHitWhileArmouredLosesNothingAndOpenItIsHurt) {
  const json settings =
      json::parse(scenarios::readFile(std::filesystem::path(__FILE__).parent_path() / "title/all_won.json"));
  BattleScript s = script(3);
  s.fight().at(3800);
  for (int i = 0; i < 30; ++i) {
    s.line("down 320 560");
    for (int j = 0; j < 15; ++j) s.line("frames 2").line("dump aim");
    s.line("up 320 560").line("frames 10");
  }
  play(s, settings);
  int armouredHits = 0, hitPoints = -1, lost = 0;
  for (const json& d : run_.dumps) {
    if (d["label"] != "aim") continue;
    for (const json& e : d["enemies"]) {
      if (e["kind"] != 14 || e["alive"] != 1) continue;
      const int now = e["hitPoints"];
      const std::vector<std::string> sounds = played(d);
      if (std::find(sounds.begin(), sounds.end(), "hitarmor.wav") != sounds.end()) {
        ++armouredHits;
        if (hitPoints >= 0) {
          EXPECT_EQ(now, hitPoints) << "frame " << d["frame"];
        }
      }
      if (hitPoints >= 0 && now < hitPoints) {
        EXPECT_EQ(hitPoints - now, 3) << "hero 3's damage, frame " << d["frame"];
        ++lost;
      }
      hitPoints = now;
    }
  }
  EXPECT_GT(armouredHits, 0);
  EXPECT_GT(lost, 0);
}

// A layout that is missing or broken leaves an empty field: said once, the battle goes on, strict mode stops.
TEST_F(BattleFlow, ABrokenLayoutLeavesAnEmptyFieldOrEndsAStrictRun) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> doctor;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"missing", [](const std::filesystem::path& f) { std::filesystem::remove(f); },
       "asset not found: 'level01.json'"},
      {"truncated",
       [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc) << "{\"kind\": \"node\", \"chi"; },
       "level01.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SandbagRunOptions options;
    options.script = script().fight().line("dump battle").text(battleProbe().buttons);
    options.strictAssets = false;
    options.doctorAssets = [&](const std::string& assets) {
      c.doctor(std::filesystem::path(assets) / "level/level01.json");
    };
    run_ = runSandbag(options);
    ASSERT_EQ(run_.status, 0) << run_.err;
    EXPECT_EQ(run_.err.find("sandbag: asset error: "), run_.err.rfind("sandbag: asset error: ")) << run_.err;
    EXPECT_NE(run_.err.find(c.said), std::string::npos) << run_.err;
    const json& battle = dump("battle");
    EXPECT_EQ(battle["battleStarted"], 1);
    EXPECT_TRUE(battle["spawnPoints"].empty());
    EXPECT_EQ(battle["hero"]["state"], 3);

    options.strictAssets = true;
    EXPECT_EQ(runSandbag(options).status, 3);
  }
}

// The pause board's two ways out: its restart runs the same mission anew, its back returns to the title;
// either switches two seconds after the tap, with the loading overlay up and the layout gone meanwhile.
TEST_F(BattleFlow, ThePauseBoardRestartsTheMissionOrGoesBackToTheTitle) {
  struct Case {
    const char* button;
    const char* scene;
  };
  for (const Case& c : {Case{"pauseRestartButton", "battle"}, Case{"pauseBackButton", "title"}}) {
    SCOPED_TRACE(c.button);
    play(script()
             .fight()
             .line("tap {pauseButton}")
             .line("dump paused")
             .line(std::string("tap {") + c.button + "}")
             .line("dump leaving")
             .line("frames 110")
             .line("dump before")
             .line("frames 15")
             .line("dump after"));
    const json& paused = dump("paused");
    EXPECT_EQ(paused["paused"], 1);
    for (const char* name : {"pauseBoard", "pauseShade", "pauseRestartButton", "pauseBackButton", "heroButton1"})
      EXPECT_TRUE(visible(paused, name)) << name;
    const json& leaving = dump("leaving");
    EXPECT_EQ(leaving["paused"], 0);
    EXPECT_TRUE(visible(leaving, "loadingOverlay"));
    EXPECT_FALSE(leaving["nodes"].contains("levelRoot"));
    EXPECT_EQ(leaving["fightActive"], 0);
    EXPECT_TRUE(leaving["enemies"].empty());
    EXPECT_EQ(dump("before")["scene"], "battle");
    const json& after = dump("after");
    EXPECT_EQ(after["scene"], c.scene);
    EXPECT_EQ(after["settings"]["missionselect"], "1");
    if (after["scene"] == "battle") {
      EXPECT_EQ(after["missionIndex"], 0);
      EXPECT_EQ(after["battleStarted"], 0) << "a new battle from its start";
    }
  }
}

// The application sent to the background in the middle of a leave: the wait stands still until it returns.
TEST_F(BattleFlow, ALeaveWaitsWhileTheApplicationIsInTheBackground) {
  play(script()
           .fight()
           .line("tap {pauseButton}")
           .line("tap {pauseBackButton}")
           .line("frames 60")
           .line("background")
           .line("frames 300")
           .line("foreground")
           .line("frames 50")
           .line("dump waiting")
           .line("frames 20")
           .line("dump title"));
  EXPECT_EQ(dump("waiting")["scene"], "battle");
  EXPECT_TRUE(visible(dump("waiting"), "loadingOverlay"));
  EXPECT_EQ(dump("title")["scene"], "title");
}

// Rising again and again under fire until the hero falls (about 55 s into mission 1 with seed 1).
BattleScript fallen() {
  BattleScript s(1, battleProbe().firstFrame);
  s.fight();
  for (int i = 0; i < 65; ++i) s.line("down 320 500").line("frames 55").line("up 320 500").line("frames 5");
  return s.line("dump over");
}

// The game-over board's retry starts the mission again; its back returns to the title, whose mission
// select then opens as before.
TEST_F(BattleFlow, AfterAGameOverRetryStartsTheMissionAgainAndBackReturnsToTheTitle) {
  // The buttons stand where the board puts them: retry over back, both centred.
  play(fallen().line("tap 320 250").line("frames 125").line("dump retried"));
  const json over = dump("over");
  EXPECT_EQ(over["missionLive"], 0);
  EXPECT_EQ(over["heroHealth"], 0);
  for (const char* name : {"gameOverBoard", "retryButton", "gameOverBackButton"})
    EXPECT_TRUE(visible(over, name)) << name;
  const json& retried = dump("retried");
  EXPECT_EQ(retried["scene"], "battle");
  EXPECT_EQ(retried["missionIndex"], 0);
  EXPECT_EQ(retried["heroHealth"], 100);
  EXPECT_EQ(retried["settings"]["missionselect"], "1");

  play(fallen().line("tap 320 100").line("frames 125").line("dump back").line("wait 8").line("dump title"));
  EXPECT_EQ(dump("back")["scene"], "title");
  const json& title = dump("title");
  EXPECT_EQ(title["scene"], "title");
  EXPECT_EQ(title["settings"]["heronumber"], "0");
  EXPECT_EQ(title["settings"]["BestScore01"], over["missionScore"]) << "a lost mission still keeps its score";
}

// A recording of a scripted battle (taps, a drag, two fingers landing together, one held through a trip to the
// background) replays with the same seed to the very same end, frame for frame.
TEST_F(BattleFlow, ARecordedBattleReplaysToTheSameFinalDump) {
  TempFolder folder;
  const std::string recording = folder.file("played.txt");
  SandbagRunOptions options;
  options.script = script()
                       .fight()
                       .line("tap 400 500")
                       .line("frames 40")
                       .line("down 380 510")
                       .line("frames 30")
                       .line("move 350 520")
                       .line("frames 12")
                       .line("move 301.37 498.6")
                       .line("frames 25")
                       .line("up 301.37 498.6")
                       .line("frames 20")
                       .line("down 420 505 0")
                       .line("down 200 640 1")
                       .line("frames 15")
                       .line("up 420 505 0")
                       .line("frames 30")
                       .line("background")
                       .line("tap 100 100")
                       .line("wait 1")
                       .line("foreground")
                       .line("move 210.25 650.125 1")
                       .line("frames 40")
                       .line("up 210.25 650.125 1")
                       .line("wait 2")
                       .line("tap 250 520 2")
                       .line("wait 1")
                       .line("back")
                       .line("wait 0.5")
                       .text(battleProbe().buttons);
  options.extraArgs = {"--record", recording};
  SandbagRun original = runSandbag(options);
  ASSERT_EQ(original.status, 0) << original.err;
  const std::string lines = scenarios::readFile(recording);
  for (const char* line : {"# seed 1\n", "\ndown 420 505 0\ndown 200 640 1\n", "\nbackground\n", "\nforeground\n",
                           "\nmove 301.37 498.6 0\n", "\nup 210.25 650.125 1\n", "\nback\n"})
    EXPECT_NE(lines.find(line), std::string::npos) << line << " in\n" << lines;

  options.script = lines;
  options.extraArgs = {};
  SandbagRun replayed = runSandbag(options);
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  const json& end = labelledDump(original, "end");
  EXPECT_EQ(end["scene"], "battle");
  EXPECT_EQ(end["hero"]["x"], 250) << "the last tap moved the hero";
  EXPECT_EQ(end["paused"], 1) << "the back key paused the battle";
  const std::vector<std::string> sounds = played(end);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "pc01gunfire.wav"), sounds.end()) << "the hero fired";
  const json& again = labelledDump(replayed, "end");
  for (const char* key : {"frame", "scene", "hero", "enemies", "heroShots", "enemyShots", "missionScore", "missTally",
                          "heroHealth", "enemiesKilled"})
    EXPECT_EQ(again[key], end[key]) << key;
  EXPECT_EQ(again, end) << "the whole state";
}

}  // namespace
