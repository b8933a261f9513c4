#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sandbag_process.h"
#include "tests/engine/temp_folder.h"
#include "title_probe.h"

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
  SandbagRun help = runSandbagArgs({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--strict-assets"), std::string::npos);
  EXPECT_NE(help.out.find("--renderer"), std::string::npos);
  EXPECT_NE(help.out.find("--record FILE"), std::string::npos);
  EXPECT_NE(help.out.find("--autoplay"), std::string::npos);
  SandbagRun version = runSandbagArgs({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("sandbag ", 0), 0u);
}

TEST(CommandLine, BadOptionsExitWithStatus2AndNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--jump"}, "unknown option '--jump'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--seed", "-4"}, "--seed needs a whole number"},
      {{"--scale", "0"}, "--scale needs a number"},
      {{"--renderer", "vulkan"}, "--renderer needs software or opengl"},
      {{"--renderer"}, "--renderer needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--headless", "--script", "/nonexistent/script.txt"}, "cannot read the script"},
      {{"--headless"}, "--headless needs --script, --frames or --autoplay"},
      {{"--autoplay=1"}, "--autoplay takes no value"},
      {{"--headless", "--frames", "1", "--assets", "/nonexistent"}, "does not exist"},
  };
  for (const Case& c : cases) {
    SandbagRun run = runSandbagArgs(c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(CommandLine, MalformedScriptLineStopsBeforeRunningWithItsLineNumber) {
  SandbagRunOptions options;
  options.script = "wait 0.5\n# fine\ntap 10 20\njump 3\n";
  SandbagRun run = runSandbag(options);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(":4:"), std::string::npos) << run.err;
  EXPECT_TRUE(run.dumps.empty());
}

TEST(CommandLine, ScriptRunsFramesDumpsAndScreenshots) {
  SandbagRunOptions options;
  options.script = "frames 3\ndump first\nwait 0.5\nscreenshot shot.png\ndump second\n";
  SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["label"], "first");
  EXPECT_EQ(run.dumps[0]["frame"], 3);
  EXPECT_EQ(run.dumps[1]["frame"], 33);
  EXPECT_EQ(run.dumps[2]["label"], "end");
  for (const char* key : {"scene", "nodes", "settings", "sound"}) EXPECT_TRUE(run.dumps[0].contains(key)) << key;
  EXPECT_TRUE(std::filesystem::file_size(run.folder + "/shot.png") > 0);
}

TEST(CommandLine, BackgroundStopsTheFrameLoopUntilForeground) {
  SandbagRunOptions options;
  options.script = "frames 10\nbackground\nwait 2\ndump away\nforeground\nframes 5\ndump back\nquit\nframes 100\n";
  SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["frame"], 10);
  EXPECT_EQ(run.dumps[0]["animating"], false);
  EXPECT_EQ(run.dumps[1]["frame"], 15);
  EXPECT_EQ(run.dumps.back()["frame"], 15);  // quit ends the run
}

// A recording that can't be made is said once and the game plays on; whatever is at the name stays as it was.
TEST(CommandLine, ARecordingPathThatCannotBeUsedIsSaidOnceAndThePlayGoesOn) {
  TempFolder dir;
  const std::string kept = dir.write("kept.txt", "a player's notes\n");
  std::filesystem::create_symlink(dir.file("elsewhere.txt"), dir.file("link.txt"));
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {dir.path(), "something already has that name"},
      {kept, "something already has that name"},
      {dir.file("link.txt"), "something already has that name"},
      {dir.file("missing/played.txt"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SandbagRun run = runSandbag({"tap 10 20\nframes 3\n", nullptr, {"--record", c.path}, true});
    EXPECT_EQ(run.status, 0) << c.path;
    const std::string said = "sandbag: cannot record to " + c.path + ": " + c.reason + "\n";
    size_t at = run.err.find(said);
    EXPECT_NE(at, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("cannot record", at + said.size()), std::string::npos) << run.err;
    ASSERT_FALSE(run.dumps.empty()) << c.path;
    EXPECT_EQ(run.dumps.back()["frame"], 4) << "played on";
  }
  EXPECT_EQ(scenarios::readFile(kept), "a player's notes\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere.txt"))) << "the link was not followed";
}
