// The files a run writes (--dump FILE, a script's screenshot FILE), through the real program: a new name or a
// regular file gets what was written, anything else at the name or beside it stays as it was, and a file that
// can't be written is said once and ends the run with status 1.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbag_process.h"
#include "tests/engine/odd_files.h"
#include "tests/engine/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Listing = std::map<std::string, std::string>;

const std::string kNotes = "a player's notes";

// What a run made, in the listing's words: "PNG W x H" for a picture, "dumps A, B" for the labels of the dump
// lines; anything else as the listing says it.
std::string madeOf(const std::string& said) {
  if (said.rfind("file ", 0) != 0) return said;
  std::string bytes = said.substr(5);
  if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 && bytes.size() >= 24) {
    auto number = [&](size_t at) {
      return (unsigned(uint8_t(bytes[at])) << 24) | (unsigned(uint8_t(bytes[at + 1])) << 16) |
             (unsigned(uint8_t(bytes[at + 2])) << 8) | unsigned(uint8_t(bytes[at + 3]));
    };
    return "PNG " + std::to_string(number(16)) + " x " + std::to_string(number(20));
  }
  std::string labels;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json dump = nlohmann::json::parse(line, nullptr, false);
    if (dump.is_discarded() || !dump.contains("label")) return said;
    labels += (labels.empty() ? "" : ", ") + dump["label"].get<std::string>();
  }
  return labels.empty() ? said : "dumps " + labels;
}

Listing made(const std::string& folder) {
  Listing out = odd_files::listing(folder);
  for (auto& [name, what] : out) what = madeOf(what);
  return out;
}

mode_t modeOf(const std::string& file) {
  struct stat st;
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

std::string inFolder(std::string text, const TempFolder& dir) {
  for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir.path());
  return text;
}

struct Case {
  const char* name;
  std::function<bool(const TempFolder&)> make;
  std::string file;    // in the folder unless absolute
  std::string reason;  // empty: written; DIR stands for the folder
  Listing after;       // OUT stands for what the run writes
  mode_t mode = 0;     // of the file written
  long sizeLimit = 0;  // of every file the run writes
};

std::vector<Case> cases() {
  auto notes = [](const TempFolder& dir) { return !dir.write("notes.txt", kNotes).empty(); };
  auto linkAt = [notes](const char* name) {
    return [=](const TempFolder& dir) { return notes(dir) && ::symlink("notes.txt", dir.file(name).c_str()) == 0; };
  };
  const std::string kept = odd_files::fileHolding(kNotes);
  mode_t mask = ::umask(0);
  ::umask(mask);
  return {
      {"a new name", [](const TempFolder&) { return true; }, "out", "", {{"out", "OUT"}}, mode_t(0644 & ~mask)},
      {"a regular file replaced, its mode kept",
       [](const TempFolder& dir) { return ::chmod(dir.write("out", kNotes).c_str(), 0600) == 0; },
       "out",
       "",
       {{"out", "OUT"}},
       0600},
      {"a crash's leftover beside it replaced",
       [](const TempFolder& dir) { return !dir.write("out.tmp", "the first lines").empty(); },
       "out",
       "",
       {{"out", "OUT"}},
       mode_t(0644 & ~mask)},
      {"a symlink at the name",
       linkAt("out"),
       "out",
       "it is a symlink, not a regular file",
       {{"notes.txt", kept}, {"out", "link to notes.txt"}}},
      {"a symlink beside it",
       linkAt("out.tmp"),
       "out",
       "DIR/out.tmp is in the way (a symlink)",
       {{"notes.txt", kept}, {"out.tmp", "link to notes.txt"}}},
      {"a folder",
       [](const TempFolder& dir) { return fs::create_directory(dir.file("out")); },
       "out",
       "it is a folder, not a regular file",
       {{"out", "folder"}}},
      {"a device", [](const TempFolder&) { return true; }, "/dev/full", "it is a device, not a regular file", {}},
      {"a FIFO",
       [](const TempFolder& dir) { return odd_files::makeFifo(dir.file("out")); },
       "out",
       "it is a FIFO, not a regular file",
       {{"out", "FIFO"}}},
      {"a write that fails",
       [](const TempFolder& dir) { return !dir.write("out", kNotes).empty(); },
       "out",
       "write DIR/out.tmp: File too large",
       {{"out", kept}},
       0,
       512},
  };
}

// Each case once as the dump and once as a screenshot, with the settings and the script in another folder.
void runEachCase(const char* output) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(std::string(output) + ": " + c.name);
    TempFolder dir, home;
    ASSERT_TRUE(c.make(dir));
    std::string file = c.file[0] == '/' ? c.file : dir.file(c.file);
    bool dump = output == std::string("dump");
    std::string script =
        home.write("script.txt", dump ? "frames 2\ndump first\n" : "frames 2\nscreenshot " + file + "\n");
    std::vector<std::string> args{"--headless", "--assets", SANDBAG_ASSETS, "--mute",
                                  "--seed",     "1",        "--settings",   home.file("settings.json"),
                                  "--script",   script};
    if (dump) args.insert(args.end(), {"--dump", file});
    SandbagRun run = runSandbagArgs(args, {.fileSize = c.sizeLimit});
    std::string said = dump ? "sandbag: cannot write the dump file " : "sandbag: line 2: cannot write the screenshot ";
    EXPECT_EQ(run.err, c.reason.empty() ? "" : said + file + ": " + inFolder(c.reason, dir) + "\n");
    EXPECT_EQ(run.status, c.reason.empty() ? 0 : 1);
    Listing after = c.after;
    for (auto& [name, what] : after)
      if (what == "OUT") what = dump ? "dumps first, end" : "PNG 640 x 1136";
    EXPECT_EQ(made(dir.path()), after);
    if (c.mode) {
      EXPECT_EQ(modeOf(file), c.mode);
    }
  }
}

TEST(OutputFiles, TheDumpGoesOnlyToANewNameOrARegularFile) { runEachCase("dump"); }

TEST(OutputFiles, AScreenshotGoesOnlyToANewNameOrARegularFile) { runEachCase("screenshot"); }

// A run killed mid-way leaves the lines so far in FILE.tmp and FILE as it was; the next run replaces the leftover.
TEST(OutputFiles, ACrashLeavesTheDumpSoFarBesideTheFile) {
  TempFolder dir, home;
  dir.write("out", kNotes);
  std::string forever;
  for (int i = 0; i < 100; ++i) forever += "frames 10000000\n";
  std::string killed = home.write("killed.txt", "frames 2\ndump first\n" + forever);
  std::string whole = home.write("whole.txt", "frames 2\ndump again\n");
  std::vector<std::string> args{
      "--headless", "--assets",      SANDBAG_ASSETS, "--mute", "--seed", "1", "--settings", home.file("settings.json"),
      "--dump",     dir.file("out"), "--script"};
  args.push_back(killed);
  SandbagRun run = runSandbagArgs(args, {.cpuSeconds = 1});
  EXPECT_EQ(run.status, 128 + SIGXCPU);
  EXPECT_EQ(made(dir.path()), (Listing{{"out", odd_files::fileHolding(kNotes)}, {"out.tmp", "dumps first"}}));
  args.back() = whole;
  run = runSandbagArgs(args);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(made(dir.path()), (Listing{{"out", "dumps again, end"}}));
}

// The browser build prints the dump on the console through /dev/stdout.
TEST(OutputFiles, TheDumpToStandardOutputOpensNothing) {
  for (const char* name : {"-", "/dev/stdout"}) {
    SCOPED_TRACE(name);
    TempFolder home;
    std::string script = home.write("script.txt", "frames 2\ndump first\n");
    SandbagRun run = runSandbagArgs({"--headless", "--assets", SANDBAG_ASSETS, "--mute", "--seed", "1", "--settings",
                                     home.file("settings.json"), "--script", script, "--dump", name});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(madeOf("file " + run.out), "dumps first, end");
    Listing after = odd_files::listing(run.folder);
    EXPECT_EQ(after.size(), 2u) << "stdout.txt and stderr.txt alone";
    EXPECT_FALSE(after.count("-"));
  }
}

}  // namespace
