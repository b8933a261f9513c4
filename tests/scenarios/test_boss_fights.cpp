// Each boss through the real program, seeded: the bot plays missions 2 to 6 with the roster counted down to
// the boss (the battle's testing hook), beats the boss, wins the mission and the records are stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"

using nlohmann::json;

namespace {

std::string two(int mission) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", mission);
  return digits;
}

// The bot's script beside it: the hook while the game comes up into the battle, then a look every half second.
std::string bossScript() {
  std::string script;
  for (int i = 0; i < 60; ++i) script += "hook defeated 49\nframes 10\n";
  for (int i = 0; i < 150; ++i) script += "frames 30\ndump fight\n";
  return script;
}

TEST(BossFights, TheBotBeatsEachBossAndTheMissionIsWonAndStored) {
  for (int mission = 2; mission <= 6; ++mission) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    const int boss = 11 + mission;
    json settings = {{"Help", 1}};
    // The missions before it won (a badge on each), so the bot goes for this one.
    for (int m = 1; m < mission; ++m) {
      settings["mission" + two(m) + "complete"] = "1";
      settings["mission" + two(m) + "nomissrate"] = "1";
    }
    SandbagRunOptions options;
    options.script = bossScript();
    options.settings = settings;
    options.extraArgs = {"--autoplay", "--seed", std::to_string(mission)};
    const SandbagRun run = runSandbag(options);
    ASSERT_EQ(run.status, 0) << run.err;

    int bossHitPoints = -1, lowest = -1;
    bool bossDown = false, won = false, armourStruck = false;
    for (const json& d : run.dumps) {
      if (d["scene"] != "battle" || d["missionIndex"] != mission - 1) continue;
      if (d["successShown"] == 1 || d["endingShown"] == 1 || (d["missionLive"] == 0 && d["enemiesLeft"] == 0)) {
        won = true;
        break;
      }
      EXPECT_GT(d["heroHealth"].get<float>(), 0) << "frame " << d["frame"];
      for (const json& e : d["enemies"]) {
        if (e["onField"] != 1 && !(e["kind"] == boss && e["alive"] == 0)) continue;
        EXPECT_EQ(e["kind"], boss) << "only the boss comes, frame " << d["frame"];
        if (e["kind"] != boss) continue;
        if (bossHitPoints < 0) bossHitPoints = e["hitPoints"];
        lowest = e["hitPoints"];
        bossDown = bossDown || e["alive"] == 0;
      }
      for (const json& path : d["sound"]["played"])
        armourStruck = armourStruck || path.get<std::string>().ends_with("hitarmor.wav");
    }
    EXPECT_GT(bossHitPoints, 0) << "the boss came";
    EXPECT_LE(lowest, 0) << "and fell";
    EXPECT_TRUE(bossDown);
    EXPECT_TRUE(won);
    EXPECT_FALSE(armourStruck) << "the bot shoots a boss only while its armour is open";

    const json& stored = run.settingsAfter;
    if (mission < 6) EXPECT_EQ(stored.value("mission" + two(mission) + "complete", ""), "1");
    EXPECT_GT(stored.value("BestScore" + two(mission), 0), 0);
    int ranks = 0;
    for (const char* rank : {"nomissrate", "onemissrate", "twomissrate", "threemissrate", "manymissrate"})
      ranks += stored.value("mission" + two(mission) + rank, "") == "1";
    EXPECT_EQ(ranks, 1) << stored.dump();
  }
}

}  // namespace
