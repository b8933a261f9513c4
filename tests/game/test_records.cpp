#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/settings_store.h"
#include "progress/records.h"
#include "tests/engine/temp_folder.h"

using records::Rank;

namespace {

TEST(Records, RankOfAMissCount) {
  const std::vector<std::pair<int, Rank>> cases = {{0, Rank::NoMiss},    {1, Rank::OneMiss},  {2, Rank::TwoMiss},
                                                   {3, Rank::ThreeMiss}, {4, Rank::ManyMiss}, {17, Rank::ManyMiss},
                                                   {-2, Rank::NoMiss}};
  for (auto [misses, rank] : cases) EXPECT_EQ(records::rankForMisses(misses), rank) << misses << " misses";
}

TEST(Records, KeysCarryTheTwoDigitMissionNumber) {
  EXPECT_EQ(records::completeKey(1), "mission01complete");
  EXPECT_EQ(records::completeKey(5), "mission05complete");
  EXPECT_EQ(records::bestScoreKey(6), "BestScore06");
  const std::vector<std::pair<Rank, const char*>> ranks = {{Rank::NoMiss, "mission03nomissrate"},
                                                           {Rank::OneMiss, "mission03onemissrate"},
                                                           {Rank::TwoMiss, "mission03twomissrate"},
                                                           {Rank::ThreeMiss, "mission03threemissrate"},
                                                           {Rank::ManyMiss, "mission03manymissrate"}};
  for (auto [rank, key] : ranks) EXPECT_EQ(records::rankKey(3, rank), key);
}

TEST(Records, OnlyTheTextOneSetsAFlag) {
  eng::SettingsStore store;
  const std::vector<std::pair<const char*, bool>> cases = {
      {"1", true}, {"true", false}, {"01", false}, {"", false}, {" 1", false}, {"default value", false}, {"2", false}};
  for (auto [value, set] : cases) {
    store.setString("mission01complete", value);
    EXPECT_EQ(records::isFlagSet(store, "mission01complete"), set) << '"' << value << '"';
  }
  EXPECT_FALSE(records::isFlagSet(store, "mission02complete"));  // absent
}

TEST(Records, EveryWriteIsOnDiskAtOnce) {
  TempFolder folder;
  const std::string path = folder.file("settings.json");
  eng::SettingsStore store(path);
  records::writeString(store, records::kHeroNumber, "0");
  records::writeInt(store, records::kHelp, 0);
  records::writeMissionSelect(store, 4);

  eng::SettingsStore reread(path);
  EXPECT_EQ(reread.getString("heronumber", "x"), "0");
  EXPECT_EQ(reread.getInt("Help", 7), 0);
  EXPECT_EQ(reread.getString("missionselect", "x"), "4");
}

TEST(Records, MissionSelectHoldsOneToSixAndNothingElse) {
  eng::SettingsStore store;
  EXPECT_EQ(records::readMissionSelect(store), 0);  // absent
  for (int mission = 1; mission <= 6; ++mission) {
    records::writeMissionSelect(store, mission);
    EXPECT_EQ(store.getString("missionselect", ""), std::to_string(mission));
    EXPECT_EQ(records::readMissionSelect(store), mission);
  }
  for (int outside : {0, 7, -1}) {
    records::writeMissionSelect(store, outside);
    EXPECT_EQ(store.getString("missionselect", ""), "6") << "writing " << outside << " changes nothing";
  }
  for (const char* text : {"0", "7", "01", "", "a", "default value"}) {
    store.setString("missionselect", text);
    EXPECT_EQ(records::readMissionSelect(store), 0) << '"' << text << '"';
  }
}

// A win's records reach the disk together; a best score only ever rises, a lost or won mission alike.
TEST(Records, AWinsRecordsReachTheDiskTogetherAndABestScoreOnlyRises) {
  struct Case {
    int mission, misses, stored, score, best;
    const char* rankKey;
  };
  const std::vector<Case> cases = {
      {2, 0, 0, 120, 120, "mission02nomissrate"},
      {2, 2, 150, 120, 150, "mission02twomissrate"},
      {4, 7, 120, 120, 120, "mission04manymissrate"},
      {6, 1, 10, 300, 300, "mission06onemissrate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rankKey);
    TempFolder folder;
    const std::string path = folder.file("settings.json");
    eng::SettingsStore store(path);
    const std::string bestKey = records::bestScoreKey(c.mission);
    if (c.stored) records::writeInt(store, bestKey, c.stored);
    int best = 0;
    records::storeWin(store, c.mission, c.misses, c.score, best);
    EXPECT_EQ(best, c.best);
    eng::SettingsStore reread(path);
    EXPECT_EQ(reread.getString(c.rankKey, "absent"), "1");
    EXPECT_EQ(reread.getString(records::completeKey(c.mission), "absent"), c.mission < 6 ? "1" : "absent");
    EXPECT_EQ(reread.getInt(bestKey, 0), c.best);
  }

  eng::SettingsStore store;
  int best = 0;
  records::storeBestScore(store, 3, 120, best);
  records::storeBestScore(store, 3, 100, best);
  EXPECT_EQ(best, 120);
  EXPECT_EQ(store.getInt("BestScore03", 0), 120);
}

}  // namespace
