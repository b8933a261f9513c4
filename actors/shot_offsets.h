#pragma once
#include <array>
#include <optional>

#include "actors/enemy_kind.h"
#include "actors/shot_tables.h"
#include "engine/core/geometry.h"

// Where a new shot starts, relative to the character that fires it or was struck: one row per kind.
namespace shot_offsets {

// Hero shots start 150 above the hero, dx by barrel (codes 101 … 104); kNone marks a barrel the kind lacks.
inline constexpr float kNone = 1e9f;
inline constexpr float kHeroMuzzleHeight = 150;
inline constexpr std::array<std::array<float, 4>, 6> kHeroBarrels = {{
    /* 1 */ {-41, +41, kNone, kNone},
    /* 2 */ {+42, -37, kNone, kNone},
    /* 3 */ {+85, 0, -85, kNone},
    /* 4 */ {-95, -25, +25, +95},
    /* 5 */ {-85, 0, +85, kNone},
    /* 6 */ {-40, +40, kNone, kNone},
}};

// Enemy muzzles: codes 1 … 19 by kind, then code 21 (which no behaviour fires) as the last entry.
struct Muzzle {
  int code;
  float dx, dy;
};
struct KindMuzzles {
  std::array<Muzzle, 20> muzzles;
  int count;
};
// clang-format off
inline constexpr std::array<KindMuzzles, kEnemyKindCount> kEnemyMuzzles = {{
    /*  1 */ {{{{1, 0, 50}}}, 1},
    /*  2 */ {{{{1, -30, 50}, {2, 30, 50}}}, 2},
    /*  3 */ {{{{1, -30, 50}, {2, 0, 50}, {3, 30, 50}}}, 3},
    /*  4 */ {{{{1, 0, 50}}}, 1},
    /*  5 */ {{{{1, -30, 50}, {2, 0, 50}, {3, 30, 50}}}, 3},
    /*  6 */ {{{{1, -50, 150}, {2, 0, 150}, {3, 50, 150}, {21, 0, 150}}}, 4},
    /*  7 */ {{{{1, -50, 150}, {2, 0, 150}, {3, 50, 150}, {21, 0, 150}}}, 4},
    /*  8 */ {{{{1, -100, 150}, {2, -60, 150}, {3, 20, 150}, {4, 0, 150}, {5, 60, 150}, {6, 120, 150}}}, 6},
    /*  9 */ {{{{1, -30, 150}, {2, 0, 150}, {3, 30, 150}, {4, 80, 150}, {5, -80, 150}}}, 5},
    /* 10 */ {{{{1, 0, 50}}}, 1},
    /* 11 */ {{}, 0},
    /* 12 */ {{{{1, 0, 50}}}, 1},
    /* 13 */ {{{{1, -120, 100}, {2, 0, 100}, {3, 120, 100}, {21, 0, 100}}}, 4},
    /* 14 */ {{{{1, -150, 180}, {2, 130, 180}, {3, -150, 180}, {4, 150, 180}, {5, -130, 180}, {6, 150, 180},
               {7, -120, 200}, {8, 0, 200}, {9, 120, 200}}}, 9},
    /* 15 */ {{{{1, -120, 120}, {2, 100, 120}, {3, -120, 120}, {4, 130, 120}, {5, -100, 120}, {6, 120, 120},
               {7, -120, 270}, {8, 0, 270}, {9, 120, 270}}}, 9},
    /* 16 */ {{{{1, -20, 50}, {2, 0, 50}, {3, 20, 50}, {4, -30, 50}, {5, 30, 50}, {6, -100, 480}, {7, 0, 480},
               {8, 100, 480}}}, 8},
    /* 17 */ {{{{1, -120, 200}, {2, 120, 200}, {3, -100, 200}, {4, 100, 200}, {5, -80, 200}, {6, 80, 200},
               {7, -50, 100}, {8, 0, 100}, {9, 50, 100}, {10, -70, 250}, {11, 30, 250}, {12, -50, 250},
               {13, 50, 250}, {14, -30, 250}, {15, 70, 250}, {16, -150, 480}, {17, -50, 480}, {18, 50, 480},
               {19, 150, 480}}}, 19},
}};
// clang-format on

// Impact effects on a struck enemy: height above it and z-order, for codes 1001 and 2001.
struct EffectPlace {
  bool known;
  float dy;
  int z;
};
inline constexpr int kEffectZDefault = 60;
inline constexpr EffectPlace kUnknown = {false, 0, kEffectZDefault};
// clang-format off
inline constexpr std::array<std::array<EffectPlace, 2>, kEnemyKindCount> kEffects = {{
    /*  1 */ {{{true, 60, 60}, kUnknown}},
    /*  2 */ {{{true, 60, 60}, kUnknown}},
    /*  3 */ {{{true, 60, 60}, kUnknown}},
    /*  4 */ {{{true, 60, 60}, kUnknown}},
    /*  5 */ {{{true, 60, 60}, kUnknown}},
    /*  6 */ {{{true, 30, 28}, {true, 20, 27}}},
    /*  7 */ {{{true, 10, 26}, {true, -20, 25}}},
    /*  8 */ {{{true, 10, 24}, {true, -20, 23}}},
    /*  9 */ {{{true, 160, 22}, {true, 0, 21}}},
    /* 10 */ {{{true, 60, 60}, kUnknown}},
    /* 11 */ {{{true, 0, 60}, kUnknown}},
    /* 12 */ {{{true, 0, 30}, {true, 20, 29}}},
    /* 13 */ {{{true, 20, 32}, {true, 0, 31}}},
    /* 14 */ {{{true, 120, 33}, {true, -20, 32}}},
    /* 15 */ {{{true, 100, 34}, {true, -20, 33}}},
    /* 16 */ {{{true, 100, 34}, {true, -20, 33}}},
    /* 17 */ {{{true, 120, 34}, {true, -20, 33}}},
}};
// clang-format on

// The start of a hero shot, or nothing for a barrel the kind does not have.
inline std::optional<eng::Vec2> heroShot(int kind, int code, float x, float y) {
  if (kind < 1 || kind > 6 || code < 101 || code > 104) return std::nullopt;
  const float dx = kHeroBarrels[static_cast<size_t>(kind - 1)][static_cast<size_t>(code - 101)];
  if (dx == kNone) return std::nullopt;
  return eng::Vec2{x + dx, y + kHeroMuzzleHeight};
}

inline std::optional<eng::Vec2> enemyShot(EnemyKind kind, int code, float x, float y) {
  if (!isEnemyKind(kind)) return std::nullopt;
  const KindMuzzles& row = kEnemyMuzzles[kindIndex(kind)];
  for (int i = 0; i < row.count; ++i)
    if (row.muzzles[static_cast<size_t>(i)].code == code)
      return eng::Vec2{x + row.muzzles[static_cast<size_t>(i)].dx, y + row.muzzles[static_cast<size_t>(i)].dy};
  return std::nullopt;
}

inline EffectPlace effect(EnemyKind kind, int code) {
  if (!isEnemyKind(kind) || (code != shot_tables::kGunEffect && code != shot_tables::kCannonEffect)) return kUnknown;
  return kEffects[kindIndex(kind)][code == shot_tables::kGunEffect ? 0 : 1];
}

}  // namespace shot_offsets
