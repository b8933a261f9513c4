// What the program does with the file given to --script: only a regular file of sane size is read, a leading
// byte-order mark is fine, and nothing from the file reaches the terminal raw.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/run/script.h"
#include "sandbag_process.h"
#include "tests/engine/temp_folder.h"

namespace {

TEST(ScriptFiles, APathThatIsNotASaneRegularFileIsRefusedWithStatus2) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("folder"));
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  // Sparse: as large as it claims without taking the disk.
  { std::ofstream(dir.file("huge.txt")) << "frames 1\n"; }
  std::filesystem::resize_file(dir.file("huge.txt"), eng::kScriptMaxBytes + 1);
  ASSERT_EQ(::symlink("folder", dir.file("link").c_str()), 0);
  struct Case {
    std::string path, reason;
  } cases[] = {
      {dir.file("folder"), "is a folder"},
      {dir.file("link"), "is a folder"},
      {dir.file("fifo"), "is a FIFO"},
      {dir.file("huge.txt"), std::to_string(eng::kScriptMaxBytes + 1) + " bytes, more than the " +
                                 std::to_string(eng::kScriptMaxBytes) + " this file may hold"},
      {dir.file("missing.txt"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SandbagRun run = runSandbagArgs({"--headless", "--mute", "--script", c.path});
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_EQ(run.err, "sandbag: cannot read the script " + c.path + ": " + c.reason + "\n");
  }
}

TEST(ScriptFiles, AScriptStartingWithAByteOrderMarkRuns) {
  SandbagRunOptions options;
  options.script =
      "\xEF\xBB\xBF"
      "frames 3\ndump start\n";
  SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.dumps.empty());
  EXPECT_EQ(run.dumps[0]["frame"], 3);
}

TEST(ScriptFiles, ControlBytesOfAScriptAreEscapedInTheMessage) {
  SandbagRunOptions options;
  options.script = "frames 1\n\x1b]0;owned\x07jump\x1b[2J\n";
  SandbagRun run = runSandbag(options);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(":2: unknown command '\\x1b]0;owned\\x07jump\\x1b[2J'"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.err.find('\x07'), std::string::npos);
  EXPECT_EQ(run.err.rfind("sandbag: ", 0), 0u);
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

}  // namespace
