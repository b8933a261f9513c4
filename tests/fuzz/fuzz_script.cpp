#include "engine/run/script.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<eng::ScriptCommand> commands;
  std::string error;
  if (!eng::parseScript({reinterpret_cast<const char*>(data), size}, "script.txt", commands, error)) return 0;
  for (const eng::ScriptCommand& c : commands)
    if (c.frames < 0 || c.frames > eng::kScriptMaxFrames || c.id < 0 || c.id > eng::kScriptMaxTouchId) __builtin_trap();
  return 0;
}
