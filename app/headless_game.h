#pragma once
#include <memory>
#include <string>

#include "engine/core/director.h"

// What the program and the tools that run the game in-process (the soak, the monkey, the balance report, the
// benchmarks) set up alike.
namespace headless_game {

// Large allocations get pages of their own that go back to the system when they are let go. By default glibc
// raises this threshold after the first large free and keeps later pictures in its heap (or in one heap per
// decoding thread), where a scene's let-go pictures stay counted against the process.
void tuneAllocator();

// A director with no window and no sound device: the asset tree at `assets`, a settings store kept in memory
// (the caller may fill it), the silent sound engine and the random source seeded with `seed`.
std::unique_ptr<eng::Director> makeDirector(const std::string& assets, unsigned seed);

}  // namespace headless_game
