#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/io/settings_store.h"

// Every progress key the game keeps, its value form and what an absent key reads as. Flag records are absent
// or "1"; every write is flushed at once so that a kill never loses a finished mission.
namespace records {

inline constexpr int kMissions = 6;

// Flags: only "1" counts as set; the reader's default and any other text ("true", "01") do not.
inline constexpr std::string_view kFlagSet = "1";
inline constexpr std::string_view kFlagDefault = "default value";

// "1" … "6": the mission the next battle plays; any other content leaves the battle on its defaults.
inline constexpr std::string_view kMissionSelect = "missionselect";
// "0": the hero of the mission; "1" … "6": the hero kind picked in the roster.
inline constexpr std::string_view kHeroNumber = "heronumber";
// Integer: 0 shows the help board at the next battle start.
inline constexpr std::string_view kHelp = "Help";

// Ranks from the worst up; this is also the order the title draws their badges in.
enum class Rank { ManyMiss, ThreeMiss, TwoMiss, OneMiss, NoMiss };
inline constexpr std::array<Rank, 5> kRanksWorstFirst = {Rank::ManyMiss, Rank::ThreeMiss, Rank::TwoMiss, Rank::OneMiss,
                                                         Rank::NoMiss};

// The rank a win with this many misses earns; four or more is "many" (a negative count reads as none).
Rank rankForMisses(int misses);
// "nomissrate", "onemissrate", … : the end of the rank key, also the rank's name in the state dump.
std::string_view rankSuffix(Rank rank);

// Keys of mission 1 … 6 (two digits inside the key).
std::string completeKey(int mission);         // "mission01complete"; mission 6 has none that is written
std::string rankKey(int mission, Rank rank);  // "mission01nomissrate"
std::string bestScoreKey(int mission);        // "BestScore01"

bool isFlagSet(const eng::SettingsStore& store, std::string_view key);
void writeString(eng::SettingsStore& store, std::string_view key, std::string_view value);
void writeInt(eng::SettingsStore& store, std::string_view key, int value);

// The best-score rule of mission 1 … 6: the record (read with `best` as its default, `best` then holds what it
// holds) is raised to `score` only when `score` beats it.
void storeBestScore(eng::SettingsStore& store, int mission, int score, int& best);
// A won mission's records: completion (missions 1 … 5), the rank of `misses` and the best score by the rule
// above, in one flush, so that a kill leaves either the old records or all of the new ones. True when the best
// score rose.
bool storeWin(eng::SettingsStore& store, int mission, int misses, int score, int& best);

// How a record that two copies of the game both saved is settled (the store's merge rule): progress only
// grows, so a flag once set stays set and the higher best score stays; any other record takes the saving
// copy's value.
bool keepsTheirs(std::string_view key, const eng::SettingsStore::Record& ours,
                 const eng::SettingsStore::Record& theirs);

// A sum of scores as an int: the largest or smallest one when it goes beyond (records may hold any int).
int clampedScore(long long score);

// "missionselect" as the one-character text "1" … "6"; a number outside 1 … 6 writes nothing.
void writeMissionSelect(eng::SettingsStore& store, int mission);
// The mission it names, 1 … 6, or 0 when it is absent or holds anything else.
int readMissionSelect(const eng::SettingsStore& store);

}  // namespace records
