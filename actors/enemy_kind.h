#pragma once
#include <array>
#include <cstddef>

// Which enemy an enemy is. The numbers are the ones rosters, spawn tags, dumps and recordings carry; every
// per-kind table has one row a kind, in this order.
enum class EnemyKind : int {
  None = 0,  // the owner of a shot no enemy fired
  Rifleman = 1,
  PairRifleman = 2,   // two shots a fire
  Sweeper = 3,        // sweeps its fire across, counting its shots
  BurstRifleman = 4,  // longer runs of single shots
  ShortSweeper = 5,   // sweeps without a count
  Trooper = 6,        // walks in under cover
  Gunner = 7,
  Launcher = 8,
  Carrier = 9,
  Surrendering = 10,
  Hostage = 11,
  Runner = 12,
  Boss1 = 13,  // the bosses of missions 2 … 6
  Boss2 = 14,
  Boss3 = 15,
  Boss4 = 16,
  Boss5 = 17,
};

inline constexpr int kEnemyKindCount = 17;
inline constexpr EnemyKind kFirstBossKind = EnemyKind::Boss1;

constexpr int kindNumber(EnemyKind kind) { return static_cast<int>(kind); }
constexpr bool isEnemyKind(EnemyKind kind) {
  return kind >= EnemyKind::Rifleman && kindNumber(kind) <= kEnemyKindCount;
}
// The row of a kind in a per-kind table, and the kind of a row.
constexpr size_t kindIndex(EnemyKind kind) { return static_cast<size_t>(kind) - 1; }
constexpr EnemyKind kindAt(size_t index) { return static_cast<EnemyKind>(index + 1); }

// Every kind in order.
inline constexpr auto kEnemyKinds = [] {
  std::array<EnemyKind, kEnemyKindCount> all{};
  for (size_t i = 0; i < all.size(); ++i) all[i] = kindAt(i);
  return all;
}();

// A per-kind table holds one row a kind, each labelled with its kind, in kind order.
template <class Table>
constexpr bool rowsInKindOrder(const Table& rows) {
  if (rows.size() != static_cast<size_t>(kEnemyKindCount)) return false;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].kind != kindAt(i)) return false;
  return true;
}
