// The whole game played by the bot through the real program, headless and seeded, from a fresh installation:
// the first mission won and its records kept, and every mission played to the last ending and back to the
// title.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"

using nlohmann::json;

namespace {

std::string two(int mission) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", mission);
  return digits;
}

SandbagRun autoplay(const std::string& seed, std::vector<std::string> more = {}) {
  SandbagRunOptions options;
  options.extraArgs = {"--autoplay", "--seed", seed};
  options.extraArgs.insert(options.extraArgs.end(), more.begin(), more.end());
  return runSandbag(options);
}

// Mission 1 takes under two minutes of play; by a minute and a half more the bot is in mission 2.
TEST(WholeGame, AutoplayWinsTheFirstMissionFromAFreshInstallationAndKeepsItsRecords) {
  SandbagRun run = autoplay("1", {"--frames", "9000"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json& end = labelledDump(run, "end");
  const json& settings = run.settingsAfter;
  EXPECT_EQ(settings.value("mission01complete", ""), "1");
  EXPECT_GT(settings.value("BestScore01", 0), 0);
  int ranks = 0;
  for (const char* rank : {"nomissrate", "onemissrate", "twomissrate", "threemissrate", "manymissrate"})
    ranks += settings.value(std::string("mission01") + rank, "") == "1";
  EXPECT_EQ(ranks, 1) << settings.dump();
  EXPECT_EQ(settings.value("missionselect", ""), "2") << "on to the next mission";
  EXPECT_EQ(end["scene"], "battle");
  EXPECT_EQ(end["missionIndex"], 1);
  EXPECT_EQ(end["settings"], settings) << "what the game holds is what it stored";
}

TEST(WholeGame, TheBotPlaysAllSixMissionsToTheEndingAndBackToTheTitle) {
  for (const char* seed : {"1", "2", "3"}) {
    SandbagRun run = autoplay(seed);
    ASSERT_EQ(run.status, 0) << "seed " << seed << ": " << run.err;
    const json& end = labelledDump(run, "end");
    EXPECT_EQ(end["scene"], "title") << seed;
    EXPECT_TRUE(end["nodes"]["startButton"]["visible"].get<bool>()) << seed;
    const json& settings = run.settingsAfter;
    for (int m = 1; m <= 5; ++m)
      EXPECT_EQ(settings.value("mission" + two(m) + "complete", ""), "1") << "seed " << seed << ", mission " << m;
    for (int m = 1; m <= 6; ++m)
      EXPECT_GT(settings.value("BestScore" + two(m), 0), 0) << "seed " << seed << ", mission " << m;
    EXPECT_EQ(settings.value("missionselect", ""), "6");
  }
}

}  // namespace
