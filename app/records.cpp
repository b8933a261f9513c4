#include "app/records.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/io/settings_store.h"

namespace records {

int clampedScore(long long score) { return static_cast<int>(std::clamp<long long>(score, INT_MIN, INT_MAX)); }

namespace {

std::string missionKey(const char* format, int mission) {
  char key[40];
  std::snprintf(key, sizeof key, format, mission);
  return key;
}

}  // namespace

Rank rankForMisses(int misses) {
  switch (misses) {
    case 1: return Rank::OneMiss;
    case 2: return Rank::TwoMiss;
    case 3: return Rank::ThreeMiss;
    default: return misses <= 0 ? Rank::NoMiss : Rank::ManyMiss;
  }
}

std::string_view rankSuffix(Rank rank) {
  switch (rank) {
    case Rank::ManyMiss: return "manymissrate";
    case Rank::ThreeMiss: return "threemissrate";
    case Rank::TwoMiss: return "twomissrate";
    case Rank::OneMiss: return "onemissrate";
    case Rank::NoMiss: return "nomissrate";
  }
  return "nomissrate";
}

std::string completeKey(int mission) { return missionKey("mission%02dcomplete", mission); }

std::string rankKey(int mission, Rank rank) {
  return missionKey("mission%02d", mission).append(rankSuffix(rank));
}

std::string bestScoreKey(int mission) { return missionKey("BestScore%02d", mission); }

bool isFlagSet(const eng::SettingsStore& store, std::string_view key) {
  return store.getString(key, kFlagDefault) == kFlagSet;
}

namespace {

std::function<void()> afterSave;

// Every save of the records goes through here.
void save(eng::SettingsStore& store) {
  if (store.flush() && afterSave) afterSave();
}

}  // namespace

void setAfterSave(std::function<void()> hook) { afterSave = std::move(hook); }

void writeString(eng::SettingsStore& store, std::string_view key, std::string_view value) {
  store.setString(key, value);
  save(store);
}

void writeInt(eng::SettingsStore& store, std::string_view key, int value) {
  store.setInt(key, value);
  save(store);
}

namespace {

bool raiseBestScore(eng::SettingsStore& store, int mission, int score, int& best) {
  best = store.getInt(bestScoreKey(mission), best);
  if (best >= score) return false;
  best = score;
  store.setInt(bestScoreKey(mission), best);
  return true;
}

}  // namespace

void storeBestScore(eng::SettingsStore& store, int mission, int score, int& best) {
  if (raiseBestScore(store, mission, score, best)) save(store);
}

void storeWin(eng::SettingsStore& store, int mission, int misses, int score, int& best) {
  if (mission < kMissions) store.setString(completeKey(mission), kFlagSet);
  store.setString(rankKey(mission, rankForMisses(misses)), kFlagSet);
  raiseBestScore(store, mission, score, best);
  save(store);
}

void writeMissionSelect(eng::SettingsStore& store, int mission) {
  if (mission < 1 || mission > kMissions) return;
  const char value[] = {static_cast<char>('0' + mission), '\0'};
  writeString(store, kMissionSelect, value);
}

int readMissionSelect(const eng::SettingsStore& store) {
  std::string value = store.getString(kMissionSelect, kFlagDefault);
  if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kMissions) return 0;
  return value[0] - '0';
}

}  // namespace records
