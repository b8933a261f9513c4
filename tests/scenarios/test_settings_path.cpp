// The settings path as a player may give it, through the real program: what it says, how it ends and what it
// leaves on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"
#include "tests/engine/odd_files.h"
#include "tests/engine/temp_folder.h"

using nlohmann::json;

TEST(SettingsPath, PathThatIsNoFileStopsWithStatus2AndStaysAsItWas) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;  // false: this system can't make one
    const char* message;
    const char* left;  // what the listing shows at the path afterwards
  };
  const Case cases[] = {
      {"folder", [](const std::string& p) { return std::filesystem::create_directory(p); },
       "it is a folder, not a file", "folder"},
      {"FIFO", odd_files::makeFifo, "it is a FIFO, not a file", "FIFO"},
      {"device", odd_files::makeDevice, "it is a device, not a file", "device"},
      {"socket", odd_files::makeSocket, "it is a socket, not a file", "socket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    std::string path = dir.file("settings.json");
    if (!c.make(path)) {
      std::cout << "skipped: " << c.name << " (this system can't make one)\n";
      continue;
    }
    SandbagRun run =
        runSandbagArgs({"--headless", "--frames", "2", "--assets", SANDBAG_ASSETS, "--mute", "--settings", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "sandbag: cannot keep progress in " + path + ": " + c.message + "\n");
    EXPECT_EQ(odd_files::listing(dir.path()), (std::map<std::string, std::string>{{"settings.json", c.left}}));
  }
}

TEST(SettingsPath, SymlinkedFileGetsTheWritesAndTheLinkStays) {
  TempFolder dir;
  dir.write("saves/progress.json", R"({"BestScore01": 120, "mission01complete": "1"})");
  std::filesystem::create_symlink("saves/progress.json", dir.file("settings.json"));
  SandbagRun run = runSandbagArgs(
      {"--headless", "--frames", "2", "--assets", SANDBAG_ASSETS, "--mute", "--settings", dir.file("settings.json")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  using odd_files::fileHolding;
  const std::map<std::string, std::string> after = {
      {"settings.json", "link to saves/progress.json"},
      {"saves", "folder"},
      {"saves/progress.json",
       fileHolding(R"({"BestScore01": 120, "Help": 0, "heronumber": "0", "mission01complete": "1"})")},
      {"saves/progress.json.lock", fileHolding("")}};
  EXPECT_EQ(odd_files::listing(dir.path()), after);
}

// A file that is no JSON object may be anything of the player's: the game reads nothing from it, says so once
// and plays on, and leaves it and everything beside it exactly as they were.
TEST(SettingsPath, FileThatIsNoSettingsFileIsLeftExactlyAsItWas) {
  const std::string passwd = "root:x:0:0:root:/root:/bin/bash\nplayer:x:1000:1000::/home/player:/bin/bash\n";
  struct Case {
    const char* name;
    std::function<void(const TempFolder&)> make;
    std::string said;  // after "sandbag: settings file FOLDER/"
  };
  auto link = [](const TempFolder& t, const char* to) { std::filesystem::create_symlink(to, t.file("settings.json")); };
  const std::string kLeft =
      ": it is left alone, and progress will not be saved in this run (move or remove it to start afresh)\n";
  const Case cases[] = {
      {"a password file", [&](const TempFolder& t) { t.write("settings.json", passwd); },
       "settings.json is no settings file (invalid JSON: parse error at line 1, column 1: syntax error while parsing "
       "value - invalid literal; last read: 'r')"},
      {"a link to a password file",
       [&](const TempFolder& t) {
         t.write("passwd", passwd);
         link(t, "passwd");
       },
       "passwd is no settings file (invalid JSON: parse error at line 1, column 1: syntax error while parsing value - "
       "invalid literal; last read: 'r')"},
      {"a JSON array", [&](const TempFolder& t) { t.write("settings.json", "[1, 2]"); },
       "settings.json is no settings file (not a JSON object)"},
      {"an empty file", [&](const TempFolder& t) { t.write("settings.json", ""); },
       "settings.json is no settings file (invalid JSON: parse error at line 1, column 1: syntax error while parsing "
       "value - unexpected end of input; expected '[', '{', or a literal)"},
      {"a link to nothing", [&](const TempFolder& t) { link(t, "saves/progress.json"); },
       "settings.json is a symlink to FOLDER/saves/progress.json, which does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    c.make(dir);
    const auto before = odd_files::listing(dir.path());
    // The title saves at once.
    SandbagRun run = runSandbagArgs({"--headless", "--frames", "30", "--assets", SANDBAG_ASSETS, "--mute", "--settings",
                                     dir.file("settings.json")});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string said = c.said;
    if (size_t at = said.find("FOLDER"); at != std::string::npos) said.replace(at, 6, dir.path());
    EXPECT_EQ(run.err, "sandbag: settings file " + dir.path() + "/" + said + kLeft);
    EXPECT_EQ(odd_files::listing(dir.path()), before);
  }
}

// A launch that changes no record writes nothing: the file stays the very same file.
TEST(SettingsPath, LaunchThatChangesNothingWritesNothing) {
  TempFolder dir;
  std::string path = dir.write("settings.json", R"({"Help": 0, "heronumber": "0", "mission01complete": "1"})");
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  SandbagRun run =
      runSandbagArgs({"--headless", "--frames", "30", "--assets", SANDBAG_ASSETS, "--mute", "--settings", path});
  EXPECT_EQ(run.status, 0) << run.err;
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(odd_files::listing(dir.path()).size(), 1u) << "no lock or temporary file";
}

TEST(SettingsPath, OddValueCostsOnlyItsOwnRecordAndTheOriginalIsKept) {
  SandbagRunOptions options;
  options.script = "frames 2\n";
  options.settings = {{"BestScore01", 120}, {"mission01complete", true}, {"mission02complete", "1"}};
  SandbagRun run = runSandbag(options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("sandbag: settings file " + run.folder + "/settings.json: left out 'mission01complete'"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(json::parse(TempFolder::read(run.folder + "/settings.json.corrupt-1")), options.settings);
  const json kept = {{"BestScore01", 120}, {"mission02complete", "1"}, {"heronumber", "0"}, {"Help", 0}};
  EXPECT_EQ(run.settingsAfter, kept);
  ASSERT_FALSE(run.dumps.empty());
  EXPECT_EQ(run.dumps.back()["settings"], kept);
}
