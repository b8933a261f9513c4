#include "engine/io/settings_store.h"

#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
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

// A child flushes ever newer generations of a large store; it is killed at random moments. Every time the
// file must hold one whole generation, never an older one than last time.
TEST(SettingsStoreTest, KillDuringFlushLeavesOldOrNewContent) {
  TempFolder tmp;
  std::string path = tmp.file("settings.json");
  constexpr int kKeys = 2000;
  auto fill = [](SettingsStore& s, int generation) {
    s.setInt("generation", generation);
    for (int i = 0; i < kKeys; ++i) s.setString("key" + std::to_string(i), std::to_string(generation) + "-" + std::to_string(i));
  };
  auto check = [&](int generation) {
    SettingsStore s(path);
    EXPECT_TRUE(s.notice().empty()) << s.notice();
    SettingsStore model;
    fill(model, generation);
    EXPECT_EQ(s.contents(), model.contents()) << "generation " << generation;
  };
  {
    SettingsStore s(path);
    fill(s, 0);
    ASSERT_TRUE(s.flush()) << s.lastError();
  }

  std::mt19937 rng(7);
  int last = 0, advanced = 0;
  for (int round = 0; round < 50; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore s(path);
      for (int g = s.getInt("generation", 0) + 1;; ++g) {
        fill(s, g);
        if (!s.flush()) _exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 80000)(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: flush failed";
    int now = SettingsStore(path).getInt("generation", -1);
    ASSERT_GE(now, last);
    check(now);
    advanced += now > last;
    last = now;
  }
  EXPECT_GT(advanced, 10) << "too few kills landed after a complete flush to mean anything";
}

}  // namespace
