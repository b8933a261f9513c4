#include "engine/io/settings_store.h"

#include "engine/core/log.h"

#include "tests/engine/odd_files.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

namespace {

using eng::SettingsStore;
using nlohmann::json;

std::string said(const SettingsStore& s) {
  std::string all;
  for (const std::string& line : s.notices()) all += line + "\n";
  return all;
}

// Notices may be shown on any terminal, so they hold no control bytes whatever the file held.
void expectPlainText(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    for (unsigned char c : line) EXPECT_TRUE(c >= ' ' && c != 0x7f) << line;
}

TEST(SettingsStoreTest, RoundTripKeepsEachRecordsForm) {
  TempFolder tmp;
  std::string path = tmp.file("settings.json");
  {
    SettingsStore s(path);
    EXPECT_TRUE(s.notices().empty());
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
  EXPECT_TRUE(again.notices().empty());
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
  } cases[] = {{"42", 42},        {"-3", -3}, {"0", 0},   {"2147483647", 2147483647},
               {"2147483648", 9}, {"", 9},    {"4x", 9},  {" 4", 9},
               {"4 ", 9},         {"+4", 9},  {"1.5", 9}, {"1", 1}};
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
  EXPECT_TRUE(s.notices().empty());
  EXPECT_EQ(s.contents(), json::object());
  s.setString("k", "v");
  ASSERT_TRUE(s.flush()) << s.lastError();
  EXPECT_EQ(SettingsStore(path).getString("k", ""), "v");
}

// Whatever is there may be a player's file of another kind: it is read as nothing and left exactly as it is.
TEST(SettingsStoreTest, FileThatIsNoJsonObjectIsLeftAsItIsAndNothingSaved) {
  const std::string cases[] = {
      "",
      "{",
      "{\"a\": \"b",
      "{\"BestScore01\": 120,",
      "[1, 2]",
      "\"text\"",
      "120",
      "null",
      "{\"a\": 1e400}",
      "{\"a\": \"\xff\xfe\"}",
      std::string("\x00\x01\x89PNG\r\n\x1a\n\xff\xd8", 11),
      "{\"a\": 1} trailing",
      "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    TempFolder tmp;
    std::string path = tmp.write("settings.json", bytes);
    const auto before = odd_files::listing(tmp.path());
    SettingsStore s(path);
    EXPECT_EQ(s.contents(), json::object());
    EXPECT_EQ(s.getInt("a", 7), 7);
    ASSERT_EQ(s.notices().size(), 1u);
    EXPECT_EQ(s.notices()[0].rfind("settings file " + path + " is no settings file (", 0), 0u) << s.notices()[0];
    EXPECT_NE(s.notices()[0].find("): it is left alone, and progress will not be saved in this run (move or remove it "
                                  "to start afresh)"),
              std::string::npos)
        << s.notices()[0];
    expectPlainText(s.notices());
    s.setString("heronumber", "0");
    EXPECT_FALSE(s.flush());
    EXPECT_NE(s.lastError().find("not saved"), std::string::npos) << s.lastError();
    EXPECT_EQ(s.getString("heronumber", ""), "0") << "the run's records stay in memory";
    EXPECT_EQ(s.notices().size(), 1u) << "said once";
    EXPECT_EQ(odd_files::listing(tmp.path()), before);
  }
}

// One odd value costs only its own record: the rest is read, and the file as it was is copied aside once,
// before the first save replaces it.
TEST(SettingsStoreTest, RecordWithAnOddValueIsLeftOutAndTheRestKept) {
  const char* odd[] = {"true", "false", "null", "1.5", "1.0", "2147483648", "-2147483649", "[1]", "{\"b\": 1}"};
  const json kept = {{"BestScore01", 120}, {"max", 2147483647}, {"min", -2147483648}, {"mission02complete", "1"}};
  for (const char* value : odd) {
    SCOPED_TRACE(value);
    TempFolder tmp;
    const std::string bytes = std::string("{\"BestScore01\": 120, \"mission01complete\": ") + value +
                              ", \"max\": 2147483647, \"min\": -2147483648, \"mission02complete\": \"1\"}";
    std::string path = tmp.write("settings.json", bytes);
    SettingsStore s(path);
    EXPECT_EQ(s.contents(), kept);
    ASSERT_EQ(s.notices().size(), 1u);
    EXPECT_NE(s.notices()[0].find("left out 'mission01complete'"), std::string::npos) << s.notices()[0];
    EXPECT_EQ(TempFolder::read(path), bytes) << "reading changes nothing";

    s.setString("heronumber", "0");
    ASSERT_TRUE(s.flush()) << s.lastError();
    s.setInt("Help", 0);
    ASSERT_TRUE(s.flush()) << s.lastError();
    EXPECT_EQ(TempFolder::read(path + ".corrupt-1"), bytes);
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-2")) << "copied once";
    json saved = kept;
    saved["heronumber"] = "0";
    saved["Help"] = 0;
    EXPECT_EQ(json::parse(TempFolder::read(path)), saved);
    EXPECT_TRUE(SettingsStore(path).notices().empty());
  }
}

TEST(SettingsStoreTest, EachLeftOutKeyIsNamedOnceInPlainText) {
  TempFolder tmp;
  SettingsStore s(tmp.write("settings.json", "{\"\\u001b[2J\\u0007h\u00e9ros\": true, \"b\": false, \"c\": 1}"));
  EXPECT_EQ(s.contents(), json({{"c", 1}}));
  ASSERT_EQ(s.notices().size(), 2u);
  EXPECT_NE(s.notices()[0].find("'\\x1b[2J\\x07h\u00e9ros'"), std::string::npos) << s.notices()[0];
  EXPECT_NE(s.notices()[1].find("'b'"), std::string::npos) << s.notices()[1];
  expectPlainText(s.notices());
}

// The copy kept aside goes through a temporary file of its own: a kill while it is written leaves no
// half copy under a name that looks like a backup.
TEST(SettingsStoreTest, CopyKeptAsideIsWholeOrAbsent) {
  TempFolder tmp;
  const std::string bytes = "{\"odd\": true, \"long\": \"" + std::string(20000, 'x') + "\"}";
  std::string path = tmp.write("settings.json", bytes);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit none{0, 0}, limit{4096, 4096};
    setrlimit(RLIMIT_CORE, &none);
    SettingsStore s(path);
    s.setInt("Help", 0);
    setrlimit(RLIMIT_FSIZE, &limit);
    s.flush();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the copy did not die part-written";
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
  EXPECT_EQ(TempFolder::read(path), bytes);

  testing::internal::CaptureStderr();
  SettingsStore s(path);
  s.setInt("Help", 0);
  EXPECT_TRUE(s.flush()) << s.lastError();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(TempFolder::read(path + ".corrupt-1"), bytes);
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt.tmp")) << "the leftover of the kill is gone";
}

// A launch that only writes what the file already holds touches nothing; a save that does write keeps the
// file's permissions.
TEST(SettingsStoreTest, SavesOnlyChangesAndKeepsTheFilesMode) {
  TempFolder tmp;
  std::string path = tmp.write("settings.json", R"({"Help": 0, "heronumber": "0"})");
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  {
    SettingsStore s(path);
    s.setString("heronumber", "0");
    s.setInt("Help", 0);
    EXPECT_TRUE(s.flush()) << s.lastError();
  }
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten though nothing changed";
  EXPECT_EQ(odd_files::listing(tmp.path()).size(), 1u) << "no lock or temporary file either";

  for (mode_t mode : {0600, 0640, 0604}) {
    std::filesystem::permissions(path, std::filesystem::perms(mode));
    SettingsStore s(path);
    s.setInt("Help", int(mode));
    ASSERT_TRUE(s.flush()) << s.lastError();
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(SettingsStore(path).getInt("Help", 0), int(mode));
    EXPECT_EQ(after.st_mode & 07777, mode);
  }
}

// Two stores on one file, as two copies of the game would be: each save reads the file again and merges,
// the rule deciding the records both hold.
TEST(SettingsStoreTest, EachSaveMergesWithWhatAnotherStoreSavedMeanwhile) {
  TempFolder tmp;
  std::string path = tmp.write("settings.json", R"({"best": 10, "choice": "a"})");
  auto higherStays = [](std::string_view key, const SettingsStore::Record& ours, const SettingsStore::Record& theirs) {
    return key == "best" && SettingsStore::intOf(theirs) > SettingsStore::intOf(ours);
  };
  SettingsStore first(path), second(path);
  first.setMergeRule(higherStays);
  second.setMergeRule(higherStays);

  second.setInt("best", 200);
  second.setString("won", "1");
  second.setString("choice", "b");
  ASSERT_TRUE(second.flush()) << second.lastError();
  first.setInt("best", 50);  // lower than what the other saved: the rule keeps theirs
  first.setString("mine", "x");
  ASSERT_TRUE(first.flush()) << first.lastError();

  const json both = {{"best", 200}, {"choice", "a"}, {"mine", "x"}, {"won", "1"}};
  EXPECT_EQ(json::parse(TempFolder::read(path)), both) << "the saving store's own value of a record stays";
  EXPECT_EQ(first.contents(), both) << "the store holds what it saved";
  EXPECT_EQ(first.getString("won", ""), "1");

  std::filesystem::remove(path);  // a player starts afresh while the game runs: its records are saved again
  first.setString("mine", "y");
  ASSERT_TRUE(first.flush()) << first.lastError();
  EXPECT_EQ(json::parse(TempFolder::read(path)), json({{"best", 200}, {"choice", "a"}, {"mine", "y"}, {"won", "1"}}));
}

TEST(SettingsStoreTest, LeftoverTemporaryFileIsIgnored) {
  TempFolder tmp;
  tmp.write("settings.json", "{\"a\": 1}");
  tmp.write("settings.json.tmp", "{\"a\": 2, \"torn");
  SettingsStore s(tmp.file("settings.json"));
  EXPECT_TRUE(s.notices().empty());
  EXPECT_EQ(s.getInt("a", 0), 1);
}

TEST(SettingsStoreTest, FlushFailureIsReported) {
  TempFolder tmp;
  tmp.write("plain-file", "x");
  std::filesystem::create_directories(tmp.file("blocked/settings.json.tmp"));
  // Folders that can't be made (a file is in the way), and a temporary file that can't be made.
  for (const std::string& path : {tmp.file("plain-file/settings.json"), tmp.file("plain-file/deeper/settings.json"),
                                  tmp.file("blocked/settings.json")}) {
    SettingsStore s(path);
    s.setInt("a", 1);
    EXPECT_FALSE(s.flush()) << path;
    EXPECT_NE(s.lastError().find(path), std::string::npos) << s.lastError();
    EXPECT_EQ(s.getInt("a", 0), 1) << "the values stay in memory";
  }
}

// What sits at the settings path, or at its temporary name, and what each case must leave on disk after two
// saves (and, for saves that fail, after the player mends the cause and the game saves once more).
TEST(SettingsStoreTest, OddPlacesAndFilesLeaveTheDiskAsExpected) {
  using odd_files::fileHolding;
  using Listing = std::map<std::string, std::string>;
  using Make = std::function<bool(const TempFolder&)>;
  using Mend = std::function<void(const TempFolder&)>;
  const std::string kRecords = R"({"BestScore01": 120})";
  const std::string kOddRecord = R"({"BestScore01": 120, "mission01complete": true})";
  const std::string kFresh = fileHolding(R"({"Help": 0, "heronumber": "0"})");
  const std::string kKept = fileHolding(R"({"BestScore01": 120, "Help": 0, "heronumber": "0"})");
  const std::string kLock = fileHolding("");  // made at the first save, never written, never removed
  auto link = [](const TempFolder& t, const char* name, const char* to) {
    std::filesystem::create_symlink(to, t.file(name));
  };
  auto removeTemporary = [](const TempFolder& t) { std::filesystem::remove(t.file("settings.json.tmp")); };
  struct Case {
    const char* name;
    Make make;                      // false: this system can't make it, and the case is skipped
    const char* refusal = nullptr;  // for a path that is refused: part of what the store says why
    json read = json::object();     // the records the store starts with
    std::vector<std::string> said;  // each on one line of stderr, and no other lines
    bool saves = true;
    Mend mend;  // when saves fail: what the player does so that the next one succeeds
    Listing after;
    const char* settings = "settings.json";
    bool asPlainUser = false;  // root's powers put down, for mode bits to hold
  };
  const Case cases[] = {
      {"folder",
       [](const TempFolder& t) {
         t.write("settings.json/inside", "x");
         return true;
       },
       "is a folder",
       json::object(),
       {},
       false,
       {},
       {{"settings.json", "folder"}, {"settings.json/inside", fileHolding("x")}}},
      {"FIFO",
       [](const TempFolder& t) { return odd_files::makeFifo(t.file("settings.json")); },
       "is a FIFO",
       json::object(),
       {},
       false,
       {},
       {{"settings.json", "FIFO"}}},
      {"device",
       [](const TempFolder& t) { return odd_files::makeDevice(t.file("settings.json")); },
       "is a device",
       json::object(),
       {},
       false,
       {},
       {{"settings.json", "device"}}},
      {"socket",
       [](const TempFolder& t) { return odd_files::makeSocket(t.file("settings.json")); },
       "is a socket",
       json::object(),
       {},
       false,
       {},
       {{"settings.json", "socket"}}},
      {"symlink to a folder",
       [&](const TempFolder& t) {
         link(t, "settings.json", "real");
         return std::filesystem::create_directory(t.file("real"));
       },
       "links to a folder",
       json::object(),
       {},
       false,
       {},
       {{"settings.json", "link to real"}, {"real", "folder"}}},
      {"symlink loop",
       [&](const TempFolder& t) {
         link(t, "settings.json", "settings.json");
         return true;
       },
       "symlink loop",
       json::object(),
       {},
       false,
       {},
       {{"settings.json", "link to settings.json"}}},
      {"symlink to a file",
       [&](const TempFolder& t) {
         t.write("real/progress.json", kRecords);
         link(t, "settings.json", "real/progress.json");
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {},
       true,
       {},
       {{"settings.json", "link to real/progress.json"},
        {"real", "folder"},
        {"real/progress.json", kKept},
        {"real/progress.json.lock", kLock}}},
      {"chain of symlinks, each relative to its own folder",
       [&](const TempFolder& t) {
         t.write("real.json", kRecords);
         std::filesystem::create_directory(t.file("links"));
         link(t, "links/alias.json", "../real.json");
         link(t, "settings.json", "links/alias.json");
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {},
       true,
       {},
       {{"settings.json", "link to links/alias.json"},
        {"links", "folder"},
        {"links/alias.json", "link to ../real.json"},
        {"real.json", kKept},
        {"real.json.lock", kLock}}},
      {"dangling symlink",
       [&](const TempFolder& t) {
         link(t, "settings.json", "saves/progress.json");
         return true;
       },
       nullptr,
       json::object(),
       {"/saves/progress.json, which does not exist: it is left alone, and progress will not be saved in this run "
        "(move or remove it to start afresh)"},
       false,
       {},
       {{"settings.json", "link to saves/progress.json"}}},
      {"symlink at the temporary name",
       [&](const TempFolder& t) {
         t.write("settings.json", kRecords);
         t.write("victim.json", "precious");
         link(t, "settings.json.tmp", "victim.json");
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {"settings.json.tmp is in the way (a symlink)"},
       false,
       removeTemporary,
       {{"settings.json", kKept}, {"settings.json.lock", kLock}, {"victim.json", fileHolding("precious")}}},
      {"symlink at the lock's name",
       [&](const TempFolder& t) {
         t.write("settings.json", kRecords);
         t.write("victim.json", "precious");
         link(t, "settings.json.lock", "victim.json");
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {"settings.json.lock is in the way (a symlink)"},
       false,
       [](const TempFolder& t) { std::filesystem::remove(t.file("settings.json.lock")); },
       {{"settings.json", kKept}, {"settings.json.lock", kLock}, {"victim.json", fileHolding("precious")}}},
      {"FIFO at the lock's name",
       [&](const TempFolder& t) {
         t.write("settings.json", kRecords);
         return odd_files::makeFifo(t.file("settings.json.lock"));
       },
       nullptr,
       json::parse(kRecords),
       {"settings.json.lock is in the way (a FIFO)"},
       false,
       [](const TempFolder& t) { std::filesystem::remove(t.file("settings.json.lock")); },
       {{"settings.json", kKept}, {"settings.json.lock", kLock}}},
      {"dangling symlink at the temporary name",
       [&](const TempFolder& t) {
         link(t, "settings.json.tmp", "nowhere.json");
         return true;
       },
       nullptr,
       json::object(),
       {"settings.json.tmp is in the way (a symlink)"},
       false,
       removeTemporary,
       {{"settings.json", kFresh}, {"settings.json.lock", kLock}}},
      {"temporary file left by a crash",
       [&](const TempFolder& t) {
         t.write("settings.json", kRecords);
         t.write("settings.json.tmp", "{\"to");
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {},
       true,
       {},
       {{"settings.json", kKept}, {"settings.json.lock", kLock}}},
      {"one odd value among good ones",
       [&](const TempFolder& t) {
         t.write("settings.json", kOddRecord);
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {"left out 'mission01complete'", "settings.json.corrupt-1 before saving"},
       true,
       {},
       {{"settings.json", kKept}, {"settings.json.corrupt-1", fileHolding(kOddRecord)}, {"settings.json.lock", kLock}}},
      {"one odd value, an older copy aside",
       [&](const TempFolder& t) {
         t.write("settings.json.corrupt-1", "older");
         t.write("settings.json", kOddRecord);
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {"left out 'mission01complete'", "settings.json.corrupt-2 before saving"},
       true,
       {},
       {{"settings.json", kKept},
        {"settings.json.corrupt-1", fileHolding("older")},
        {"settings.json.corrupt-2", fileHolding(kOddRecord)},
        {"settings.json.lock", kLock}}},
      {"not JSON at all",
       [&](const TempFolder& t) {
         t.write("settings.json", "{\"BestScore01\": 12");
         return true;
       },
       nullptr,
       json::object(),
       {"is no settings file (invalid JSON"},
       false,
       {},
       {{"settings.json", fileHolding("{\"BestScore01\": 12")}}},
      {"mode 000",
       [&](const TempFolder& t) {
         std::filesystem::permissions(t.write("settings.json", kRecords), std::filesystem::perms::none);
         return true;
       },
       nullptr,
       json::object(),
       {"(Permission denied): it is left alone, and progress will not be saved in this run"},
       false,
       {},
       {{"settings.json", "file, mode 000"}},
       "settings.json",
       true},
      {"read-only folder",
       [&](const TempFolder& t) {
         t.write("ro/settings.json", kRecords);
         std::filesystem::permissions(t.file("ro"), std::filesystem::perms(0555));
         return true;
       },
       nullptr,
       json::parse(kRecords),
       {"ro/settings.json.lock: Permission denied (later changes will try again)"},
       false,
       [](const TempFolder& t) { std::filesystem::permissions(t.file("ro"), std::filesystem::perms(0755)); },
       {{"ro", "folder"}, {"ro/settings.json", kKept}, {"ro/settings.json.lock", kLock}},
       "ro/settings.json",
       true},
  };
  alarm(60);  // a FIFO opened for reading would wait for a writer for ever
  eng::setLogName("sandbag");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder tmp;
    if (!c.make(tmp)) {
      std::cout << "skipped: " << c.name << " (this system can't make one)\n";
      continue;
    }
    const Listing before = odd_files::listing(tmp.path());
    std::string path = tmp.file(c.settings);
    testing::internal::CaptureStderr();
    {
      odd_files::AsPlainUser plain;
      if (c.asPlainUser && !plain.holds()) {
        testing::internal::GetCapturedStderr();
        std::cout << "skipped: " << c.name << " (root's powers could not be put down)\n";
        continue;
      }
      SettingsStore s(path);
      if (c.refusal) {
        EXPECT_NE(s.refusal().find(c.refusal), std::string::npos) << s.refusal();
        EXPECT_NE(s.refusal().find(path), std::string::npos) << s.refusal();
      } else {
        EXPECT_EQ(s.refusal(), "");
      }
      EXPECT_EQ(s.contents(), c.read);
      s.setString("heronumber", "0");
      EXPECT_EQ(s.flush(), c.saves) << s.lastError();
      s.setInt("Help", 0);
      EXPECT_EQ(s.flush(), c.saves) << s.lastError();
      if (!c.saves) {
        EXPECT_NE(s.lastError(), "");
        Listing now = odd_files::listing(tmp.path());
        if (!before.count(std::string(c.settings) + ".lock")) now.erase(std::string(c.settings) + ".lock");
        EXPECT_EQ(now, before) << "a failed save changes nothing (but for the lock file it may have made)";
      }
      if (c.mend) {
        c.mend(tmp);
        EXPECT_TRUE(s.flush()) << s.lastError();
      }
    }
    std::string err = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = err.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(err.substr(at, end - at));
    EXPECT_EQ(lines.size(), c.said.size()) << err;
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("sandbag: ", 0), 0u) << line;
    for (const std::string& part : c.said) {
      auto saying = [&](const std::string& line) { return line.find(part) != std::string::npos; };
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(), saying), 1) << part << " in\n" << err;
    }
    EXPECT_EQ(odd_files::listing(tmp.path()), c.after);
  }
  eng::setLogName("");
  alarm(0);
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
    EXPECT_TRUE(after.notices().empty()) << said(after);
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
    EXPECT_TRUE(s.notices().empty()) << said(s);
    int now = s.getInt("generation", -1);
    ASSERT_GT(now, last);
    SettingsStore expected;
    fill(expected, now);
    ASSERT_EQ(s.contents(), expected.contents()) << "generation " << now;
    last = now;
  }
}

}  // namespace
