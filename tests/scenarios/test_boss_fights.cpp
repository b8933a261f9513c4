// Each boss through the real program, seeded: with mission 1 won, the bot plays missions 2 to 6 in one run with
// every roster counted down to its boss (the battle's testing hook), beats each boss, wins each mission, and
// the records are stored.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"

using nlohmann::json;

namespace {

// What the dumps showed of one mission's battle.
struct Fight {
  int bossHitPoints = -1, lowest = -1;
  bool bossDown = false, won = false, othersCame = false, heroFell = false;
};

TEST(BossFights, TheBotBeatsEachBossAndEachMissionIsWonAndStored) {
  // The hook twice a second (each new battle takes it; it changes nothing after the first), a look every second;
  // the run ends on the title once the last mission's ending is closed.
  std::string script;
  for (int i = 0; i < 300; ++i) script += "hook defeated 49\nframes 30\nhook defeated 49\nframes 30\ndump fight\n";
  SandbagRunOptions options;
  options.script = script;
  options.settings = {{"Help", 1}, {"mission01complete", "1"}, {"mission01nomissrate", "1"}};
  options.extraArgs = {"--autoplay", "--seed", "2"};
  const SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;

  Fight fights[7];
  for (const json& d : run.dumps) {
    if (d["scene"] != "battle") continue;
    const int mission = d["missionIndex"].get<int>() + 1;
    Fight& f = fights[mission];
    if (f.won) continue;
    f.heroFell = f.heroFell || d["heroHealth"].get<float>() <= 0;
    for (const json& e : d["enemies"]) {
      if (e["kind"] != 11 + mission) {
        f.othersCame = f.othersCame || e["onField"] == 1;
        continue;
      }
      if (e["onField"] != 1 && e["alive"] == 1) continue;
      if (f.bossHitPoints < 0) f.bossHitPoints = e["hitPoints"];
      f.lowest = e["hitPoints"];
      f.bossDown = f.bossDown || e["alive"] == 0;
    }
    // The next button leaves the old battle with the next mission's number and its roster emptied (its kills
    // still counted): only a battle whose boss was seen down, its roster still there, counts as won.
    f.won = f.bossDown && d["enemiesLeft"] == 0 && d["missionLive"] == 0 && !d["enemies"].empty();
  }
  const json& stored = run.settingsAfter;
  for (int mission = 2; mission <= 6; ++mission) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    const Fight& f = fights[mission];
    EXPECT_FALSE(f.othersCame) << "only the boss comes";
    EXPECT_GT(f.bossHitPoints, 0) << "the boss came";
    EXPECT_LE(f.lowest, 0) << "and fell";
    EXPECT_TRUE(f.bossDown);
    EXPECT_TRUE(f.won);
    EXPECT_FALSE(f.heroFell);
    if (mission < 6) {
      EXPECT_EQ(stored.value("mission" + twoDigits(mission) + "complete", ""), "1");
    }
    EXPECT_GT(stored.value("BestScore" + twoDigits(mission), 0), 0);
    int ranks = 0;
    for (const char* rank : {"nomissrate", "onemissrate", "twomissrate", "threemissrate", "manymissrate"})
      ranks += stored.value("mission" + twoDigits(mission) + rank, "") == "1";
    EXPECT_EQ(ranks, 1) << stored.dump();
  }
  EXPECT_EQ(labelledDump(run, "end")["scene"], "title") << "the last ending closed, the game played through";
}

}  // namespace
