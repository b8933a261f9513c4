// The mission brief through the real program: from the level load it stays on screen, whole, until the help
// question takes its place, long enough to be read.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"

using nlohmann::json;

namespace {

constexpr long kReadable = 120;  // 2 s

TEST(MissionBrief, TheBriefStaysUpFromTheLevelLoadUntilTheHelpQuestionTakesItsPlace) {
  std::string script;
  // 120 rounds of 5 frames are 600 frames, or 10 s. The state is seen only every fifth frame, so
  // the measured times are that coarse.
  for (int i = 0; i < 120; ++i) script += "frames 5\ndump\n";
  SandbagRunOptions options;
  options.script = script;
  options.extraArgs = {"--autoplay"};
  const SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;

  // -1 means not seen yet. Each is set once, to the frame of the first dump that shows the change.
  long shown = -1, gone = -1;
  for (const json& d : run.dumps) {
    if (d["scene"] != "battle") continue;
    const json& nodes = d["nodes"];
    // The key is looked up first because indexing a const JSON object with a missing key is
    // undefined.
    const bool brief = nodes.contains("startBoard") && nodes["startBoard"]["visible"] == true;
    const bool question = nodes.contains("helpAskBoard") && nodes["helpAskBoard"]["visible"] == true;
    if (brief) {
      EXPECT_EQ(nodes["startBoard"]["movement"], "ui_game_start_nomissbonus01");
      EXPECT_EQ(nodes["bonusBanner"]["visible"], true) << d["frame"];
      EXPECT_EQ(nodes["statusBanner"]["visible"], true) << d["frame"];
      EXPECT_EQ(nodes["statusBanner"]["movement"], "mission01") << d["frame"];
      EXPECT_FALSE(question) << "never both, frame " << d["frame"];
      if (shown < 0) shown = d["frame"];
    } else if (shown >= 0 && gone < 0) {
      // The first dump without the brief after it was seen; the question must already be up in
      // that same dump.
      gone = d["frame"];
      EXPECT_TRUE(question) << "the question takes its place, frame " << gone;
      EXPECT_FALSE(nodes.contains("startBoard")) << "and the brief is gone";
    }
  }
  // Were the brief never seen, none of the checks inside the loop would have run.
  ASSERT_GE(shown, 0) << "the brief was seen";
  ASSERT_GE(gone, 0) << "and replaced";
  EXPECT_GE(gone - shown, kReadable);
}

}  // namespace
