// The title and the mission select, driven through the real program with the scripts and prepared settings
// files of tests/scenarios/title. Button positions come from the program's own dumps (a probe run), so the
// scripts name buttons ({startButton}) and moments ({intro}) instead of the art's coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"
#include "title_probe.h"

using nlohmann::json;

namespace {

using scenarios::expand;
using scenarios::readFile;

const std::filesystem::path kFolder = std::filesystem::path(__FILE__).parent_path() / "title";

json settingsFile(const std::string& name) { return json::parse(readFile(kFolder / name)); }
const scenarios::TitleProbe& probe() { return scenarios::titleProbe(); }

class TitleFlow : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(probe().problem, ""); }

  // Runs tests/scenarios/title/SCRIPT with the prepared settings file (none: a fresh installation).
  void play(const std::string& script, const std::string& settings = "") {
    SandbagRunOptions options;
    options.script = expand(readFile(kFolder / script));
    if (!settings.empty()) options.settings = settingsFile(settings);
    run_ = runSandbag(options);
    ASSERT_EQ(run_.status, 0) << run_.err;
  }

  const json& dump(const std::string& label) const { return labelledDump(run_, label); }

  static json node(const json& dump, const std::string& name) { return dump["nodes"].value(name, json()); }
  static bool visible(const json& dump, const std::string& name) {
    return !node(dump, name).is_null() && node(dump, name)["visible"].get<bool>();
  }
  static std::vector<std::string> played(const json& dump) {
    std::vector<std::string> names;
    for (const json& path : dump["sound"]["played"])
      names.push_back(std::filesystem::path(path.get<std::string>()).filename().string());
    return names;
  }
  static std::vector<int> heroKinds(const json& dump) {
    std::vector<int> kinds;
    for (const json& h : dump["boardHeroes"]) kinds.push_back(h["kind"]);
    return kinds;
  }

  SandbagRun run_;
};

TEST_F(TitleFlow, AFreshInstallationOffersMissionOneWithTheFirstHeroAndNoScores) {
  play("fresh_install.txt");
  const json& created = dump("created");
  EXPECT_EQ(created["scene"], "title");
  EXPECT_EQ(created["introStage"], 1);
  EXPECT_EQ(created["startEnabled"], 1);
  EXPECT_EQ(played(created), std::vector<std::string>{"titlestart.wav"});
  EXPECT_NE(created["sound"]["music"]["state"], "playing") << "the music waits for the end of the introduction";
  EXPECT_EQ(created["settings"], (json{{"heronumber", "0"}, {"Help", 0}}));

  const json& intro = dump("intro");
  EXPECT_EQ(intro["introStage"], 3);
  EXPECT_EQ(intro["sound"]["music"]["state"], "playing");
  EXPECT_EQ(intro["sound"]["music"]["loop"], true);
  EXPECT_EQ(std::filesystem::path(intro["sound"]["music"]["path"].get<std::string>()).filename(), "title.wav");

  const json& select = dump("select");
  EXPECT_EQ(select["missionButtons"], json::array({1}));
  EXPECT_EQ(select["missionLocked"], json::array({0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(select["badges"], json::array());
  ASSERT_EQ(select["boardHeroes"].size(), 1u);
  EXPECT_EQ(select["boardHeroes"][0]["kind"], 1);
  EXPECT_EQ(select["boardHeroes"][0]["x"], 85);
  EXPECT_EQ(select["boardHeroes"][0]["y"], 350);
  EXPECT_GE(select["boardHeroes"][0]["state"], 9);
  EXPECT_LE(select["boardHeroes"][0]["state"], 12);
  for (int m = 1; m <= 6; ++m) EXPECT_TRUE(visible(select, "missionPicture" + std::to_string(m)));
  EXPECT_FALSE(visible(select, "missionSelectLoading"));
  EXPECT_TRUE(visible(select, "rankButton"));
  EXPECT_TRUE(visible(select, "listButton"));
  EXPECT_EQ(select["bestScoreLoaded"], 0);

  const json& rank = dump("rank");
  EXPECT_EQ(rank["rankOpen"], 1);
  EXPECT_EQ(rank["bestScoreLoaded"], 1);
  EXPECT_EQ(rank["bestScoreDigits"], "0000");
  EXPECT_EQ(rank["bestScores"], json::array({0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(visible(rank, "bestScoreIcon"));
  EXPECT_TRUE(visible(rank, "bestScoreNumber"));
  EXPECT_EQ(rank["assets"]["failedLookups"], 0);
}

struct ProgressCase {
  const char* settings;
  json buttons, locked, badges;
  std::vector<int> heroes;
  json scores;
  const char* digits;
};

TEST_F(TitleFlow, StoredProgressUnlocksMissionsWithTheirBadgesHeroesAndBestScores) {
  const std::vector<ProgressCase> cases = {
      // Mission 3's completion reads "true", which is not set: mission 4 stays locked and its no-miss and
      // two-miss records show nothing, nor add hero 5.
      {"progress.json",
       {1, 2, 3},
       {0, 0, 0, 1, 1, 1},
       json::array({{{"mission", 1}, {"rank", "nomissrate"}},
                    {{"mission", 2}, {"rank", "manymissrate"}},
                    {{"mission", 2}, {"rank", "onemissrate"}},
                    {{"mission", 3}, {"rank", "nomissrate"}}}),
       {2, 4},
       {120, 300, 7, 0, 0, 0},
       "0427"},
      // Everything won: six buttons, five heroes (mission 6 adds none), a total far past the display.
      {"all_won.json",
       {1, 2, 3, 4, 5, 6},
       {0, 0, 0, 0, 0, 0},
       json::array({{{"mission", 1}, {"rank", "nomissrate"}},
                    {{"mission", 2}, {"rank", "nomissrate"}},
                    {{"mission", 3}, {"rank", "nomissrate"}},
                    {{"mission", 4}, {"rank", "nomissrate"}},
                    {{"mission", 5}, {"rank", "nomissrate"}},
                    {{"mission", 6}, {"rank", "threemissrate"}},
                    {{"mission", 6}, {"rank", "nomissrate"}}}),
       {2, 3, 4, 5, 6},
       json::array({2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647}),
       "9999"},
  };
  const std::map<int, std::pair<int, int>> heroPositions = {
      {2, {90, 350}}, {3, {550, 340}}, {4, {150, 130}}, {5, {480, 130}}, {6, {320, 10}}};
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.settings);
    play("progress.txt", c.settings);
    const json& select = dump("select");
    EXPECT_EQ(select["missionButtons"], c.buttons);
    EXPECT_EQ(select["missionLocked"], c.locked);
    for (int m = 2; m <= 6; ++m)
      EXPECT_EQ(visible(select, "missionLocked" + std::to_string(m)), c.locked[m - 1] == 1)
          << "mission " << m << ": the locked look goes over locked missions only";
    EXPECT_EQ(select["badges"], c.badges);
    EXPECT_EQ(heroKinds(select), c.heroes);
    for (const json& hero : select["boardHeroes"]) {
      auto [x, y] = heroPositions.at(hero["kind"]);
      EXPECT_EQ(hero["x"], x);
      EXPECT_EQ(hero["y"], y);
    }
    EXPECT_EQ(select["settings"]["heronumber"], "0") << "every visit to the title resets the hero choice";
    EXPECT_EQ(select["settings"]["Help"], 0);
    const json& rank = dump("rank");
    EXPECT_EQ(rank["bestScores"], c.scores);
    EXPECT_EQ(rank["bestScoreDigits"], c.digits);
    // Each open mission's card shows its best, and the rank panel every mission's beside the total.
    for (size_t m = 0; m < 6; ++m) {
      const int best = c.scores[m];
      char digits[12];  // room for any int, though a best has four digits
      std::snprintf(digits, sizeof digits, "%04d", std::min(best, 9999));
      if (c.locked[m] == 1)
        EXPECT_TRUE(select["missionBests"]["cards"][m].is_null()) << "mission " << m + 1;
      else
        EXPECT_EQ(select["missionBests"]["cards"][m], digits) << "mission " << m + 1;
      EXPECT_TRUE(select["missionBests"]["rankPanel"][m].is_null()) << "built when the panel first opens";
      EXPECT_EQ(rank["missionBests"]["rankPanel"][m], digits) << "mission " << m + 1;
      EXPECT_TRUE(visible(rank, "rankBest" + std::to_string(m + 1)));
    }
  }
}

TEST_F(TitleFlow, TapsBeforeTheIntroductionEndsDoNothing) {
  ASSERT_GE(std::stol(probe().values.at("intro")) - std::stol(probe().values.at("stage2")), 4)
      << "the start button's entrance is too short to tap into";
  play("early_tap.txt");
  EXPECT_EQ(dump("stage1")["introStage"], 1);
  EXPECT_EQ(dump("stage2")["introStage"], 2);
  const json& idle = dump("idle");
  EXPECT_EQ(idle["introStage"], 3);
  EXPECT_EQ(idle["startEnabled"], 1);
  EXPECT_TRUE(node(idle, "missionSelectLoading").is_null());
  EXPECT_EQ(idle["markerCount"], 2) << "every touch still leaves its marker";
  const json& started = dump("started");
  EXPECT_EQ(started["startEnabled"], 0) << "the same position starts once the introduction is over";
  EXPECT_TRUE(visible(started, "missionSelectLoading"));
}

TEST_F(TitleFlow, TheRankAndListPanelsLockEachOtherAndTheMissions) {
  play("panels.txt", "progress.json");
  const json& opening = dump("opening");
  EXPECT_EQ(opening["rankOpen"], 1);
  EXPECT_EQ(opening["listOpen"], 1);
  EXPECT_EQ(opening["bestScoreLoaded"], 0);
  EXPECT_FALSE(visible(opening, "rankPanel"));
  EXPECT_FALSE(visible(opening, "listPanel"));

  struct Expected {
    const char* label;
    int rankOpen, listOpen;
    bool rankPanel, listPanel, rankButton, listButton;
  };
  const Expected steps[] = {
      {"select", 0, 0, false, false, true, true},     {"rankOpen", 1, 0, true, false, true, false},
      {"rankBlocks", 1, 0, true, false, true, false}, {"rankClosed", 0, 0, false, false, true, true},
      {"listOpen", 0, 1, false, true, false, true},   {"listBlocks", 0, 1, false, true, false, true},
      {"listClosed", 0, 0, false, false, true, true},
  };
  for (const Expected& e : steps) {
    SCOPED_TRACE(e.label);
    const json& d = dump(e.label);
    EXPECT_EQ(d["rankOpen"], e.rankOpen);
    EXPECT_EQ(d["listOpen"], e.listOpen);
    EXPECT_EQ(visible(d, "rankPanel"), e.rankPanel);
    EXPECT_EQ(visible(d, "listPanel"), e.listPanel);
    EXPECT_EQ(visible(d, "rankButton"), e.rankButton);
    EXPECT_EQ(visible(d, "listButton"), e.listButton);
    EXPECT_EQ(visible(d, "rankButtonPressed"), e.rankPanel) << "the button looks pressed while its panel is open";
    EXPECT_EQ(visible(d, "listButtonPressed"), e.listPanel);
    EXPECT_EQ(d["missionLocked"], json::array({0, 0, 0, 1, 1, 1}));
    EXPECT_FALSE(d["settings"].contains("missionselect"));
  }
  EXPECT_EQ(played(dump("rankOpen")), std::vector<std::string>{"scoreup02.wav"});
  EXPECT_TRUE(played(dump("rankBlocks")).empty());
  EXPECT_EQ(played(dump("rankClosed")), std::vector<std::string>{"scoredown02.wav"});

  const json& again = dump("startAgain");
  EXPECT_EQ(again["scene"], "title");
  EXPECT_EQ(again["startEnabled"], 0);
  EXPECT_FALSE(again["settings"].contains("missionselect"));
}

TEST_F(TitleFlow, ChoosingAMissionWritesItAndReplacesTheTitleOneSecondLater) {
  play("choose_mission.txt", "progress.json");
  const json& chosen = dump("chosen");
  const long f = chosen["frame"];
  EXPECT_EQ(chosen["scene"], "title");
  EXPECT_EQ(chosen["settings"]["missionselect"], "2");
  EXPECT_EQ(chosen["missionLocked"], json::array({1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(played(chosen), std::vector<std::string>{"scoreup01.wav"});
  EXPECT_TRUE(visible(chosen, "titleLoading"));
  EXPECT_EQ(node(chosen, "titleLoading")["movement"], "ui_title_loading");
  EXPECT_FALSE(visible(chosen, "rankButton"));
  EXPECT_FALSE(visible(chosen, "listButton"));
  EXPECT_FALSE(visible(chosen, "missionSelectBoard"));

  EXPECT_EQ(dump("stillTitle")["scene"], "title");
  EXPECT_EQ(dump("lastTitleFrame")["frame"], f + 59);
  EXPECT_EQ(dump("lastTitleFrame")["scene"], "title");
  const json& battle = dump("battle");
  EXPECT_EQ(battle["frame"], f + 60);
  EXPECT_EQ(battle["scene"], "battle");
  EXPECT_FALSE(battle.contains("introStage")) << "the title is gone with everything in it";
  EXPECT_EQ(battle["settings"]["missionselect"], "2");
}

TEST_F(TitleFlow, TheBackgroundFreezesTheWaitForTheBattle) {
  play("choose_mission_background.txt", "progress.json");
  const long f = dump("chosen")["frame"];
  EXPECT_EQ(dump("away")["frame"], f + 30);
  EXPECT_EQ(dump("away")["scene"], "title");
  EXPECT_EQ(dump("lastTitleFrame")["scene"], "title");
  EXPECT_EQ(dump("lastTitleFrame")["frame"], f + 59);
  EXPECT_EQ(dump("battle")["scene"], "battle");
  EXPECT_EQ(dump("battle")["frame"], f + 60);
}

TEST_F(TitleFlow, ASecondFingerOnAnotherMissionInTheSameEventStartsNothing) {
  play("second_finger.txt", "progress.json");
  const json& chosen = dump("chosen");
  EXPECT_EQ(chosen["settings"]["missionselect"], "2") << "the touch handled first wins, not the lower mission";
  EXPECT_EQ(played(chosen), std::vector<std::string>{"scoreup01.wav"});
  EXPECT_EQ(chosen["markerCount"], 3);
  const json& battle = dump("battle");
  EXPECT_EQ(battle["scene"], "battle");
  EXPECT_EQ(battle["settings"]["missionselect"], "2");
}

}  // namespace
