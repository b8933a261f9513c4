// Two copies of the game on one settings file: neither may lower the other's progress.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/io/settings_store.h"
#include "progress/records.h"
#include "tests/engine/temp_folder.h"

namespace {

using Record = eng::SettingsStore::Record;

TEST(RecordsMerge, ProgressOnlyGrowsAndEveryOtherRecordTakesTheSavingCopysValue) {
  struct Case {
    const char* key;
    Record ours, theirs;
    bool keepsTheirs;
  };
  const std::vector<Case> cases = {
      {"mission01complete", "default value", "1", true},
      {"mission03twomissrate", "0", "1", true},
      {"mission06manymissrate", "1", "true", false},  // only "1" is a set flag
      {"BestScore02", 100, 200, true},
      {"BestScore02", 200, 100, false},
      {"BestScore06", "150", 200, true},  // a best score read as the game reads it
      {"BestScore04", 0, "junk", false},
      {"missionselect", "2", "1", false},
      {"heronumber", "0", "3", false},
      {"Help", 0, 1, false},
      {"BestScore07", 1, 2, false},  // no such mission
  };
  for (const Case& c : cases) EXPECT_EQ(records::keepsTheirs(c.key, c.ours, c.theirs), c.keepsTheirs) << c.key;
}

// Two processes save over and over at once, each its own records and both the shared ones; afterwards the
// file holds every record either wrote, every flag either set and the higher of each best score.
TEST(RecordsMerge, TwoProcessesSavingAtOnceLoseNothing) {
  TempFolder tmp;
  const std::string path = tmp.file("settings.json");
  constexpr int kSaves = 150;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] != 0) continue;
    close(go[1]);
    char byte;
    if (read(go[0], &byte, 1) != 0) _exit(2);  // both start when the pipe closes
    eng::SettingsStore store(path);
    store.setMergeRule(records::keepsTheirs);
    for (int i = 0; i < kSaves; ++i) {
      int mission = 1 + (i + 3 * copy) % records::kMissions;
      store.setString(std::string(copy ? "b" : "a") + std::to_string(i), "1");
      store.setString(records::kHeroNumber, std::to_string(copy));
      if (i % 25 == 24 * copy) store.setString(records::rankKey(mission, records::kRanksWorstFirst[copy]), "1");
      store.setInt(records::bestScoreKey(mission), copy ? 1000 - i : i);  // one rising, one falling
      if (!store.flush()) _exit(1);
    }
    _exit(0);
  }
  close(go[0]);
  close(go[1]);
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }

  eng::SettingsStore after(path);
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < kSaves; ++i) {
      std::string key = std::string(copy ? "b" : "a") + std::to_string(i);
      EXPECT_EQ(after.getString(key, "lost"), "1") << key;
      int mission = 1 + (i + 3 * copy) % records::kMissions;
      if (i % 25 == 24 * copy)
        EXPECT_TRUE(records::isFlagSet(after, records::rankKey(mission, records::kRanksWorstFirst[copy])));
    }
  for (int mission = 1; mission <= records::kMissions; ++mission) {
    int highest = 0;  // copy 1 writes its highest, 1000 less its first save of the mission, first
    for (int i = 0; i < kSaves; ++i)
      if (1 + (i + 3) % records::kMissions == mission) highest = std::max(highest, 1000 - i);
    EXPECT_EQ(after.getInt(records::bestScoreKey(mission), 0), highest) << "mission " << mission;
  }
}

}  // namespace
