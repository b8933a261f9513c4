#pragma once
#include <array>

#include "actors/enemy_kind.h"

// Each mission's fifty enemies in the order they come, and how many hits each kind takes in each mission.
namespace mission_rosters {

inline constexpr int kMissions = 6;
inline constexpr int kRosterSize = 50;
inline constexpr int kMaxLiveSpawns = 10;      // occupied spawn points before the tick places nobody
inline constexpr float kSpawnInterval = 1.2f;  // seconds between spawn ticks

// clang-format off
inline constexpr std::array<std::array<int, kRosterSize>, kMissions> kRosters = {{
    // 1-10                              11-20                             21-30                              31-40                              41-50
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 12,      2, 1, 2, 1, 2, 2, 3, 2, 3, 12,    3, 2, 1, 2, 3, 11, 2, 3, 3, 12,    2, 3, 1, 3, 11, 1, 3, 2, 1, 12,    2, 1, 3, 2, 11, 2, 1, 3, 1, 10},
    {1, 2, 3, 1, 4, 1, 2, 1, 2, 6,       4, 2, 1, 3, 2, 1, 4, 2, 1, 12,    1, 2, 4, 2, 11, 1, 2, 3, 4, 6,     1, 3, 2, 11, 4, 1, 2, 3, 2, 12,    4, 2, 3, 2, 11, 4, 2, 3, 1, 13},
    {1, 2, 3, 4, 1, 5, 4, 3, 5, 7,       2, 1, 3, 4, 11, 5, 2, 3, 2, 6,    3, 1, 2, 3, 11, 1, 3, 5, 4, 12,    5, 4, 3, 2, 1, 5, 11, 3, 4, 7,     1, 2, 3, 4, 5, 11, 4, 3, 2, 14},
    {1, 2, 3, 4, 5, 10, 1, 3, 5, 8,      1, 2, 3, 1, 3, 1, 3, 4, 3, 12,    4, 2, 3, 10, 1, 5, 1, 4, 2, 7,     1, 3, 2, 1, 5, 2, 1, 3, 2, 6,      5, 1, 3, 2, 10, 4, 3, 2, 1, 15},
    {6, 4, 3, 2, 10, 1, 2, 3, 4, 9,      3, 2, 1, 4, 2, 5, 2, 3, 1, 12,    4, 1, 2, 10, 3, 5, 1, 2, 1, 8,     5, 4, 3, 2, 5, 10, 1, 4, 3, 7,     1, 2, 5, 4, 10, 3, 4, 2, 1, 16},
    {12, 1, 3, 4, 5, 2, 11, 3, 5, 2,     1, 6, 2, 4, 3, 1, 2, 10, 3, 1,    3, 1, 7, 2, 1, 4, 3, 2, 11, 3,     2, 1, 2, 8, 1, 2, 4, 3, 10, 3,     2, 1, 9, 1, 4, 2, 5, 3, 2, 17},
}};

// Hits a kind takes, by mission, for each group of kinds.
struct Toughness {
  int rifleman, walker, surrendering, hostage, runner, boss;
};
inline constexpr std::array<Toughness, kMissions> kToughness = {{
    {1, 4, 20, 1, 4, 20},
    {2, 8, 2, 1, 8, 40},
    {3, 12, 3, 1, 12, 60},
    {4, 16, 4, 1, 16, 80},
    {5, 20, 5, 1, 20, 100},
    {6, 24, 6, 1, 24, 120},
}};

// Each kind's toughness group, and whether it stands only on points kept for it (tags 110 …): a point such a
// kind leaves is kept for it again.
struct KindInRoster {
  EnemyKind kind;
  int Toughness::*hits;
  bool keepsPoints;
};
using E = EnemyKind;
inline constexpr std::array<KindInRoster, kEnemyKindCount> kByKind = {{
    {.kind = E::Rifleman,      .hits = &Toughness::rifleman,     .keepsPoints = false},
    {.kind = E::PairRifleman,  .hits = &Toughness::rifleman,     .keepsPoints = false},
    {.kind = E::Sweeper,       .hits = &Toughness::rifleman,     .keepsPoints = false},
    {.kind = E::BurstRifleman, .hits = &Toughness::rifleman,     .keepsPoints = false},
    {.kind = E::ShortSweeper,  .hits = &Toughness::rifleman,     .keepsPoints = false},
    {.kind = E::Trooper,       .hits = &Toughness::walker,       .keepsPoints = true},
    {.kind = E::Gunner,        .hits = &Toughness::walker,       .keepsPoints = true},
    {.kind = E::Launcher,      .hits = &Toughness::walker,       .keepsPoints = true},
    {.kind = E::Carrier,       .hits = &Toughness::walker,       .keepsPoints = true},
    {.kind = E::Surrendering,  .hits = &Toughness::surrendering, .keepsPoints = true},
    {.kind = E::Hostage,       .hits = &Toughness::hostage,      .keepsPoints = false},
    {.kind = E::Runner,        .hits = &Toughness::runner,       .keepsPoints = true},
    {.kind = E::Boss1,         .hits = &Toughness::boss,         .keepsPoints = true},
    {.kind = E::Boss2,         .hits = &Toughness::boss,         .keepsPoints = true},
    {.kind = E::Boss3,         .hits = &Toughness::boss,         .keepsPoints = true},
    {.kind = E::Boss4,         .hits = &Toughness::boss,         .keepsPoints = true},
    {.kind = E::Boss5,         .hits = &Toughness::boss,         .keepsPoints = true},
}};
// clang-format on
static_assert(rowsInKindOrder(kByKind), "one row a kind, in kind order");

constexpr bool rostersHoldKinds() {
  for (const auto& roster : kRosters)
    for (int kind : roster)
      if (!isEnemyKind(static_cast<EnemyKind>(kind))) return false;
  return true;
}
static_assert(rostersHoldKinds(), "a roster names a kind that does not exist");

// Hit points of a kind in mission index 0 … 5; a number below the kinds counts as a rifleman, above as a boss.
constexpr int toughness(int missionIndex, EnemyKind kind) {
  const Toughness& t = kToughness[static_cast<size_t>(missionIndex)];
  if (!isEnemyKind(kind)) return kind < EnemyKind::Rifleman ? t.rifleman : t.boss;
  return t.*kByKind[kindIndex(kind)].hits;
}

constexpr bool hasReservedPoints(EnemyKind kind) { return isEnemyKind(kind) && kByKind[kindIndex(kind)].keepsPoints; }

}  // namespace mission_rosters
