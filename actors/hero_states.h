#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "actors/hero_state.h"
#include "actors/row_flag.h"

// The hero's state machine as data. Each row is what entering a state does: the four flags it sets or keeps,
// how much it stops, the movement and sound it plays and the completion code it leaves for the movement's end.
// The completions say which state each code leads to. GameObjHero::setState only carries them out.
namespace hero_states {

inline constexpr HeroState kFirst = HeroState::Run;
inline constexpr HeroState kLast = HeroState::FinalCover;
inline constexpr size_t kStateCount = static_cast<size_t>(kLast);

using row_flag::Flag;
using row_flag::Keep;
using row_flag::Off;
using row_flag::On;

enum class Stop : uint8_t {
  Armature,     // stop the armature's movement
  WithActions,  // also cancel whatever timed work runs on the hero
};

enum class Move : uint8_t { Stand, Ready, CoverStop, LeaveCover, Shoot, Hit, Victory };  // cover ones by facing
enum class Sound : uint8_t { None, Run, Ready, CoverMove, Shot, Victory };

struct Row {
  HeroState state;
  Flag shooting, protect, cover, facing;
  Stop stop;
  Move move;
  Sound sound;
  int completionCode;
  bool shootsFromCover;  // state 5: in cover it requests the burst (sound after it); out of cover only flags change
};

// clang-format off
using S = HeroState;
inline constexpr std::array<Row, kStateCount> kRows = {{
    // state         shoot prot cover face  stop               movement          sound            code from cover
    {S::Run,         Keep, On,  Off,  Off,  Stop::WithActions, Move::Stand,      Sound::Run,        1, false},
    {S::Ready,       Keep, On,  Off,  Off,  Stop::WithActions, Move::Ready,      Sound::Ready,      2, false},
    {S::Cover,       Off,  Off, On,   Keep, Stop::Armature,    Move::CoverStop,  Sound::None,       3, false},
    {S::LeaveCover,  Keep, On,  Keep, Keep, Stop::Armature,    Move::LeaveCover, Sound::CoverMove,  5, false},
    {S::Shoot,       On,   Off, Keep, Keep, Stop::Armature,    Move::Shoot,      Sound::Shot,       5, true},
    {S::Hit,         On,   On,  Keep, Keep, Stop::WithActions, Move::Hit,        Sound::None,       6, false},
    {S::Victory,     Keep, On,  Off,  Off,  Stop::WithActions, Move::Victory,    Sound::Victory,    7, false},
    {S::RunOn,       Keep, On,  Off,  Off,  Stop::WithActions, Move::Stand,      Sound::Run,        8, false},
    {S::PoseStand,   Keep, On,  Off,  Off,  Stop::WithActions, Move::Stand,      Sound::None,       9, false},
    {S::PoseReady,   Keep, On,  Off,  Off,  Stop::WithActions, Move::Ready,      Sound::None,      10, false},
    {S::PoseCover,   Keep, Off, On,   Keep, Stop::Armature,    Move::CoverStop,  Sound::None,      11, false},
    {S::PoseVictory, Keep, On,  Off,  Off,  Stop::WithActions, Move::Victory,    Sound::None,      12, false},
    {S::FinalHit,    On,   On,  Keep, Keep, Stop::WithActions, Move::Hit,        Sound::None,      13, false},
    {S::FinalCover,  On,   Off, On,   Keep, Stop::Armature,    Move::CoverStop,  Sound::None,      14, false},
}};
// clang-format on

constexpr bool rowsInStateOrder() {
  for (size_t i = 0; i < kRows.size(); ++i)
    if (kRows[i].state != static_cast<HeroState>(i + 1)) return false;
  return true;
}
static_assert(rowsInStateOrder(), "one row a state, in state order");

// The row of state 1 … 14, or nullptr for any other number.
constexpr const Row* row(HeroState state) {
  return state >= kFirst && state <= kLast ? &kRows[static_cast<size_t>(state) - 1] : nullptr;
}

// What a completed movement leads to, by the completion code of the state that played it.
struct Completion {
  int code;
  HeroState nextState;
  bool coverFirst;  // set the cover flag before entering the next state
};

inline constexpr std::array<Completion, 13> kCompletions = {{
    {1, S::Run, false},
    {2, S::Cover, false},
    {3, S::Cover, true},
    {5, S::Shoot, false},
    {6, S::Cover, false},
    {7, S::Cover, false},
    {8, S::Run, false},
    {9, S::PoseReady, false},
    {10, S::PoseCover, false},
    {11, S::PoseVictory, false},
    {12, S::PoseStand, false},
    {13, S::FinalCover, false},
    {14, S::FinalCover, false},
}};

// The completion of a code, or nullptr for a code that leads nowhere (0 before any state was set).
constexpr const Completion* completion(int code) {
  for (const Completion& c : kCompletions)
    if (c.code == code) return &c;
  return nullptr;
}

// Every state's completion code has a completion, and every completion leads to a state of the table.
constexpr bool completionsLeadToRows() {
  for (const Row& r : kRows) {
    bool found = false;
    for (const Completion& c : kCompletions) found = found || c.code == r.completionCode;
    if (!found) return false;
  }
  for (const Completion& c : kCompletions)
    if (c.nextState < kFirst || c.nextState > kLast) return false;
  return true;
}
static_assert(completionsLeadToRows(), "a completion code without a completion, or a next state without a row");

}  // namespace hero_states
