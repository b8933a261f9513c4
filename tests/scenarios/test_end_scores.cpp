// A won mission's board through the real program: the bot wins missions with their rosters counted down to
// the last enemy (the battle's testing hook), and each board it sees shows no enemy left, the mission's score
// and its best, with the "new best" stamp when the win raised the record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"

using nlohmann::json;

namespace {

TEST(EndScores, EachWonBoardShowsNoEnemyLeftTheScoreAndTheBest) {
  std::string script;
  for (int i = 0; i < 1200; ++i) script += "hook defeated 49\nframes 5\ndump\n";
  SandbagRunOptions options;
  options.script = script + "quit\n";
  // Mission 2's best is already higher than any first win there.
  options.settings = {{"Help", 1}, {"BestScore02", 9000}};
  options.extraArgs = {"--autoplay", "--seed", "2"};
  const SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;

  std::set<int> boards;
  for (const json& d : run.dumps) {
    if (d["scene"] != "battle") continue;
    const json& shown = d["endScores"];
    if (d["successShown"] != 1 || shown.is_null() || shown["shown"] != true) continue;
    const int mission = d["missionIndex"].get<int>() + 1;
    SCOPED_TRACE("mission " + std::to_string(mission) + " at frame " + std::to_string(d["frame"].get<long>()));
    boards.insert(mission);
    EXPECT_EQ(d["enemiesLeftDigits"], "00");
    EXPECT_EQ(d["enemiesLeft"], 0);
    EXPECT_EQ(std::stoi(shown["score"].get<std::string>()), d["finalScore"].get<int>());
    EXPECT_EQ(std::stoi(shown["best"].get<std::string>()), d["bestScores"][mission - 1].get<int>());
    EXPECT_EQ(shown["newBest"], mission != 2);
    EXPECT_EQ(d["nodes"]["endNewBest"]["visible"], mission != 2);
  }
  EXPECT_TRUE(boards.count(1) && boards.count(2)) << "the first two boards were seen";
}

}  // namespace
