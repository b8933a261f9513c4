// The phase table: what each row lets a touch do agrees with the lock flags it sets, as the dump and the
// autoplayer read them.
#include <gtest/gtest.h>

#include <initializer_list>

#include "battle/battle_phases.h"

namespace {

using battle_phases::Board;
using battle_phases::Flag;
using battle_phases::Phase;
using battle_phases::Row;

// A gate over the flags, asked with a row's flags; a flag the row keeps may be either.
struct Gate {
  const char* name;
  bool (*open)(const Row& row, int keptAs);
  bool (*granted)(const battle_phases::Touches& t);
};

int value(Flag flag, int keptAs) { return flag == battle_phases::Keep ? keptAs : flag; }

// The gates each touch met before the phases had rows: the flags in the words of the dump.
bool allAre(std::initializer_list<std::pair<Flag, int>> flags, int keptAs) {
  for (const auto& [flag, wanted] : flags)
    if (value(flag, keptAs) != wanted) return false;
  return true;
}

const Gate kGates[] = {
    {"press",
     [](const Row& r, int k) {
       return allAre({{r.touchLocked, 0}}, k);
     },
     [](const battle_phases::Touches& t) { return t.press; }},
    {"pause button",
     [](const Row& r, int k) {
       return allAre(
           {{r.touchLocked, 0}, {r.battleStarted, 1}, {r.dragEnabled, 1}, {r.missionLive, 1}, {r.controlEnabled, 1}},
           k);
     },
     [](const battle_phases::Touches& t) { return t.pauseButton; }},
    {"pause board",
     [](const Row& r, int k) {
       return allAre({{r.touchLocked, 0}, {r.paused, 1}, {r.controlEnabled, 1}}, k);
     },
     [](const battle_phases::Touches& t) { return t.board == Board::Pause; }},
    {"game-over buttons",
     [](const Row& r, int k) {
       return allAre({{r.touchLocked, 0}, {r.controlEnabled, 0}, {r.endBoardLock, 0}}, k);
     },
     [](const battle_phases::Touches& t) { return t.board == Board::GameOver; }},
    {"next button",
     [](const Row& r, int k) {
       return allAre({{r.touchLocked, 0}, {r.dragEnabled, 0}}, k);
     },
     [](const battle_phases::Touches& t) { return t.board == Board::Success || t.board == Board::LastSuccess; }},
    {"back from a win",
     [](const Row& r, int k) {
       return allAre({{r.touchLocked, 0}, {r.successShown, 1}}, k);
     },
     [](const battle_phases::Touches& t) { return t.board == Board::Success || t.board == Board::Closing; }},
    {"aim",
     [](const Row& r, int k) {
       return allAre({{r.touchLocked, 0},
                      {r.moveLocked, 0},
                      {r.dragEnabled, 1},
                      {r.paused, 0},
                      {r.controlEnabled, 1},
                      {r.missionLive, 1}},
                     k);
     },
     [](const battle_phases::Touches& t) { return t.aim; }},
    {"drag",
     [](const Row& r, int k) {
       return allAre({{r.moveLocked, 0}, {r.dragEnabled, 1}, {r.paused, 0}, {r.controlEnabled, 1}}, k);
     },
     [](const battle_phases::Touches& t) { return t.drag; }},
    {"lift",
     [](const Row& r, int k) {
       return allAre({{r.moveLocked, 0}, {r.paused, 0}, {r.missionLive, 1}, {r.fightActive, 1}, {r.controlEnabled, 1}},
                     k);
     },
     [](const battle_phases::Touches& t) { return t.lift; }},
};

// The phases before the help question's step take no touch at all: no listener is attached yet.
constexpr Phase kFirstTouched = Phase::Help;

TEST(BattlePhases, WhatATouchMayDoIsWhatThePhasesFlagsAllow) {
  for (size_t i = 0; i < battle_phases::kPhaseCount; ++i) {
    const Phase phase = static_cast<Phase>(i);
    const Row& row = battle_phases::row(phase);
    SCOPED_TRACE("phase " + std::to_string(i));
    for (const Gate& gate : kGates) {
      if (phase < kFirstTouched) {
        EXPECT_FALSE(gate.granted(row.touches)) << gate.name;
        continue;
      }
      // A kept flag must not matter to the gate: either value gives the row's answer.
      for (int keptAs : {0, 1}) EXPECT_EQ(gate.open(row, keptAs), gate.granted(row.touches)) << gate.name;
    }
  }
}

}  // namespace
