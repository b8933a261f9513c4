#include "engine/io/settings_store.h"

#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using eng::SettingsStore;
using nlohmann::json;

TEST(SettingsStoreTest, RoundTripKeepsEachRecordsForm) {
  TempFolder tmp;
  std::string path = tmp.file("settings.json");
  {
    SettingsStore s(path);
    EXPECT_TRUE(s.notice().empty());
    s.setInt("BestScore01", 120);
    s.setString("mission01complete", "1");
    s.setString("missionselect", "2");
    s.setInt("Help", -7);
    s.setString("Help", "overwritten");
    ASSERT_TRUE(s.flush()) << s.lastError();
  }
  EXPECT_EQ(json::parse(TempFolder::read(path)),
            json({{"BestScore01", 120}, {"Help", "overwritten"}, {"mission01complete", "1"}, {"missionselect", "2"}}));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  SettingsStore again(path);
  EXPECT_TRUE(again.notice().empty());
  EXPECT_EQ(again.getInt("BestScore01", 0), 120);
  EXPECT_EQ(again.getString("mission01complete", "default value"), "1");
  EXPECT_EQ(again.getString("absent", "default value"), "default value");
  EXPECT_EQ(again.getInt("absent", 5), 5);
  EXPECT_EQ(again.contents(), json::parse(TempFolder::read(path)));
}

TEST(SettingsStoreTest, ReadsEachFormAsTheOther) {
  SettingsStore s;
  s.setInt("int", -120);
  EXPECT_EQ(s.getString("int", "d"), "-120");
  struct Case {
    const char* stored;
    int expected;  // with default 9
  } cases[] = {{"42", 42}, {"-3", -3}, {"0", 0}, {"2147483647", 2147483647}, {"2147483648", 9}, {"", 9},
               {"4x", 9},  {" 4", 9}, {"4 ", 9},  {"+4", 9},                 {"1.5", 9},        {"1", 1}};
  for (const Case& c : cases) {
    s.setString("k", c.stored);
    EXPECT_EQ(s.getInt("k", 9), c.expected) << "'" << c.stored << "'";
  }
}

TEST(SettingsStoreTest, MemoryOnlyStoreFlushesNothing) {
  SettingsStore s;
  s.setInt("a", 1);
  EXPECT_TRUE(s.flush());
  EXPECT_TRUE(s.lastError().empty());
  EXPECT_EQ(s.getInt("a", 0), 1);
}

TEST(SettingsStoreTest, MissingFileIsAnEmptyStoreAndItsFolderIsMadeAtFlush) {
  TempFolder tmp;
  std::string path = tmp.file("a/b/settings.json");
  SettingsStore s(path);
  EXPECT_TRUE(s.notice().empty());
  EXPECT_EQ(s.contents(), json::object());
  s.setString("k", "v");
  ASSERT_TRUE(s.flush()) << s.lastError();
  EXPECT_EQ(SettingsStore(path).getString("k", ""), "v");
}

TEST(SettingsStoreTest, UnreadableFileIsKeptAsideAndDefaultsRead) {
  const std::string cases[] = {
      "",
      "{",
      "{\"a\": \"b",
      "{\"BestScore01\": 120,",
      "[1, 2]",
      "\"text\"",
      "120",
      "null",
      "{\"a\": 1.5}",
      "{\"a\": true}",
      "{\"a\": null}",
      "{\"a\": [1]}",
      "{\"a\": {\"b\": 1}}",
      "{\"a\": 3000000000}",
      "{\"a\": -3000000000}",
      "{\"a\": 1e400}",
      "{\"a\": 1, \"b\": false}",
      "{\"a\": \"\xff\xfe\"}",
      std::string("\x00\x01\x89PNG\r\n\x1a\n\xff\xd8", 11),
      "{\"a\": 1} trailing",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    TempFolder tmp;
    std::string path = tmp.write("settings.json", bytes);
    SettingsStore s(path);
    EXPECT_EQ(s.contents(), json::object());
    EXPECT_EQ(s.getInt("a", 7), 7);
    EXPECT_NE(s.notice().find("kept as " + path + ".corrupt-1"), std::string::npos) << s.notice();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(TempFolder::read(path + ".corrupt-1"), bytes);
    // The notice may be shown anywhere, so it is plain text whatever the file held.
    for (char c : s.notice()) EXPECT_TRUE(c >= ' ' && c <= '~') << s.notice();
    ASSERT_TRUE(s.flush()) << s.lastError();
    EXPECT_EQ(json::parse(TempFolder::read(path)), json::object());
  }
}

TEST(SettingsStoreTest, KeptAsideUnderTheFirstFreeNumber) {
  TempFolder tmp;
  std::string path = tmp.file("settings.json");
  tmp.write("settings.json.corrupt-1", "older");
  tmp.write("settings.json", "junk");
  SettingsStore s(path);
  EXPECT_EQ(TempFolder::read(path + ".corrupt-1"), "older");
  EXPECT_EQ(TempFolder::read(path + ".corrupt-2"), "junk");
  EXPECT_NE(s.notice().find(".corrupt-2"), std::string::npos) << s.notice();
}

TEST(SettingsStoreTest, LeftoverTemporaryFileIsIgnored) {
  TempFolder tmp;
  tmp.write("settings.json", "{\"a\": 1}");
  tmp.write("settings.json.tmp", "{\"a\": 2, \"torn");
  SettingsStore s(tmp.file("settings.json"));
  EXPECT_TRUE(s.notice().empty());
  EXPECT_EQ(s.getInt("a", 0), 1);
}

TEST(SettingsStoreTest, FlushFailureIsReported) {
  TempFolder tmp;
  tmp.write("plain-file", "x");
  std::filesystem::create_directories(tmp.file("blocked/settings.json.tmp"));
  // Folders that can't be made (a file is in the way), and a temporary file that can't be made.
  for (std::string path : {tmp.file("plain-file/settings.json"), tmp.file("plain-file/deeper/settings.json"),
                           tmp.file("blocked/settings.json")}) {
    SettingsStore s(path);
    s.setInt("a", 1);
    EXPECT_FALSE(s.flush()) << path;
    EXPECT_NE(s.lastError().find(path), std::string::npos) << s.lastError();
    EXPECT_EQ(s.getInt("a", 0), 1) << "the values stay in memory";
  }
}

// A child may write only part of the new file before it dies (the file size limit kills it) or before the
// write fails (the signal ignored): either way the old file must be whole and the failure reported.
TEST(SettingsStoreTest, FlushThatDiesMidWriteLeavesTheOldFile) {
  TempFolder tmp;
  std::string path = tmp.file("settings.json");
  {
    SettingsStore s(path);
    s.setString("old", "record");
    ASSERT_TRUE(s.flush()) << s.lastError();
  }
  const std::string old = TempFolder::read(path);
  struct Case {
    rlim_t limit;
    bool dies;
  } cases[] = {{0, true}, {1, true}, {old.size() + 100, true}, {old.size() + 100, false}};
  for (const Case& c : cases) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      rlimit none{0, 0}, limit{c.limit, c.limit};
      setrlimit(RLIMIT_CORE, &none);
      if (!c.dies) signal(SIGXFSZ, SIG_IGN);
      SettingsStore s(path);
      s.setString("new", std::string(10000, 'n'));
      setrlimit(RLIMIT_FSIZE, &limit);
      bool flushed = s.flush();
      _exit(!flushed && s.lastError().find("write") != std::string::npos ? 3 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (c.dies)
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "limit " << c.limit;
    else
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the failed write was not reported";
    EXPECT_EQ(TempFolder::read(path), old) << "limit " << c.limit;
    SettingsStore after(path);
    EXPECT_TRUE(after.notice().empty()) << after.notice();
  }
}

// A child flushes ever newer generations of a large store and reports each one done through a pipe; it is
// killed at a random moment of a later one. Every time the file must hold one whole generation, newer than
// the last time.
TEST(SettingsStoreTest, KillDuringFlushLeavesOldOrNewContent) {
  TempFolder tmp;
  std::string path = tmp.file("settings.json");
  constexpr int kKeys = 2000;
  auto fill = [](SettingsStore& s, int generation) {
    s.setInt("generation", generation);
    for (int i = 0; i < kKeys; ++i)
      s.setString("key" + std::to_string(i), std::to_string(generation) + "-" + std::to_string(i));
  };
  {
    SettingsStore s(path);
    fill(s, 0);
    ASSERT_TRUE(s.flush()) << s.lastError();
  }

  std::mt19937 rng(7);
  int last = 0;
  for (int round = 0; round < 50; ++round) {
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(done[0]);
      SettingsStore s(path);
      for (int g = s.getInt("generation", 0) + 1;; ++g) {
        fill(s, g);
        if (!s.flush() || write(done[1], "x", 1) != 1) _exit(1);
      }
    }
    close(done[1]);
    // Two flushes done give the length of one; the kill lands anywhere in the one after.
    char byte;
    ASSERT_EQ(read(done[0], &byte, 1), 1) << "the child failed before its first flush";
    auto first = std::chrono::steady_clock::now();
    ASSERT_EQ(read(done[0], &byte, 1), 1) << "the child failed before its second flush";
    auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - first);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, long(cycle.count()))(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(done[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: a flush failed";

    SettingsStore s(path);
    EXPECT_TRUE(s.notice().empty()) << s.notice();
    int now = s.getInt("generation", -1);
    ASSERT_GT(now, last);
    SettingsStore expected;
    fill(expected, now);
    ASSERT_EQ(s.contents(), expected.contents()) << "generation " << now;
    last = now;
  }
}

}  // namespace
