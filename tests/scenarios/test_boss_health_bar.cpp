// The boss's health bar through the real program: mission 2 counted down to its boss (the battle's testing
// hook) and fought by the bot; the dump's bossHealthBar follows the boss's hit points against its toughness
// while it is on the field, and is absent while it is not.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"

using nlohmann::json;

namespace {

TEST(BossHealthBar, FollowsTheBossHitPointsAgainstItsToughnessWhileItIsOnTheField) {
  std::string script;
  for (int i = 0; i < 140; ++i) script += "hook defeated 49\nframes 15\ndump\n";
  SandbagRunOptions options;
  options.script = script;
  options.settings = {{"Help", 1}, {"mission01complete", "1"}, {"mission01nomissrate", "1"}};
  options.extraArgs = {"--autoplay", "--seed", "2"};
  const SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;

  int shown = 0, lowest = 1000;
  for (const json& d : run.dumps) {
    if (d["scene"] != "battle" || d["missionIndex"] != 1 || d["enemies"].empty()) continue;
    const json* boss = nullptr;
    for (const json& e : d["enemies"])
      if (e["kind"] == 13) boss = &e;
    ASSERT_NE(boss, nullptr);
    const bool onField = (*boss)["onField"] == 1 && (*boss)["alive"] == 1;
    ASSERT_EQ(d.contains("bossHealthBar"), onField) << "frame " << d["frame"];
    if (!onField) continue;
    const json& bar = d["bossHealthBar"];
    EXPECT_EQ(bar.size(), 2u) << bar.dump();
    EXPECT_EQ(bar["total"], 40) << "mission 2's boss toughness";
    EXPECT_EQ(bar["current"], (*boss)["hitPoints"]);
    EXPECT_TRUE(d["nodes"]["bossHealthBar"]["visible"].get<bool>());
    ++shown;
    lowest = std::min(lowest, bar["current"].get<int>());
  }
  EXPECT_GT(shown, 5);
  EXPECT_LT(lowest, 40) << "the bar fell as the boss was hit";
  EXPECT_LT(lowest, 20);
}

}  // namespace
