#pragma once
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/enemy_kind.h"

// The shots' behaviour as data: which picture a shot shows, which flight movement it plays, how far it moves a
// frame and where it bursts, by owner kind and shot code. Each source line holds one line of the design
// tables; GameObjBullet only carries the rows out.
namespace shot_tables {

// The movements of the armatures "bullet01" (hero shots) and "bullet02" (enemy shots and impact effects).
namespace movement {
inline const std::string kPcBullet01 = "pc_bullet01";
inline const std::string kPcBullet02 = "pc_bullet02";
inline const std::string kPcBullet03 = "pc_bullet03";
inline const std::string kPcBullet04 = "pc_bullet04";
inline const std::string kPcBullet05 = "pc_bullet05";
inline const std::string kPcBullet06 = "pc_bullet06";
inline const std::string kNpcGunBullet = "npc_gunbullet";
inline const std::string kNpcCannonBullet = "npc_cannonbullet";
inline const std::string kBossGunBullet = "boss_gunbullet";
inline const std::string kBossCannonBullet = "boss_cannonbullet";
inline const std::string kNpcGunSplash = "npc_gunsplash";
inline const std::string kNpcCannonSplash = "npc_cannonsplash";
inline const std::string kBossGunSplash = "boss_gunsplash";
inline const std::string kBossCannonSplash = "boss_cannonsplash";
inline const std::string kNpcWasHit = "npc_washit";
}  // namespace movement

inline constexpr std::string_view kHeroShotArmature = "bullet01";
inline constexpr std::string_view kEnemyShotArmature = "bullet02";  // also the impact effects'
inline constexpr std::string_view kHitSound = "hit01.wav";
inline constexpr std::string_view kWarningSound = "hitwarning.wav";

// Shot codes by band: an enemy muzzle's below 100, a hero barrel's 100 … 1000 (the barrels are 101 …), an impact
// effect's 1000 and up (a cannon's from 2000).
inline constexpr int kFirstHeroCode = 100;
inline constexpr int kFirstEffectCode = 1000;
inline constexpr int kFirstCannonEffectCode = 2000;
inline constexpr int kGunEffect = 1001;
inline constexpr int kCannonEffect = 2001;
constexpr bool isEnemyCode(int code) { return code < kFirstHeroCode; }
constexpr bool isHeroCode(int code) { return code >= kFirstHeroCode && code <= kFirstEffectCode; }

struct Codes {
  int first, last;
  constexpr bool has(int code) const { return code >= first && code <= last; }
};
inline constexpr Codes kAnyCode = {INT_MIN, INT_MAX};

// One kind with a run of codes, and what the table says for them.
struct KindCodes {
  int kind;
  Codes codes;
};
struct Flight {
  int kind;
  Codes codes;
  const std::string* movement;
};
struct Step {
  int kind;
  Codes codes;
  int dx, dy;
};

// A set of kinds as bits, for the impact rules that name several kinds at once.
template <class... Kinds>
constexpr uint32_t kinds(Kinds... k) {
  return ((uint32_t{1} << k) | ...);
}
struct ImpactRule {
  uint32_t kinds;
  Codes codes;
  int below;  // bursts when the y the frame starts with is below this
  short state;
};

namespace m = movement;

// clang-format off

// Picture choice: a hero's own barrels show "bullet01", an enemy's own muzzles "bullet02"; any other code shows
// the picture named after the code.
inline constexpr KindCodes kHeroBarrels[] = {
    {1, {101, 102}}, {2, {101, 102}}, {6, {101, 102}},  // kind 1 or 2 or 6 with 101 or 102
    {3, {101, 103}}, {5, {101, 103}},                   // kind 3 or 5 with 101 to 103
    {4, {101, 104}},                                    // kind 4 with 101 to 104
};
inline constexpr KindCodes kEnemyMuzzles[] = {
    {1, {1, 1}}, {4, {1, 1}}, {10, {1, 1}},
    {2, {1, 2}},
    {3, {1, 3}}, {5, {1, 3}}, {6, {1, 3}}, {7, {1, 3}}, {12, {1, 3}}, {13, {1, 3}},
    {8, {1, 6}},
    {9, {1, 5}},
    {14, {1, 9}}, {15, {1, 9}},
    {16, {1, 8}},
    {17, {1, 19}},
};

// Flight movements of enemy shots (state 1).
inline constexpr Flight kEnemyFlights[] = {
    /*  1     */ {1, {1, 1}, &m::kNpcGunBullet},
    /*  2     */ {2, {1, 2}, &m::kNpcGunBullet},
    /*  3     */ {3, {1, 3}, &m::kNpcGunBullet},
    /*  4     */ {4, {1, 1}, &m::kNpcCannonBullet},
    /*  5     */ {5, {1, 3}, &m::kNpcCannonBullet},
    /*  6     */ {6, {1, 3}, &m::kBossGunBullet},
    /*  7     */ {7, {1, 3}, &m::kBossCannonBullet},
    /*  8     */ {8, {1, 3}, &m::kBossGunBullet}, {8, {4, 6}, &m::kBossCannonBullet},
    /*  9     */ {9, {1, 3}, &m::kBossGunBullet}, {9, {4, 5}, &m::kBossCannonBullet},
    /* 10     */ {10, {1, 1}, &m::kBossCannonBullet},
    /* 11 none */
    /* 12     */ {12, {1, 1}, &m::kBossGunBullet},
    /* 13     */ {13, {1, 3}, &m::kBossCannonBullet},
    /* 14, 15 */ {14, {1, 6}, &m::kBossGunBullet}, {14, {7, 9}, &m::kBossCannonBullet},
                 {15, {1, 6}, &m::kBossGunBullet}, {15, {7, 9}, &m::kBossCannonBullet},
    /* 16     */ {16, {1, 8}, &m::kBossCannonBullet},
    /* 17     */ {17, {1, 9}, &m::kBossGunBullet}, {17, {10, 19}, &m::kBossCannonBullet},
};

// Flight movements of hero shots (state 2).
inline constexpr Flight kHeroFlights[] = {
    /* 1 */ {1, {101, 101}, &m::kPcBullet03}, {1, {102, 102}, &m::kPcBullet01},
    /* 2 */ {2, {101, 101}, &m::kPcBullet01}, {2, {102, 102}, &m::kPcBullet02},
    /* 3 */ {3, {101, 101}, &m::kPcBullet01}, {3, {103, 103}, &m::kPcBullet01}, {3, {102, 102}, &m::kPcBullet03},
    /* 4 */ {4, {101, 101}, &m::kPcBullet02}, {4, {104, 104}, &m::kPcBullet02},
            {4, {102, 103}, &m::kPcBullet04},
    /* 5 */ {5, {101, 101}, &m::kPcBullet05}, {5, {103, 103}, &m::kPcBullet05}, {5, {102, 102}, &m::kPcBullet06},
    /* 6 */ {6, {101, 102}, &m::kPcBullet06},
};

// How far an enemy shot moves each frame; pairs not listed stand still.
inline constexpr Step kEnemySteps[] = {
    /* 1 (code 1), 2 (codes 1, 2), 4 (code 1) */ {1, {1, 1}, 0, -8}, {2, {1, 2}, 0, -8}, {4, {1, 1}, 0, -8},
    /* 3  */ {3, {1, 1}, -2, -8}, {3, {2, 2}, 0, -8}, {3, {3, 3}, +2, -8},
    /* 5  */ {5, {1, 1}, -3, -8}, {5, {2, 2}, 0, -8}, {5, {3, 3}, +3, -8},
    /* 6 (codes 1 to 3), 10, 12 (code 1), 13 (codes 1 to 3) */
             {6, {1, 3}, 0, -20}, {10, kAnyCode, 0, -20}, {12, {1, 1}, 0, -20}, {13, {1, 3}, 0, -20},
    /* 7  */ {7, {1, 1}, -4, -20}, {7, {2, 2}, 0, -20}, {7, {3, 3}, +4, -20},
    /* 8  */ {8, {1, 1}, -6, -20}, {8, {4, 4}, -6, -20}, {8, {2, 2}, 0, -20}, {8, {5, 5}, 0, -20},
             {8, {3, 3}, +6, -20}, {8, {6, 6}, +6, -20},
    /* 9  */ {9, {1, 1}, -6, -20}, {9, {2, 2}, 0, -20}, {9, {3, 3}, +6, -20}, {9, {4, 5}, 0, -20},
    /* 14 */ {14, {1, 2}, -6, -20}, {14, {3, 4}, 0, -20}, {14, {5, 6}, +6, -20}, {14, {7, 9}, 0, -20},
    /* 15 */ {15, {1, 2}, -6, -20}, {15, {3, 4}, 0, -20}, {15, {5, 6}, +6, -20},
             {15, {7, 7}, -6, -20}, {15, {8, 8}, 0, -20}, {15, {9, 9}, +6, -20},
    /* 16 */ {16, {1, 1}, -4, -20}, {16, {2, 2}, 0, -20}, {16, {3, 3}, +4, -20}, {16, {4, 5}, 0, -20},
             {16, {6, 6}, -4, -20}, {16, {7, 7}, 0, -20}, {16, {8, 8}, +4, -20},
    /* 17 */ {17, {1, 1}, -6, -20}, {17, {6, 6}, -6, -20}, {17, {10, 11}, -6, -20},
             {17, {2, 2}, +6, -20}, {17, {5, 5}, +6, -20}, {17, {14, 15}, +6, -20},
             {17, {3, 4}, 0, -20}, {17, {7, 9}, 0, -20}, {17, {12, 13}, 0, -20}, {17, {16, 19}, 0, -20},
};

// Where an enemy shot bursts, tried in this order every frame (a gun shot below 221, a cannon shot below 141).
inline constexpr ImpactRule kImpactRules[] = {
    /*  1 */ {kinds(1, 2, 3, 6, 12), {1, 3}, 221, 101},
    /*  2 */ {kinds(4, 5, 10),       {1, 3}, 141, 102},
    /*  3 */ {kinds(6, 12),          {1, 3}, 221, 103},
    /*  4 */ {kinds(7),              {1, 3}, 141, 104},
    /*  5 */ {kinds(8, 9),           {1, 3}, 221, 103},
    /*  6 */ {kinds(8, 9),           {4, 6}, 141, 104},
    /*  7 */ {kinds(13, 16),         {1, 9}, 141, 104},
    /*  8 */ {kinds(14, 15),         {1, 6}, 221, 103},
    /*  9 */ {kinds(14, 15),         {7, 9}, 141, 104},
    /* 10 */ {kinds(17),             {1, 9}, 221, 103},
    /* 11 */ {kinds(17),             {10, 19}, 141, 104},
};

// The impact movements of states 101 to 104.
inline constexpr std::array<const std::string*, 4> kImpacts = {
    &m::kNpcGunSplash, &m::kNpcCannonSplash, &m::kBossGunSplash, &m::kBossCannonSplash};

// clang-format on

// The impact movement of a state, or nullptr when the state is no impact.
inline const std::string* impactMovement(int state) {
  return state >= 101 && state <= 104 ? kImpacts[state - 101] : nullptr;
}

// The entry of a table for this kind and code, or nullptr.
template <class Entry, size_t N>
constexpr const Entry* find(const Entry (&table)[N], int kind, int code) {
  for (const Entry& e : table)
    if (e.kind == kind && e.codes.has(code)) return &e;
  return nullptr;
}

constexpr bool inRules(const ImpactRule& rule, int kind, int code) {
  return kind >= 0 && kind < 32 && (rule.kinds >> kind & 1u) != 0 && rule.codes.has(code);
}

// The enemy tables name only kinds there are.
template <class Entry, size_t N>
constexpr bool namesEnemyKinds(const Entry (&table)[N]) {
  for (const Entry& e : table)
    if (!isEnemyKind(static_cast<EnemyKind>(e.kind))) return false;
  return true;
}
constexpr bool rulesNameEnemyKinds() {
  const uint32_t every = ((uint32_t{1} << (kEnemyKindCount + 1)) - 1) & ~uint32_t{1};
  for (const ImpactRule& rule : kImpactRules)
    if ((rule.kinds & ~every) != 0) return false;
  return true;
}
static_assert(namesEnemyKinds(kEnemyMuzzles) && namesEnemyKinds(kEnemyFlights) && namesEnemyKinds(kEnemySteps) &&
                  rulesNameEnemyKinds(),
              "a shot table names a kind that does not exist");

}  // namespace shot_tables
