/*
 * Turns a kind and a shot code into the place where a shot or an impact effect starts, using
 * constant tables that are checked while compiling. Hero shots are found by barrel index, enemy
 * shots by searching the kind's muzzle list, and effects by choosing between two entries of the
 * kind's row. The two shot lookups add the offset to the position passed in and return nothing
 * when the pair has no entry. The effect lookup returns only the offset and z-order, with a flag
 * that tells a real entry from the fallback.
 */
#pragma once
#include <array>
#include <optional>

#include "actors/enemy_kind.h"
#include "actors/hero_kinds.h"
#include "actors/shot_tables.h"
#include "engine/core/geometry.h"

// Where a new shot starts, relative to the character that fires it or was struck: one row per kind.
namespace shot_offsets {

// Hero shots start 150 above the hero, dx by barrel (codes 101 … 104); kNone marks a barrel the kind lacks.
inline constexpr float kNone = 1e9f;
inline constexpr float kHeroMuzzleHeight = 150;
// The column is the code less 101. A missing barrel has to be written as kNone, because an entry
// left out would become 0 and pass for a barrel in the middle.
inline constexpr std::array<std::array<float, 4>, kHeroKinds> kHeroBarrels = {{
    /* 1 */ {-41, +41, kNone, kNone},
    /* 2 */ {+42, -37, kNone, kNone},
    /* 3 */ {+85, 0, -85, kNone},
    /* 4 */ {-95, -25, +25, +95},
    /* 5 */ {-85, 0, +85, kNone},
    /* 6 */ {-40, +40, kNone, kNone},
}};

// Enemy muzzles: codes 1 … 19 by kind, then code 21 (which no behaviour fires) as the last entry.
struct Muzzle {
  // 0 marks an unused slot: the slots a row doesn't list are filled with zeros.
  int code;
  float dx, dy;
};
struct KindMuzzles {
  EnemyKind kind;
  std::array<Muzzle, 20> muzzles;
  // How many slots at the front are in use; enemyShot searches no further.
  int count;
};
using E = EnemyKind;
// clang-format off
inline constexpr std::array<KindMuzzles, kEnemyKindCount> kEnemyMuzzles = {{
    {E::Rifleman,      {{{1, 0, 50}}}, 1},
    {E::PairRifleman,  {{{1, -30, 50}, {2, 30, 50}}}, 2},
    {E::Sweeper,       {{{1, -30, 50}, {2, 0, 50}, {3, 30, 50}}}, 3},
    {E::BurstRifleman, {{{1, 0, 50}}}, 1},
    {E::ShortSweeper,  {{{1, -30, 50}, {2, 0, 50}, {3, 30, 50}}}, 3},
    {E::Trooper,       {{{1, -50, 150}, {2, 0, 150}, {3, 50, 150}, {21, 0, 150}}}, 4},
    {E::Gunner,        {{{1, -50, 150}, {2, 0, 150}, {3, 50, 150}, {21, 0, 150}}}, 4},
    {E::Launcher,      {{{1, -100, 150}, {2, -60, 150}, {3, 20, 150}, {4, 0, 150}, {5, 60, 150}, {6, 120, 150}}}, 6},
    {E::Carrier,       {{{1, -30, 150}, {2, 0, 150}, {3, 30, 150}, {4, 80, 150}, {5, -80, 150}}}, 5},
    {E::Surrendering,  {{{1, 0, 50}}}, 1},
    {E::Hostage,       {}, 0},
    {E::Runner,        {{{1, 0, 50}}}, 1},
    {E::Boss1,         {{{1, -120, 100}, {2, 0, 100}, {3, 120, 100}, {21, 0, 100}}}, 4},
    {E::Boss2,         {{{1, -150, 180}, {2, 130, 180}, {3, -150, 180}, {4, 150, 180}, {5, -130, 180}, {6, 150, 180},
                          {7, -120, 200}, {8, 0, 200}, {9, 120, 200}}}, 9},
    {E::Boss3,         {{{1, -120, 120}, {2, 100, 120}, {3, -120, 120}, {4, 130, 120}, {5, -100, 120}, {6, 120, 120},
                          {7, -120, 270}, {8, 0, 270}, {9, 120, 270}}}, 9},
    {E::Boss4,         {{{1, -20, 50}, {2, 0, 50}, {3, 20, 50}, {4, -30, 50}, {5, 30, 50}, {6, -100, 480}, {7, 0, 480},
                          {8, 100, 480}}}, 8},
    {E::Boss5,         {{{1, -120, 200}, {2, 120, 200}, {3, -100, 200}, {4, 100, 200}, {5, -80, 200}, {6, 80, 200},
                          {7, -50, 100}, {8, 0, 100}, {9, 50, 100}, {10, -70, 250}, {11, 30, 250}, {12, -50, 250},
                          {13, 50, 250}, {14, -30, 250}, {15, 70, 250}, {16, -150, 480}, {17, -50, 480}, {18, 50, 480},
                          {19, 150, 480}}}, 19},
}};
// clang-format on

// Impact effects on a struck enemy: height above it and z-order, for the gun's and the cannon's effect.
struct EffectPlace {
  // Tells a real entry from the fallback, which dy alone cannot do: a Carrier's cannon effect also
  // has dy 0.
  bool known;
  float dy;
  int z;
};
inline constexpr int kEffectZDefault = 60;
inline constexpr EffectPlace kUnknown = {false, 0, kEffectZDefault};
constexpr EffectPlace placed(float dy, int z) { return {true, dy, z}; }
struct KindEffects {
  EnemyKind kind;
  EffectPlace gun, cannon;
};
// clang-format off
inline constexpr std::array<KindEffects, kEnemyKindCount> kEffects = {{
    //                 gun                cannon
    {E::Rifleman,      placed(60, 60),   kUnknown},
    {E::PairRifleman,  placed(60, 60),   kUnknown},
    {E::Sweeper,       placed(60, 60),   kUnknown},
    {E::BurstRifleman, placed(60, 60),   kUnknown},
    {E::ShortSweeper,  placed(60, 60),   kUnknown},
    {E::Trooper,       placed(30, 28),   placed(20, 27)},
    {E::Gunner,        placed(10, 26),   placed(-20, 25)},
    {E::Launcher,      placed(10, 24),   placed(-20, 23)},
    {E::Carrier,       placed(160, 22),  placed(0, 21)},
    {E::Surrendering,  placed(60, 60),   kUnknown},
    {E::Hostage,       placed(0, 60),    kUnknown},
    {E::Runner,        placed(0, 30),    placed(20, 29)},
    {E::Boss1,         placed(20, 32),   placed(0, 31)},
    {E::Boss2,         placed(120, 33),  placed(-20, 32)},
    {E::Boss3,         placed(100, 34),  placed(-20, 33)},
    {E::Boss4,         placed(100, 34),  placed(-20, 33)},
    {E::Boss5,         placed(120, 34),  placed(-20, 33)},
}};
// clang-format on

static_assert(rowsInKindOrder(kEnemyMuzzles) && rowsInKindOrder(kEffects), "one row a kind, in kind order");

// Each kind's count covers its muzzles, codes above 0, and nothing after them.
constexpr bool countsMatchMuzzles() {
  // Compares both ways, so a count too high, a count too low and a gap between muzzles all fail.
  // With a count of 2, the Rifleman row would fail at slot 1, whose code is 0.
  for (const KindMuzzles& row : kEnemyMuzzles)
    for (size_t i = 0; i < row.muzzles.size(); ++i)
      if ((row.muzzles[i].code > 0) != (i < static_cast<size_t>(row.count))) return false;
  return true;
}
static_assert(countsMatchMuzzles(), "a muzzle count that differs from the muzzles listed");

// The start of a hero shot, or nothing for a barrel the kind does not have.
inline std::optional<eng::Vec2> heroShot(int kind, int code, float x, float y) {
  const int barrel = code - kFirstHeroShotCode;
  // Both indexes are checked before the casts below, since a negative one would turn into a huge
  // size_t.
  if (kind < 1 || kind > kHeroKinds || barrel < 0 || barrel >= 4) return std::nullopt;
  const float dx = kHeroBarrels[static_cast<size_t>(kind - 1)][static_cast<size_t>(barrel)];
  // An exact float comparison works here because the marker is read back unchanged from the table.
  if (dx == kNone) return std::nullopt;
  // Kind 3 with code 103 at (200, 100) reads barrel 2, dx -85, and starts at (115, 250).
  return eng::Vec2{x + dx, y + kHeroMuzzleHeight};
}

// Searches by code instead of indexing with it, because codes need not match slots: a Trooper's
// code 21 sits in slot 3 and starts at (x, y + 150).
inline std::optional<eng::Vec2> enemyShot(EnemyKind kind, int code, float x, float y) {
  if (!isEnemyKind(kind)) return std::nullopt;
  const KindMuzzles& row = kEnemyMuzzles[kindIndex(kind)];
  // Stopping at the count keeps code 0 from matching an unused slot and returning the enemy's own
  // position.
  for (int i = 0; i < row.count; ++i)
    if (row.muzzles[static_cast<size_t>(i)].code == code)
      return eng::Vec2{x + row.muzzles[static_cast<size_t>(i)].dx, y + row.muzzles[static_cast<size_t>(i)].dy};
  return std::nullopt;
}

inline EffectPlace effect(EnemyKind kind, int code) {
  // Past this test the code is one of the two effect codes, so the choice at the end needs no
  // third case.
  if (!isEnemyKind(kind) || (code != shot_tables::kGunEffect && code != shot_tables::kCannonEffect)) return kUnknown;
  const KindEffects& row = kEffects[kindIndex(kind)];
  return code == shot_tables::kGunEffect ? row.gun : row.cannon;
}

}  // namespace shot_offsets
