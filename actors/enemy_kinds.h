#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "actors/boss_rows.h"
#include "actors/enemy_kind.h"
#include "actors/enemy_movements.h"
#include "actors/enemy_row.h"
#include "actors/shot_tables.h"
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

// Entering EnemyState::Appear. `firing` is always cleared.
struct Appear {
  Side side;
  Walks walking;
  Flag entered = Keep, exposed = Off, armoured = Keep;
  int8_t scoreCode;  // kKeep leaves it
  int stepCount;     // -1 leaves it
  Sided movement;
  std::string_view sound;
  Pick choice;
  int next, nextOnSecondChoice;  // nextAction: the second when the drawn choice is 2
};

// Entering EnemyState::Die: one outcome, or one chosen by the score code or by `choice` (an index without a
// movement plays nothing). `firing` is always cleared.
enum class DeathBy : uint8_t { Always, ScoreCode, Choice };
struct DeathOutcome {
  Sided movement;
  std::array<std::string_view, 2> sounds;
  int8_t scoreCode = kKeep;
};
struct Death {
  bool stops;                // stop the armature first
  bool leavesField = false;  // `walking` and `onField` 0
  DeathBy by;
  std::array<DeathOutcome, 4> outcomes;
  int next = enemy_rows::kRemoveAction;
};

// HitedProcess.
struct Hit {
  bool armourStopsDamage = false;  // while `armoured` is 1: "hitarmor.wav" and no damage
  bool hidesBody;                  // `exposed` 0
  bool onlyUnarmoured = false;     // the movement plays only while `armoured` is 0
  Sided movement;
  Sided wrongMovement = {};  // instead of it while nextAction is -1 … wrongHitLastAction
  int wrongHitLastAction = 0;
  std::array<int, 2> effects, armouredEffects;  // impact effect codes in order, 0 ends
};

struct EnemyKindInfo {
  EnemyKind kind;             // the row's own kind, checked against its place
  std::string_view armature;  // also its file, with ".ExportJson"
  std::string_view prefix;    // every movement of the kind starts with it
  int step;                   // points a frame while it walks
  int spawnOffsetY;           // above its spawn point
  bool walker;                // comes in from beyond an edge
  bool clearsScoreCode;       // on leaving the field
  bool removeClearsOnField;
  Appear appear;
  std::optional<Appear> appearInFirstMission = std::nullopt;  // when mission 1 differs
  Death death;
  Hit hit;
  std::span<const enemy_rows::Row> rows;
  enemy_rows::Patterns patterns = {};
};

inline constexpr std::string_view kArmourSound = "hitarmor.wav";
using shot_tables::kCannonEffect;
using shot_tables::kGunEffect;
inline constexpr std::array<int, 2> kGun = {kGunEffect}, kCannon = {kCannonEffect}, kBoth = {kGunEffect, kCannonEffect};

// The riflemen's deaths by score code: none for 0, their +1, -2 and +2 movements.
constexpr Death riflemanDeath(const std::string& plus1, const std::string& minus2, const std::string& plus2,
                              std::string_view hitSound) {
  return {.stops = true,
          .by = DeathBy::ScoreCode,
          .outcomes = {{{}, {both(plus1), {hitSound}}, {both(minus2), {}}, {both(plus2), {hitSound}}}}};
}
// One death movement after the armature stops, then the score sound (and a boss's explosion).
constexpr Death fallsWith(Sided movement, std::string_view sound, std::string_view second = {}) {
  return {.stops = true, .by = DeathBy::Always, .outcomes = {{{movement, {sound, second}}}}};
}
inline constexpr std::string_view kScoreUp = "scoreup02.wav";
inline constexpr std::string_view kBossBlast = "npcexp.wav";

// A soldier's hit: it ducks out of sight and its gun effect plays.
constexpr Hit ducks(const std::string& movement) {
  return {.hidesBody = true, .movement = both(movement), .effects = kGun, .armouredEffects = kGun};
}
// A walker's hit: it flinches where it stands under the cannon effect.
constexpr Hit flinches(Sided movement) {
  return {.hidesBody = true, .movement = movement, .effects = kCannon, .armouredEffects = kCannon};
}
// An armoured boss: armour stops the damage and the movement; opened it takes both effects.
constexpr Hit armouredBoss(const std::string& movement) {
  return {.armourStopsDamage = true,
          .hidesBody = false,
          .onlyUnarmoured = true,
          .movement = both(movement),
          .effects = kBoth,
          .armouredEffects = kGun};
}

// clang-format off
// Kind 10 in mission 1 walks in from the side, already counted as entered, and never takes cover.
inline constexpr Appear kSurrenderingWalksIn = {.side = Side::HalfWidth, .walking = Walks::Yes, .entered = On,
                                                .scoreCode = 0, .stepCount = 3,
                                                .movement = sided(mv::npc10::kMoveLeft, mv::npc10::kMoveRight),
                                                .sound = "npc01cover.wav", .choice = Pick::Keep, .next = 6,
                                                .nextOnSecondChoice = 6};

using K = EnemyKind;
inline constexpr std::array<EnemyKindInfo, kEnemyKindCount> kKinds = {{
    {.kind = K::Rifleman, .armature = "npc01", .prefix = "npc01_", .step = 5, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {.side = Side::HalfWidth, .walking = Walks::HalfOfThemInLateMissions, .scoreCode = 0, .stepCount = 1,
                .movement = both(mv::npc01::kCover), .sound = "npc01cover.wav", .choice = Pick::Draw, .next = 1,
                .nextOnSecondChoice = 5},
     .death = riflemanDeath(mv::npc01::kHitPlus1, mv::npc01::kHitMinus2, mv::npc01::kHitPlus2, "npc01hit.wav"),
     .hit = ducks(mv::npc01::kHit),
     .rows = soldier_rows::kRifleman1},
    {.kind = K::PairRifleman, .armature = "npc02", .prefix = "npc02_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {.side = Side::HalfWidth, .walking = Walks::HalfOfThemInLateMissions, .scoreCode = 0, .stepCount = 1,
                .movement = both(mv::npc02::kCover), .sound = "npc01cover.wav", .choice = Pick::Draw, .next = 1,
                .nextOnSecondChoice = 7},
     .death = riflemanDeath(mv::npc02::kHitPlus1, mv::npc02::kHitMinus2, mv::npc02::kHitPlus2, "npc02hit.wav"),
     .hit = ducks(mv::npc02::kHit),
     .rows = soldier_rows::kRifleman2},
    {.kind = K::Sweeper, .armature = "npc03", .prefix = "npc03_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {.side = Side::HalfWidth, .walking = Walks::HalfOfThemInLateMissions, .scoreCode = 0, .stepCount = 1,
                .movement = both(mv::npc03::kCover), .sound = "npc01cover.wav", .choice = Pick::Draw, .next = 1,
                .nextOnSecondChoice = 8},
     .death = riflemanDeath(mv::npc03::kHitPlus1, mv::npc03::kHitMinus2, mv::npc03::kHitPlus2, "npc03hit.wav"),
     .hit = ducks(mv::npc03::kHit),
     .rows = soldier_rows::kSweeper3},
    {.kind = K::BurstRifleman, .armature = "npc04", .prefix = "npc04_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {.side = Side::HalfWidth, .walking = Walks::HalfOfThemInLateMissions, .scoreCode = 0, .stepCount = 1,
                .movement = both(mv::npc04::kCover), .sound = "npc01cover.wav", .choice = Pick::Draw, .next = 1,
                .nextOnSecondChoice = 8},
     .death = riflemanDeath(mv::npc04::kHitPlus1, mv::npc04::kHitMinus2, mv::npc04::kHitPlus2, "npc04hit.wav"),
     .hit = ducks(mv::npc04::kHit),
     .rows = soldier_rows::kRifleman4},
    {.kind = K::ShortSweeper, .armature = "npc05", .prefix = "npc05_", .step = 4, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = false,
     .appear = {.side = Side::HalfWidth, .walking = Walks::HalfOfThemInLateMissions, .scoreCode = 0, .stepCount = 1,
                .movement = both(mv::npc05::kCover), .sound = "npc01cover.wav", .choice = Pick::Draw, .next = 1,
                .nextOnSecondChoice = 6},
     .death = riflemanDeath(mv::npc05::kHitPlus1, mv::npc05::kHitMinus2, mv::npc05::kHitPlus2, "npc05hit.wav"),
     .hit = ducks(mv::npc05::kHit),
     .rows = soldier_rows::kSweeper5},
    {.kind = K::Trooper, .armature = "npc06", .prefix = "npc06_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 2,
                .movement = walker_rows::kTrooperCovered, .sound = "npc06move02.wav", .choice = Pick::Draw, .next = -1,
                .nextOnSecondChoice = -1},
     .death = {.stops = false, .by = DeathBy::Choice,
               .outcomes = {{{sided(mv::npc06::kLeftDeadMinus10, mv::npc06::kRightDeadMinus10), {"scoredown04.wav"}, 1},
                             {sided(mv::npc06::kLeftDead, mv::npc06::kRightDead), {kScoreUp}, 2}}}},
     .hit = {.hidesBody = true, .movement = sided(mv::npc06::kLeftHit, mv::npc06::kRightHit),
             .wrongMovement = sided(mv::npc06::kLeftWrongHit, mv::npc06::kRightWrongHit), .wrongHitLastAction = 1,
             .effects = kCannon, .armouredEffects = kCannon},
     .rows = walker_rows::kTrooper6},
    {.kind = K::Gunner, .armature = "npc07", .prefix = "npc07_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 5,
                .movement = walker_rows::kGunnerWalk, .sound = "npc07move01.wav", .choice = Pick::Draw, .next = -1,
                .nextOnSecondChoice = -1},
     .death = fallsWith(sided(mv::npc07::kLeftDead, mv::npc07::kRightDead), kScoreUp),
     .hit = flinches(sided(mv::npc07::kLeftHit, mv::npc07::kRightHit)),
     .rows = walker_rows::kGunner7, .patterns = walker_rows::kGunnerPatterns},
    {.kind = K::Launcher, .armature = "npc08", .prefix = "npc08_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 3,
                .movement = walker_rows::kVehicleWalk, .sound = "npc08move01.wav", .choice = Pick::Draw, .next = -1,
                .nextOnSecondChoice = -1},
     .death = fallsWith(both(mv::npc08::kDead), kScoreUp),
     .hit = flinches(both(mv::npc08::kHit)),
     .rows = walker_rows::kLauncher8, .patterns = walker_rows::kLauncherPatterns},
    {.kind = K::Carrier, .armature = "npc09", .prefix = "npc09_", .step = 3, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 3,
                .movement = walker_rows::kCarrierWalk, .sound = "npc09move01.wav", .choice = Pick::Draw, .next = -1,
                .nextOnSecondChoice = -1},
     .death = fallsWith(both(mv::npc09::kDead), kScoreUp),
     .hit = flinches(both(mv::npc09::kHit)),
     .rows = walker_rows::kCarrier9, .patterns = walker_rows::kCarrierPatterns},
    {.kind = K::Surrendering, .armature = "npc10", .prefix = "npc10_", .step = 3, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = true, .removeClearsOnField = true,
     .appear = {.side = Side::HalfWidth, .walking = Walks::No, .scoreCode = 0, .stepCount = -1,
                .movement = both(mv::npc10::kCover), .sound = "npc01cover.wav", .choice = Pick::Draw, .next = 1,
                .nextOnSecondChoice = 8},
     .appearInFirstMission = kSurrenderingWalksIn,
     .death = {.stops = true, .leavesField = true, .by = DeathBy::ScoreCode,
               .outcomes = {{{}, {both(mv::npc10::kHitPlus4), {"npc10hit.wav"}}, {both(mv::npc10::kHitMinus4), {}},
                             {both(mv::npc10::kHitMinus4), {}}}}},
     .hit = ducks(mv::npc10::kHit),
     .rows = soldier_rows::kSurrendering10},
    {.kind = K::Hostage, .armature = "npc11", .prefix = "npc11_", .step = 0, .spawnOffsetY = 15, .walker = false,
     .clearsScoreCode = false, .removeClearsOnField = true,
     .appear = {.side = Side::HalfWidth, .walking = Walks::HalfOfThemInLateMissions, .scoreCode = 0, .stepCount = 1,
                .movement = both(mv::npc11::kCover), .sound = "npc01cover.wav", .choice = Pick::One, .next = 1,
                .nextOnSecondChoice = 1},
     .death = {.stops = false, .leavesField = true, .by = DeathBy::Choice,
               .outcomes = {{{both(mv::npc11::kHitFailed), {"scoredown04.wav"}},
                             {both(mv::npc11::kHitSaved), {"scoreup04.wav"}}}},
               .next = 4},
     .hit = {.hidesBody = false, .movement = {}, .effects = kGun, .armouredEffects = kGun},
     .rows = soldier_rows::kHostage11},
    {.kind = K::Runner, .armature = "npc12", .prefix = "npc12_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 1,
                .movement = walker_rows::kRunnerRun, .sound = "npc12move01.wav", .choice = Pick::Draw, .next = -1,
                .nextOnSecondChoice = -1},
     .death = {.stops = false, .by = DeathBy::Always,
               .outcomes = {{{sided(mv::npc12::kLeftDead, mv::npc12::kRightDead), {kScoreUp}}}}},
     .hit = flinches(sided(mv::npc12::kLeftHit, mv::npc12::kRightHit)),
     .rows = walker_rows::kRunner12},
    {.kind = K::Boss1, .armature = "npc13", .prefix = "boss01_", .step = 3, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 2,
                .movement = sided(mv::boss01::kMoveLeftScout, mv::boss01::kMoveRightScout), .sound = "pc04run.wav", .choice = Pick::Draw, .next = -1,
                .nextOnSecondChoice = -1},
     .death = fallsWith(both(mv::boss01::kDead), kScoreUp, kBossBlast),
     .hit = {.armourStopsDamage = true, .hidesBody = true, .movement = both(mv::boss01::kHit), .effects = kCannon,
             .armouredEffects = kCannon},
     .rows = boss_rows::kBoss13, .patterns = boss_rows::kBoss13Patterns},
    {.kind = K::Boss2, .armature = "npc14", .prefix = "boss02_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 3,
                .movement = sided(mv::boss02::kMoveLeftScout, mv::boss02::kMoveRightScout), .sound = "npc14move01.wav", .choice = Pick::Keep, .next = -1,
                .nextOnSecondChoice = -1},
     .death = fallsWith(both(mv::boss02::kDead), kScoreUp, kBossBlast),
     .hit = armouredBoss(mv::boss02::kHit),
     .rows = boss_rows::kBoss14, .patterns = boss_rows::kBoss14Patterns},
    {.kind = K::Boss3, .armature = "npc15", .prefix = "boss03_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 3,
                .movement = both(mv::boss03::kMoveBallRoll), .sound = "npc15move01.wav", .choice = Pick::Keep, .next = -1,
                .nextOnSecondChoice = -1},
     .death = fallsWith(both(mv::boss03::kDead), kScoreUp, kBossBlast),
     .hit = armouredBoss(mv::boss03::kHit),
     .rows = boss_rows::kBoss15, .patterns = boss_rows::kBoss15Patterns},
    {.kind = K::Boss4, .armature = "npc16", .prefix = "boss04_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .exposed = On, .armoured = On, .scoreCode = kKeep,
                .stepCount = 3, .movement = sided(mv::boss04::kMoveLeft, mv::boss04::kMoveRight),
                .sound = "npc15move01.wav", .choice = Pick::Draw, .next = -1, .nextOnSecondChoice = -1},
     .death = fallsWith(both(mv::boss04::kDead), kScoreUp, kBossBlast),
     .hit = armouredBoss(mv::boss04::kHit),
     .rows = boss_rows::kBoss16, .patterns = boss_rows::kBoss16Patterns},
    {.kind = K::Boss5, .armature = "npc17", .prefix = "boss05_", .step = 2, .spawnOffsetY = 0, .walker = true,
     .clearsScoreCode = false, .removeClearsOnField = false,
     .appear = {.side = Side::FullWidth, .walking = Walks::Yes, .scoreCode = kKeep, .stepCount = 1,
                .movement = sided(mv::boss05::kMoveLeft, mv::boss05::kMoveRight), .sound = "npc07move01.wav", .choice = Pick::Draw, .next = -1,
                .nextOnSecondChoice = -1},
     .death = fallsWith(both(mv::boss05::kDead), kScoreUp, kBossBlast),
     .hit = armouredBoss(mv::boss05::kHit),
     .rows = boss_rows::kBoss17, .patterns = boss_rows::kBoss17Patterns},
}};
// clang-format on
static_assert(rowsInKindOrder(kKinds), "one row a kind, in kind order");

// An action leads somewhere: to a row of the kind's table or to a terminal action.
constexpr bool leads(const EnemyKindInfo& kind, int action) {
  return enemy_rows::has(kind.rows, action) || action == enemy_rows::kRemoveAction || action == enemy_rows::kHideAction;
}

// Every step a kind can take leads to a row: a step that leads nowhere would leave the enemy frozen on the
// field.
constexpr bool stepsLeadToRows(const EnemyKindInfo& kind) {
  using enemy_rows::Step;
  for (const enemy_rows::Row& row : kind.rows) {
    switch (row.step) {
      case Step::Pattern:
      case Step::Choose:
        if (kind.patterns.count <= 0) return false;
        for (int i = 0; i < kind.patterns.count; ++i)
          if (!leads(kind, kind.patterns.firstRows[static_cast<size_t>(i)])) return false;
        break;
      case Step::Play:
      case Step::Repeat:
      case Step::WalkIn:
        if (!leads(kind, row.next)) return false;
        if (row.nextInFirstMission != enemy_rows::kSameNext && !leads(kind, row.nextInFirstMission)) return false;
        if (row.repeatFrom != enemy_rows::kSameRow && (row.step != Step::Repeat || !leads(kind, row.repeatFrom)))
          return false;
        break;
      case Step::Remove:
      case Step::Hide: break;
    }
  }
  const std::optional<Appear>& first = kind.appearInFirstMission;
  return leads(kind, kind.appear.next) && leads(kind, kind.appear.nextOnSecondChoice) &&
         (!first || (leads(kind, first->next) && leads(kind, first->nextOnSecondChoice))) &&
         leads(kind, kind.death.next);
}

// Walkers come in from beyond an edge: they face by the whole width and have a walk-in row (-1); soldiers
// have neither.
constexpr bool walksAsItSays(const EnemyKindInfo& kind) {
  return kind.walker == (kind.appear.side == Side::FullWidth) && kind.walker == enemy_rows::has(kind.rows, -1);
}

constexpr bool everyKind(bool (*check)(const EnemyKindInfo&)) {
  for (const EnemyKindInfo& kind : kKinds)
    if (!check(kind)) return false;
  return true;
}
static_assert(everyKind(stepsLeadToRows), "a kind has a step that leads to no row");
static_assert(everyKind(walksAsItSays), "a walker without a walk-in, or a soldier with one");

// The row of a kind, or nullptr for any other number.
constexpr const EnemyKindInfo* info(EnemyKind kind) { return isEnemyKind(kind) ? &kKinds[kindIndex(kind)] : nullptr; }

}  // namespace enemy_kinds
