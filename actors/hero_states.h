#pragma once
#include <array>
#include <cstdint>

// The hero's state machine as data. Each row is what entering a state does: the four flags it sets or keeps,
// how much it stops, the movement and sound it plays and the completion code it leaves for the movement's end.
// The completions say which state each code leads to. GameObjHero::setState only carries them out.
namespace hero_states {

inline constexpr int kFirst = 1;
inline constexpr int kLast = 14;

// A flag a state sets to 0 or 1, or leaves as it is.
enum Flag : int8_t { Keep = -1, Off = 0, On = 1 };

enum class Stop : uint8_t {
  Armature,     // stop the armature's movement
  WithActions,  // also cancel whatever timed work runs on the hero
};

enum class Move : uint8_t { Stand, Ready, CoverStop, LeaveCover, Shoot, Hit, Victory };  // cover ones by facing
enum class Sound : uint8_t { None, Run, Ready, CoverMove, Shot, Victory };

struct Row {
  Flag shooting, protect, cover, facing;
  Stop stop;
  Move move;
  Sound sound;
  int completionCode;
  bool shootsFromCover;  // state 5: in cover it requests the burst (sound after it); out of cover only flags change
};

// clang-format off
inline constexpr std::array<Row, kLast> kRows = {{
    //                  shooting protect cover facing stop               movement          sound       code
    /*  1 run          */ {Keep, On,  Off,  Off,  Stop::WithActions, Move::Stand,      Sound::Run,        1, false},
    /*  2 ready        */ {Keep, On,  Off,  Off,  Stop::WithActions, Move::Ready,      Sound::Ready,      2, false},
    /*  3 cover        */ {Off,  Off, On,   Keep, Stop::Armature,    Move::CoverStop,  Sound::None,       3, false},
    /*  4 leave cover  */ {Keep, On,  Keep, Keep, Stop::Armature,    Move::LeaveCover, Sound::CoverMove,  5, false},
    /*  5 shoot        */ {On,   Off, Keep, Keep, Stop::Armature,    Move::Shoot,      Sound::Shot,       5, true},
    /*  6 hit          */ {On,   On,  Keep, Keep, Stop::WithActions, Move::Hit,        Sound::None,       6, false},
    /*  7 victory      */ {Keep, On,  Off,  Off,  Stop::WithActions, Move::Victory,    Sound::Victory,    7, false},
    /*  8 run          */ {Keep, On,  Off,  Off,  Stop::WithActions, Move::Stand,      Sound::Run,        8, false},
    /*  9 pose stand   */ {Keep, On,  Off,  Off,  Stop::WithActions, Move::Stand,      Sound::None,       9, false},
    /* 10 pose ready   */ {Keep, On,  Off,  Off,  Stop::WithActions, Move::Ready,      Sound::None,      10, false},
    /* 11 pose cover   */ {Keep, Off, On,   Keep, Stop::Armature,    Move::CoverStop,  Sound::None,      11, false},
    /* 12 pose victory */ {Keep, On,  Off,  Off,  Stop::WithActions, Move::Victory,    Sound::None,      12, false},
    /* 13 final hit    */ {On,   On,  Keep, Keep, Stop::WithActions, Move::Hit,        Sound::None,      13, false},
    /* 14 final cover  */ {On,   Off, On,   Keep, Stop::Armature,    Move::CoverStop,  Sound::None,      14, false},
}};
// clang-format on

// The row of state 1 … 14, or nullptr for any other number.
inline const Row* row(int state) { return state >= kFirst && state <= kLast ? &kRows[state - kFirst] : nullptr; }

// What a completed movement leads to, by the completion code of the state that played it.
struct Completion {
  int code;
  int nextState;
  bool coverFirst;  // set the cover flag before entering the next state
};

inline constexpr std::array<Completion, 13> kCompletions = {{
    {1, 1, false},
    {2, 3, false},
    {3, 3, true},
    {5, 5, false},
    {6, 3, false},
    {7, 3, false},
    {8, 1, false},
    {9, 10, false},
    {10, 11, false},
    {11, 12, false},
    {12, 9, false},
    {13, 14, false},
    {14, 14, false},
}};

// The completion of a code, or nullptr for a code that leads nowhere (0 before any state was set).
inline const Completion* completion(int code) {
  for (const Completion& c : kCompletions)
    if (c.code == code) return &c;
  return nullptr;
}

}  // namespace hero_states
