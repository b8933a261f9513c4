/*
 * Builds the mission keys and carries flags, ranks and best scores between the game and the
 * settings store. Writers and keepsTheirs share the key builders: the merge rule recognises a
 * record by rebuilding the mission keys and comparing, so a changed format reaches both sides.
 * Values are set first and flushed last, and nothing is cached here between calls.
 */
#include "progress/records.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

#include "engine/io/settings_store.h"

namespace records {

int clampedScore(long long score) { return static_cast<int>(std::clamp<long long>(score, INT_MIN, INT_MAX)); }

namespace {

// Any int fits: the longest format with an eleven-character number takes 26 of the 40 characters,
// plus the terminator.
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

std::string rankKey(int mission, Rank rank) { return missionKey("mission%02d", mission).append(rankSuffix(rank)); }

std::string bestScoreKey(int mission) { return missionKey("BestScore%02d", mission); }

bool isFlagSet(const eng::SettingsStore& store, std::string_view key) {
  return store.getString(key, kFlagDefault) == kFlagSet;
}

void writeString(eng::SettingsStore& store, std::string_view key, std::string_view value) {
  store.setString(key, value);
  store.flush();
}

void writeInt(eng::SettingsStore& store, std::string_view key, int value) {
  store.setInt(key, value);
  store.flush();
}

namespace {

// Leaves the flush to the caller, so that storeWin can put the score in the same flush as its
// flags. With 500 on record, a score of 500 returns false and 501 is stored; `best` ends as the
// higher of the two.
bool raiseBestScore(eng::SettingsStore& store, int mission, int score, int& best) {
  best = store.getInt(bestScoreKey(mission), best);
  if (best >= score) return false;
  best = score;
  store.setInt(bestScoreKey(mission), best);
  return true;
}

}  // namespace

void storeBestScore(eng::SettingsStore& store, int mission, int score, int& best) {
  if (raiseBestScore(store, mission, score, best)) store.flush();
}

bool storeWin(eng::SettingsStore& store, int mission, int misses, int score, int& best) {
  if (mission < kMissions) store.setString(completeKey(mission), kFlagSet);
  // Ranks of earlier wins stay set, so a mission can hold several: a win with two misses, then one
  // with none, leaves both flags.
  store.setString(rankKey(mission, rankForMisses(misses)), kFlagSet);
  const bool raised = raiseBestScore(store, mission, score, best);
  store.flush();
  return raised;
}

namespace {

bool isProgressFlag(std::string_view key) {
  for (int m = 1; m <= kMissions; ++m) {
    if (key == completeKey(m)) return true;
    for (Rank rank : kRanksWorstFirst)
      if (key == rankKey(m, rank)) return true;
  }
  return false;
}

bool isBestScore(std::string_view key) {
  for (int m = 1; m <= kMissions; ++m)
    if (key == bestScoreKey(m)) return true;
  return false;
}

// A best score as the game reads it; a record that reads as no number counts as lowest.
long long scoreOf(const eng::SettingsStore::Record& record) {
  std::optional<int> score = eng::SettingsStore::intOf(record);
  // LLONG_MIN lies below every int, so even a record of INT_MIN beats an unreadable one.
  return score ? *score : LLONG_MIN;
}

}  // namespace

bool keepsTheirs(std::string_view key, const eng::SettingsStore::Record& ours,
                 const eng::SettingsStore::Record& theirs) {
  if (isProgressFlag(key)) {
    const std::string* flag = std::get_if<std::string>(&theirs);
    return flag && *flag == kFlagSet;
  }
  // On a tie, or when neither reads as a number, ours stays.
  return isBestScore(key) && scoreOf(theirs) > scoreOf(ours);
}

void writeMissionSelect(eng::SettingsStore& store, int mission) {
  if (mission < 1 || mission > kMissions) return;
  // A single digit, so this form holds only while kMissions is at most 9.
  const char value[] = {static_cast<char>('0' + mission), '\0'};
  writeString(store, kMissionSelect, value);
}

int readMissionSelect(const eng::SettingsStore& store) {
  std::string value = store.getString(kMissionSelect, kFlagDefault);
  // The default for an absent key is longer than one character, so it fails the size test and
  // gives 0.
  if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kMissions) return 0;
  return value[0] - '0';
}

}  // namespace records
