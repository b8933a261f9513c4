#pragma once
#include <cstdint>

// A field a table row sets to 0 or 1, or leaves as it is: shared by the hero's states and the enemies' rows.
namespace row_flag {

enum Flag : int8_t { Keep = -1, Off = 0, On = 1 };

constexpr void apply(Flag flag, int& field) {
  if (flag != Keep) field = flag;
}

}  // namespace row_flag
