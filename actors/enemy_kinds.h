#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "actors/boss_rows.h"
#include "actors/enemy_kind.h"
#include "actors/enemy_movements.h"
#include "actors/enemy_row.h"
#include "actors/soldier_rows.h"
#include "actors/walker_rows.h"

// What each enemy kind is: its armature and movement prefix, how fast it slides, how it appears, dies and
// takes a hit, and which behaviour table drives it. GameObjEnemy reads these and knows no kind itself.
namespace enemy_kinds {

using enemy_rows::both;
using enemy_rows::Flag;
using enemy_rows::Keep;
using enemy_rows::kKeep;
using enemy_rows::Off;
using enemy_rows::On;
using enemy_rows::Sided;
using enemy_rows::sided;
namespace mv = enemy_movement;

// Which side an appearing enemy faces: it faces left when its x on the battle layer is at least half the
// window's width (soldiers in cover) or the whole width (walkers coming in from beyond the right edge).
enum class Side : uint8_t { HalfWidth, FullWidth };
// Soldiers slide during their first cover movement in missions 4 to 6, on a draw of 2 out of 1 or 2.
enum class Walks : uint8_t { No, Yes, HalfOfThemInLateMissions };
// `choice` on appearing: kept, drawn as 1 or 2, or set to 1.
enum class Pick : uint8_t { Keep, Draw, One };

// setState(1). `firing` is always cleared.
struct Appear {
  Side side;
  Walks walking;
  Flag entered, exposed, armoured;
  int8_t scoreCode;  // kKeep leaves it
  int stepCount;     // -1 leaves it
  Sided movement;
  std::string_view sound;
  Pick choice;
  int next, nextOnSecondChoice;  // nextAction: the second when the drawn choice is 2
};

// setState(2): one outcome, or one chosen by the score code or by `choice` (an index without a movement plays
// nothing). `firing` is always cleared.
enum class DeathBy : uint8_t { Always, ScoreCode, Choice };
struct DeathOutcome {
  Sided movement;
  std::array<std::string_view, 2> sounds;
  int8_t scoreCode = kKeep;
};
struct Death {
  bool stops;        // stop the armature first
  bool leavesField;  // `walking` and `onField` 0
  DeathBy by;
  std::array<DeathOutcome, 4> outcomes;
  int next;
};

// HitedProcess.
struct Hit {
  bool armourStopsDamage;  // while `armoured` is 1: "hitarmor.wav" and no damage
  bool hidesBody;          // `exposed` 0
  bool onlyUnarmoured;     // the movement plays only while `armoured` is 0
  Sided movement;
  Sided wrongMovement;  // instead of it while nextAction is -1 … wrongHitLastAction
  int wrongHitLastAction;
  std::array<int, 2> effects, armouredEffects;  // impact effect codes in order, 0 ends
};

struct EnemyKindInfo {
  std::string_view armature;  // also its file, with ".ExportJson"
  std::string_view prefix;    // every movement of the kind starts with it
  int step;                   // points a frame while it walks
  int spawnOffsetY;           // above its spawn point
  bool walker;                // comes in from beyond an edge
  bool clearsScoreCode;       // on leaving the field
  bool removeClearsOnField;
  Appear appear;
  const Appear* appearInFirstMission;  // when mission 1 differs
  Death death;
  Hit hit;
  std::span<const enemy_rows::Row> rows;
  enemy_rows::Patterns patterns;
};

inline constexpr std::string_view kArmourSound = "hitarmor.wav";
inline constexpr int kGunEffect = 1001;
inline constexpr int kCannonEffect = 2001;

// clang-format off
// Kind 10 in mission 1 walks in from the side, already counted as entered, and never takes cover.
inline constexpr Appear kSurrenderingWalksIn = {Side::HalfWidth, Walks::Yes, On, Off, Keep, 0, 3,
                                                sided(mv::npc10::kMoveLeft, mv::npc10::kMoveRight),
                                                "npc01cover.wav", Pick::Keep, 6, 6};

inline constexpr std::array<EnemyKindInfo, kEnemyKindCount> kKinds = {{
    {.armature = "npc01", .prefix = "npc01_", .step = 5, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {Side::HalfWidth, Walks::HalfOfThemInLateMissions, Keep, Off, Keep, 0, 1, both(mv::npc01::kCover),
                "npc01cover.wav", Pick::Draw, 1, 5},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::ScoreCode,
               {{{}, {both(mv::npc01::kHitPlus1), {"npc01hit.wav"}}, {both(mv::npc01::kHitMinus2), {}},
                 {both(mv::npc01::kHitPlus2), {"npc01hit.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc01::kHit), {}, 0, {kGunEffect}, {kGunEffect}},
     .rows = soldier_rows::kRifleman1, .patterns = {}},
    {.armature = "npc02", .prefix = "npc02_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {Side::HalfWidth, Walks::HalfOfThemInLateMissions, Keep, Off, Keep, 0, 1, both(mv::npc02::kCover),
                "npc01cover.wav", Pick::Draw, 1, 7},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::ScoreCode,
               {{{}, {both(mv::npc02::kHitPlus1), {"npc02hit.wav"}}, {both(mv::npc02::kHitMinus2), {}},
                 {both(mv::npc02::kHitPlus2), {"npc02hit.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc02::kHit), {}, 0, {kGunEffect}, {kGunEffect}},
     .rows = soldier_rows::kRifleman2, .patterns = {}},
    {.armature = "npc03", .prefix = "npc03_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {Side::HalfWidth, Walks::HalfOfThemInLateMissions, Keep, Off, Keep, 0, 1, both(mv::npc03::kCover),
                "npc01cover.wav", Pick::Draw, 1, 8},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::ScoreCode,
               {{{}, {both(mv::npc03::kHitPlus1), {"npc03hit.wav"}}, {both(mv::npc03::kHitMinus2), {}},
                 {both(mv::npc03::kHitPlus2), {"npc03hit.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc03::kHit), {}, 0, {kGunEffect}, {kGunEffect}},
     .rows = soldier_rows::kSweeper3, .patterns = {}},
    {.armature = "npc04", .prefix = "npc04_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {Side::HalfWidth, Walks::HalfOfThemInLateMissions, Keep, Off, Keep, 0, 1, both(mv::npc04::kCover),
                "npc01cover.wav", Pick::Draw, 1, 8},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::ScoreCode,
               {{{}, {both(mv::npc04::kHitPlus1), {"npc04hit.wav"}}, {both(mv::npc04::kHitMinus2), {}},
                 {both(mv::npc04::kHitPlus2), {"npc04hit.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc04::kHit), {}, 0, {kGunEffect}, {kGunEffect}},
     .rows = soldier_rows::kRifleman4, .patterns = {}},
    {.armature = "npc05", .prefix = "npc05_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {Side::HalfWidth, Walks::HalfOfThemInLateMissions, Keep, Off, Keep, 0, 1, both(mv::npc05::kCover),
                "npc01cover.wav", Pick::Draw, 1, 6},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::ScoreCode,
               {{{}, {both(mv::npc05::kHitPlus1), {"npc05hit.wav"}}, {both(mv::npc05::kHitMinus2), {}},
                 {both(mv::npc05::kHitPlus2), {"npc05hit.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc05::kHit), {}, 0, {kGunEffect}, {kGunEffect}},
     .rows = soldier_rows::kSweeper5, .patterns = {}},
    {.armature = "npc06", .prefix = "npc06_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 2, walker_rows::kTrooperCovered,
                "npc06move02.wav", Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {false, false, DeathBy::Choice,
               {{{sided(mv::npc06::kLeftDeadMinus10, mv::npc06::kRightDeadMinus10), {"scoredown04.wav"}, 1},
                 {sided(mv::npc06::kLeftDead, mv::npc06::kRightDead), {"scoreup02.wav"}, 2}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, sided(mv::npc06::kLeftHit, mv::npc06::kRightHit),
             sided(mv::npc06::kLeftWrongHit, mv::npc06::kRightWrongHit), 1, {kCannonEffect}, {kCannonEffect}},
     .rows = walker_rows::kTrooper6, .patterns = {}},
    {.armature = "npc07", .prefix = "npc07_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 5, walker_rows::kGunnerWalk,
                "npc07move01.wav", Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always,
               {{{sided(mv::npc07::kLeftDead, mv::npc07::kRightDead), {"scoreup02.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, sided(mv::npc07::kLeftHit, mv::npc07::kRightHit), {}, 0, {kCannonEffect},
             {kCannonEffect}},
     .rows = walker_rows::kGunner7, .patterns = walker_rows::kGunnerPatterns},
    {.armature = "npc08", .prefix = "npc08_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 3, walker_rows::kVehicleWalk,
                "npc08move01.wav", Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always, {{{both(mv::npc08::kDead), {"scoreup02.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc08::kHit), {}, 0, {kCannonEffect}, {kCannonEffect}},
     .rows = walker_rows::kLauncher8, .patterns = walker_rows::kLauncherPatterns},
    {.armature = "npc09", .prefix = "npc09_", .step = 3, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 3, walker_rows::kCarrierWalk,
                "npc09move01.wav", Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always, {{{both(mv::npc09::kDead), {"scoreup02.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc09::kHit), {}, 0, {kCannonEffect}, {kCannonEffect}},
     .rows = walker_rows::kCarrier9, .patterns = walker_rows::kCarrierPatterns},
    {.armature = "npc10", .prefix = "npc10_", .step = 3, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = true,
     .appear = {Side::HalfWidth, Walks::No, Keep, Off, Keep, 0, -1, both(mv::npc10::kCover), "npc01cover.wav",
                Pick::Draw, 1, 8},
     .appearInFirstMission = &kSurrenderingWalksIn,
     .death = {true, true, DeathBy::ScoreCode,
               {{{}, {both(mv::npc10::kHitPlus4), {"npc10hit.wav"}}, {both(mv::npc10::kHitMinus4), {}},
                 {both(mv::npc10::kHitMinus4), {}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, both(mv::npc10::kHit), {}, 0, {kGunEffect}, {kGunEffect}},
     .rows = soldier_rows::kSurrendering10, .patterns = {}},
    {.armature = "npc11", .prefix = "npc11_", .step = 0, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = false, .removeClearsOnField = true,
     .appear = {Side::HalfWidth, Walks::HalfOfThemInLateMissions, Keep, Off, Keep, 0, 1, both(mv::npc11::kCover),
                "npc01cover.wav", Pick::One, 1, 1},
     .appearInFirstMission = nullptr,
     .death = {false, true, DeathBy::Choice,
               {{{both(mv::npc11::kHitFailed), {"scoredown04.wav"}}, {both(mv::npc11::kHitSaved), {"scoreup04.wav"}}}},
               4},
     .hit = {false, false, false, {}, {}, 0, {kGunEffect}, {kGunEffect}},
     .rows = soldier_rows::kHostage11, .patterns = {}},
    {.armature = "npc12", .prefix = "npc12_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 1, walker_rows::kRunnerRun,
                "npc12move01.wav", Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {false, false, DeathBy::Always,
               {{{sided(mv::npc12::kLeftDead, mv::npc12::kRightDead), {"scoreup02.wav"}}}}, enemy_rows::kRemoveAction},
     .hit = {false, true, false, sided(mv::npc12::kLeftHit, mv::npc12::kRightHit), {}, 0, {kCannonEffect},
             {kCannonEffect}},
     .rows = walker_rows::kRunner12, .patterns = {}},
    {.armature = "npc13", .prefix = "boss01_", .step = 3, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 2, sided(mv::boss01::kMoveLeftScout, mv::boss01::kMoveRightScout), "pc04run.wav",
                Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always, {{{both(mv::boss01::kDead), {"scoreup02.wav", "npcexp.wav"}}}},
               enemy_rows::kRemoveAction},
     .hit = {true, true, false, both(mv::boss01::kHit), {}, 0, {kCannonEffect}, {kCannonEffect}},
     .rows = boss_rows::kBoss13, .patterns = boss_rows::kBoss13Patterns},
    {.armature = "npc14", .prefix = "boss02_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 3, sided(mv::boss02::kMoveLeftScout, mv::boss02::kMoveRightScout), "npc14move01.wav",
                Pick::Keep, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always, {{{both(mv::boss02::kDead), {"scoreup02.wav", "npcexp.wav"}}}},
               enemy_rows::kRemoveAction},
     .hit = {true, false, true, both(mv::boss02::kHit), {}, 0, {kGunEffect, kCannonEffect}, {kGunEffect}},
     .rows = boss_rows::kBoss14, .patterns = boss_rows::kBoss14Patterns},
    {.armature = "npc15", .prefix = "boss03_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 3, both(mv::boss03::kMoveBallRoll), "npc15move01.wav",
                Pick::Keep, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always, {{{both(mv::boss03::kDead), {"scoreup02.wav", "npcexp.wav"}}}},
               enemy_rows::kRemoveAction},
     .hit = {true, false, true, both(mv::boss03::kHit), {}, 0, {kGunEffect, kCannonEffect}, {kGunEffect}},
     .rows = boss_rows::kBoss15, .patterns = boss_rows::kBoss15Patterns},
    {.armature = "npc16", .prefix = "boss04_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, On, On, kKeep, 3, sided(mv::boss04::kMoveLeft, mv::boss04::kMoveRight), "npc15move01.wav",
                Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always, {{{both(mv::boss04::kDead), {"scoreup02.wav", "npcexp.wav"}}}},
               enemy_rows::kRemoveAction},
     .hit = {true, false, true, both(mv::boss04::kHit), {}, 0, {kGunEffect, kCannonEffect}, {kGunEffect}},
     .rows = boss_rows::kBoss16, .patterns = boss_rows::kBoss16Patterns},
    {.armature = "npc17", .prefix = "boss05_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {Side::FullWidth, Walks::Yes, Keep, Off, Keep, kKeep, 1, sided(mv::boss05::kMoveLeft, mv::boss05::kMoveRight), "npc07move01.wav",
                Pick::Draw, -1, -1},
     .appearInFirstMission = nullptr,
     .death = {true, false, DeathBy::Always, {{{both(mv::boss05::kDead), {"scoreup02.wav", "npcexp.wav"}}}},
               enemy_rows::kRemoveAction},
     .hit = {true, false, true, both(mv::boss05::kHit), {}, 0, {kGunEffect, kCannonEffect}, {kGunEffect}},
     .rows = boss_rows::kBoss17, .patterns = boss_rows::kBoss17Patterns},
}};
// clang-format on

// The row of a kind, or nullptr for any other number.
constexpr const EnemyKindInfo* info(EnemyKind kind) { return isEnemyKind(kind) ? &kKinds[kindIndex(kind)] : nullptr; }

}  // namespace enemy_kinds
