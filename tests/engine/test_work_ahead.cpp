// Work done ahead on worker threads: each file's job runs once whichever way its result is taken, and what is
// hurried runs first.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/work_ahead.h"
#include "engine/io/files_under.h"
#include "read_watch.h"
#include "temp_folder.h"

namespace {

// What the jobs did, and a gate that holds back the job on "gate" until it is opened.
struct Jobs {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> ran;
  bool gateOpen = true, atGate = false;

  void reset(bool gateOpen_) {
    std::lock_guard lock(mutex);
    ran.clear();
    gateOpen = gateOpen_;
    atGate = false;
  }
  void open() {
    std::lock_guard lock(mutex);
    gateOpen = true;
    changed.notify_all();
  }
  void waitAtGate() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return atGate; });
  }
};
Jobs jobs;

// "bad…" fails; every other file gives its name's length.
std::optional<size_t> lengthJob(const std::string& path) {
  std::unique_lock lock(jobs.mutex);
  jobs.ran.push_back(path);
  jobs.changed.notify_all();
  if (path == "gate") {
    jobs.atGate = true;
    jobs.changed.notify_all();
    jobs.changed.wait(lock, [] { return jobs.gateOpen; });
  }
  if (path.starts_with("bad")) return std::nullopt;
  return path.size();
}

}  // namespace

TEST(WorkAhead, EachFilesJobRunsOnceHoweverItsResultIsTaken) {
  const std::vector<std::string> files = {"gate", "a", "bb", "bad", "ccc", "a", "dddd"};
  struct Case {
    const char* name;
    size_t threads;
    bool takeBackwards;
  } cases[] = {
      {"no threads: every job runs when taken", 0, false},
      {"one thread held at its first file: the rest are taken while queued", 1, true},
      {"several threads", 4, false},
      {"several threads, taken backwards", 4, true},
  };
  for (const Case& c : cases) {
    if (c.threads > 0 && !worksAhead()) continue;
    SCOPED_TRACE(c.name);
    jobs.reset(c.threads != 1);
    std::map<std::string, std::optional<size_t>> taken;
    {
      eng::WorkAhead<size_t> ahead(files, c.threads, lengthJob);
      if (c.threads == 1) jobs.waitAtGate();
      std::vector<std::string> order = {"a", "bb", "bad", "ccc", "dddd"};
      if (c.takeBackwards) std::reverse(order.begin(), order.end());
      for (const std::string& f : order) {
        EXPECT_TRUE(ahead.holds(f)) << f;
        taken[f] = ahead.take(f);
        EXPECT_FALSE(ahead.holds(f)) << f;
        EXPECT_FALSE(ahead.take(f)) << "taken once: " << f;
      }
      jobs.open();
      taken["gate"] = ahead.take("gate");  // under way or done by now, or still queued without threads
      EXPECT_FALSE(ahead.take("never given"));
    }
    for (const auto& [file, result] : taken) {
      if (file.starts_with("bad")) {
        EXPECT_FALSE(result) << "a failed job has no result";
      } else {
        EXPECT_EQ(result, file.size()) << file;
      }
    }
    std::vector<std::string> ran = jobs.ran;
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "bad", "bb", "ccc", "dddd", "gate"})) << "each once";
  }
}

TEST(WorkAhead, WhatIsHurriedRunsNextInTheOrderGiven) {
  if (!worksAhead()) GTEST_SKIP() << "one core: nothing runs ahead";
  jobs.reset(false);
  eng::WorkAhead<size_t> ahead({"gate", "a", "b", "c", "d", "e"}, 1, lengthJob);
  jobs.waitAtGate();
  ahead.hurry({"d", "gone", "b"});
  jobs.open();
  std::unique_lock lock(jobs.mutex);
  jobs.changed.wait(lock, [] { return jobs.ran.size() >= 3; });
  EXPECT_EQ(std::vector<std::string>(jobs.ran.begin(), jobs.ran.begin() + 3),
            (std::vector<std::string>{"gate", "d", "b"}));
}

// Regular files with the ending, largest first; links, folders and other endings left out.
TEST(FilesUnder, FindsRegularFilesWithTheEndingLargestFirst) {
  TempFolder dir;
  const std::string small = dir.write("small.png", "x"), large = dir.write("deep/er/large.png", "xxxxxxxx");
  const std::string twin = dir.write("twin.png", "xx"), another = dir.write("another.png", "xx");
  dir.write("sound.wav", "xxxxxxxxxxxx");
  dir.write("png", "xxx");
  std::filesystem::create_directory(dir.file("folder.png"));
  std::filesystem::create_symlink(small, dir.file("link.png"));
  dir.write("../" + std::filesystem::path(dir.path()).filename().string() + "-outside/o.png", "xxxxx");
  std::filesystem::create_directory_symlink(dir.path() + "-outside", dir.file("linked"));
  EXPECT_EQ(eng::filesUnder(dir.path(), ".png"), (std::vector<std::string>{large, another, twin, small}));
  std::filesystem::remove_all(dir.path() + "-outside");
  EXPECT_TRUE(eng::filesUnder(dir.file("missing"), ".png").empty());
  EXPECT_TRUE(eng::filesUnder(dir.path(), ".png", 5).empty()) << "more entries than that: not walked through";
}
