#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "actors/row_flag.h"

// The shape of one behaviour step of an enemy: what it sets, plays, fires and sounds when the movement before
// it completes, and which step follows. The tables themselves are in soldier_rows.h, walker_rows.h and
// boss_rows.h; GameObjEnemy only carries a row out.
namespace enemy_rows {

using row_flag::Flag;
using row_flag::Keep;
using row_flag::Off;
using row_flag::On;
inline constexpr int8_t kKeep = -1;  // for the numeric fields

// A movement by the side the enemy faces: the first while `facesLeft` is 1, the second while it is 0.
struct Sided {
  const std::string* left = nullptr;
  const std::string* right = nullptr;
  constexpr const std::string* facing(int facesLeft) const { return facesLeft == 1 ? left : right; }
};
constexpr Sided both(const std::string& m) { return {&m, &m}; }
constexpr Sided sided(const std::string& left, const std::string& right) { return {&left, &right}; }

enum class Step : uint8_t {
  Play,     // nextAction = next; stepCount is set first when the row gives one
  Repeat,   // after the shots stepCount -= 1: above 0 the row runs again (or the run of rows from
            // repeatFrom does), else nextAction = next and stepCount is set back when the row gives a value
  WalkIn,   // stepCount -= 1: above 0 `entered` 0 and nextAction stays -1, else `entered` 1 and nextAction = next
  Pattern,  // a walk that draws `choice` 1 … N each time; once stepCount runs out, the first row of that pattern
  Choose,   // draws `choice` 1 … N once and goes straight to the first row of that pattern
  Remove,   // defeated: leave the field for good
  Hide,     // turn over: leave the field and wait in the pool
};

// walking, exposed, firing, the score code and the armour of the pose a row strikes.
struct Pose {
  Flag walking, exposed, firing;
  int8_t scoreCode;
  Flag armoured = Keep;
};

inline constexpr int kSameNext = INT_MIN;  // the first mission goes where every other does
inline constexpr int kSameRow = INT_MIN;   // a Repeat row that runs itself again
inline constexpr int kNoAction = -1;       // a row without a row after it

// Shot codes in firing order, 0 ends the list.
using Shots = std::array<int8_t, 4>;

struct Row {
  int action;  // the nextAction this row answers
  Step step;
  Pose pose;
  int8_t choice;
  int stepCount;  // Play: set to this; Repeat: set back to this once the count runs out; -1 leaves it
  Sided movement;
  Shots shots;
  std::string_view sound;
  int next;
  int nextInFirstMission = kSameNext;  // where a Repeat row leads in mission 1, when that differs
  int repeatFrom = kSameRow;           // where a Repeat row goes back to while the count lasts
};

// The kinds that pick a firing pattern: `choice` is drawn as 1 … count, and the pattern numbered
// `choice` starts at its first row.
struct Patterns {
  int count = 0;
  std::array<int, 5> firstRows{};
};

// Whether a row answers `action`: the compile-time checks ask this, as a sanitised build cannot compare the
// address of a table row with nullptr while it compiles.
constexpr bool has(std::span<const Row> rows, int action) {
  for (const Row& r : rows)
    if (r.action == action) return true;
  return false;
}

constexpr const Row* find(std::span<const Row> rows, int action) {
  for (const Row& r : rows)
    if (r.action == action) return &r;
  return nullptr;
}

// The terminal actions every kind reaches after a death (100) or at the end of a soldier's turn (101).
inline constexpr int kRemoveAction = 100;
inline constexpr int kHideAction = 101;
inline constexpr auto kTerminalRows = std::to_array<Row>({
    {kRemoveAction, Step::Remove, {Off, Off, Off, kKeep}, kKeep, -1, {}, {}, {}, kNoAction},
    {kHideAction, Step::Hide, {Off, Off, Off, kKeep}, kKeep, -1, {}, {}, {}, kNoAction},
});

}  // namespace enemy_rows
