#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "actors/row_flag.h"

// The battle's phases as data. Each row is what entering a phase does to the lock flags the state dump shows
// (set to 0 or 1, or left as the phase before left them) and what a touch may do while it lasts.
// GameStartScene::enterPhase only carries the rows out; the touch handlers ask the phase's row.
namespace battle_phases {

enum class Phase : uint8_t {
  Starting,     // the scene is made: nothing of the mission shows yet
  Loading,      // the level loads under the mission's brief; the new hero runs in
  Ready,        // the hero readies and the enemies are made
  Help,         // the help question, if the player has not answered it, then the contact banner
  Fighting,     // the battle proper
  Paused,       // the pause board with the hero roster
  Lost,         // the hero fell; the game-over board follows
  GameOver,     // the game-over board
  Won,          // the last enemy is down: the win banner
  Success,      // the success board of missions 1 … 5
  LastSuccess,  // the last mission's first ending board
  ClosingLoad,  // the closing board loads
  Closing,      // the closing board
  Quitting,     // a pause board button left the fight
  Leaving,      // an end board button left the battle
};
inline constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Leaving) + 1;

// A flag a phase sets to 0 or 1, or leaves as it is, as the actors' rows do.
using row_flag::Flag;
using row_flag::Keep;
using row_flag::Off;
using row_flag::On;

// The board whose buttons answer a press.
enum class Board : uint8_t {
  None,
  Pause,        // restart, back and the roster
  GameOver,     // retry and back
  Success,      // next and back
  LastSuccess,  // next
  Closing,      // back
};

// What a touch may do. A press is a touch beginning: the buttons first, then the battlefield.
struct Touches {
  bool press;
  bool pauseButton;  // opens the pause board, and closes it again
  Board board;
  bool aim;   // a press on the battlefield sends the hero in cover out to shoot there
  bool drag;  // a moving finger takes the shooting hero along
  bool lift;  // a finger lifted sends the hero out of cover back into it
};

struct Row {
  Flag touchLocked, moveLocked, controlEnabled, dragEnabled, fightActive, missionLive, paused, battleStarted,
      endBoardLock, successShown, endingShown;
  Touches touches;
};

// No touch reaches the battle before the help question's step: it attaches the listener.
inline constexpr Touches kNoTouch = {false, false, Board::None, false, false, false};

// clang-format off
inline constexpr std::array<Row, kPhaseCount> kRows = {{
    //                  touch move ctrl drag fight live pause start endLk success ending
    /* Starting     */ {Off,  Off, On,  Off, Off,  Off, Off,  Off,  On,   Off,  Off,  kNoTouch},
    /* Loading      */ {On,   On,  On,  Off, Off,  On,  Off,  Off,  On,   Off,  Off,  kNoTouch},
    /* Ready        */ {On,   On,  On,  On,  On,   On,  Off,  Off,  On,   Off,  Off,  kNoTouch},
    /* Help         */ {Off,  On,  On,  On,  On,   On,  Off,  Off,  On,   Off,  Off,  {true, false, Board::None,        false, false, false}},
    /* Fighting     */ {Off,  Off, On,  On,  On,   On,  Off,  On,   On,   Off,  Off,  {true, true,  Board::None,        true,  true,  true}},
    /* Paused       */ {Off,  Off, On,  On,  On,   On,  On,   On,   On,   Off,  Off,  {true, true,  Board::Pause,       false, false, false}},
    // A last enemy leaving the field after the fall still clears battleStarted: GameOver keeps what it finds.
    /* Lost         */ {Off,  Off, On,  On,  On,   Off, Off,  On,   On,   Off,  Off,  {true, false, Board::None,        false, true,  false}},
    /* GameOver     */ {Off,  On,  Off, On,  On,   Off, Off,  Keep, Off,  Off,  Off,  {true, false, Board::GameOver,    false, false, false}},
    /* Won          */ {Off,  Off, On,  On,  On,   Off, Off,  Off,  On,   Off,  Off,  {true, false, Board::None,        false, true,  false}},
    /* Success      */ {Off,  Off, On,  Off, On,   Off, Off,  Off,  On,   On,   Off,  {true, false, Board::Success,     false, false, false}},
    /* LastSuccess  */ {Off,  Off, On,  Off, On,   Off, Off,  Off,  On,   Off,  Off,  {true, false, Board::LastSuccess, false, false, false}},
    /* ClosingLoad  */ {On,   On,  On,  Off, Off,  Off, Off,  Off,  On,   Off,  Off,  {false, false, Board::None,       false, false, false}},
    /* Closing      */ {Off,  On,  On,  On,  Off,  Off, Off,  Off,  On,   On,   On,   {true, false, Board::Closing,     false, false, false}},
    // The pause board leaves the fight as it stood: only the field goes.
    /* Quitting     */ {On,   On,  On,  On,  Off,  On,  Off,  On,   On,   Off,  Off,  {false, false, Board::None,       false, false, false}},
    // Each end board leaves the flags that name it as they were.
    /* Leaving      */ {On,   On,  On,  Keep, Off, Off, Off,  Off,  Keep, Keep, Keep, {false, false, Board::None,       false, false, false}},
}};
// clang-format on

inline constexpr const Row& row(Phase phase) { return kRows[static_cast<size_t>(phase)]; }

}  // namespace battle_phases
