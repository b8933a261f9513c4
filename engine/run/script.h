#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One line of an input script (see docs/formats.md).
struct ScriptCommand {
  enum class Kind {
    Wait,
    Frames,
    Down,
    Move,
    Up,
    Tap,
    Dump,
    Screenshot,
    Background,
    Foreground,
    Back,
    Hook,
    Quit
  } kind;
  int frames = 0;      // Wait (seconds × 60, rounded) and Frames
  float x = 0, y = 0;  // Down, Move, Up, Tap
  int id = 0;          // touch id
  std::string text;    // Dump label (may be empty), Screenshot file, Hook name
  int value = 0;       // Hook
  int line = 0;        // 1-based source line
};

inline constexpr int kScriptMaxFrames = 10'000'000;
inline constexpr int kScriptMaxTouchId = 255;
inline constexpr int kScriptMaxHookValue = 1'000'000;
inline constexpr size_t kScriptMaxBytes = 4u << 20;

// False and a "script.txt:7: unknown command 'jump'"-style message on the first malformed line. A leading
// UTF-8 byte-order mark is skipped.
bool parseScript(std::string_view text, const std::string& fileName, std::vector<ScriptCommand>& out,
                 std::string& error);

}  // namespace eng
