// The bot at the controls of the real program: through the menus into a battle, the help it reads, the end
// boards it answers, the same game under the same seed, and its recording replayed without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"
#include "tests/engine/temp_folder.h"
#include "title_probe.h"

using nlohmann::json;

namespace {

bool shown(const json& dump, const char* name) {
  return dump["nodes"].contains(name) && dump["nodes"][name]["visible"].get<bool>();
}

// A script beside the bot that only waits and looks: a dump every `step` frames, `count` times.
std::string watch(int count, int step) {
  std::string script;
  for (int i = 0; i < count; ++i) script += "frames " + std::to_string(step) + "\ndump\n";
  return script;
}

SandbagRun autoplay(const std::string& script, const json& settings, std::vector<std::string> args = {}) {
  SandbagRunOptions options;
  options.script = script;
  options.settings = settings;
  options.extraArgs = std::move(args);
  options.extraArgs.push_back("--autoplay");
  return runSandbag(options);
}

// What the bot went through, in order, as seen in the dumps: the help question, each page, the battle proper.
std::vector<std::string> sights(const SandbagRun& run) {
  std::vector<std::string> seen;
  auto see = [&seen](const std::string& what) {
    if (seen.empty() || seen.back() != what) seen.push_back(what);
  };
  for (const json& d : run.dumps) {
    if (d["scene"] != "battle") continue;
    if (shown(d, "helpAskBoard")) see("question");
    for (const char* page : {"helpPage1", "helpPage2", "helpPage3"})
      if (shown(d, page)) see(page);
    if (d["battleStarted"] == 1) see("battle");
  }
  return seen;
}

// The title asks for help on every visit: a new player says yes and reads every page, once.
TEST(Autoplay, FromTheTitleIntoTheFirstMissionReadingTheHelpOnce) {
  SandbagRun run = autoplay(watch(100, 15), nullptr);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(sights(run), (std::vector<std::string>{"question", "helpPage1", "helpPage2", "helpPage3", "battle"}));
  const json& end = labelledDump(run, "end");
  EXPECT_EQ(end["scene"], "battle");
  EXPECT_EQ(end["missionIndex"], 0);
  EXPECT_EQ(end["settings"]["missionselect"], "1");
  EXPECT_EQ(end["settings"]["Help"], 1);
  EXPECT_EQ(end["battleStarted"], 1);
}

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
  SandbagRun first = autoplay("", {{"Help", 1}}, {"--seed", "7", "--frames", "4000"});
  SandbagRun second = autoplay("", {{"Help", 1}}, {"--seed", "7", "--frames", "4000"});
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(second.status, 0) << second.err;
  const json& end = labelledDump(first, "end");
  EXPECT_EQ(end["frame"], 4000);
  EXPECT_EQ(end["scene"], "battle");
  EXPECT_EQ(labelledDump(second, "end"), end);
}

// The bot's touches are recorded like a player's: a recording of the first mission won and the next begun
// replays without the bot to the same end.
TEST(Autoplay, ARecordedAutoplayMissionReplaysWithoutTheBotToTheSameDump) {
  TempFolder folder;
  const std::string recording = folder.file("autoplay.txt");
  SandbagRun played = autoplay("", nullptr, {"--seed", "5", "--frames", "9000", "--record", recording});
  ASSERT_EQ(played.status, 0) << played.err;
  const std::string lines = scenarios::readFile(recording);
  EXPECT_NE(lines.find("# seed 5\n"), std::string::npos) << lines;

  SandbagRunOptions replay;
  replay.script = lines;
  replay.extraArgs = {"--seed", "5"};
  SandbagRun replayed = runSandbag(replay);
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  const json& end = labelledDump(played, "end");
  EXPECT_EQ(end["scene"], "battle");
  EXPECT_EQ(end["settings"]["mission01complete"], "1");
  EXPECT_EQ(end["missionIndex"], 1);
  EXPECT_EQ(labelledDump(replayed, "end"), end);
}

}  // namespace
