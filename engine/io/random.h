#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The game's 32-bit random source: the same seed gives the same sequence on every platform.
class Random {
public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}
  void seed(uint32_t seed) { engine_.seed(seed); }
  uint32_t next() { return uint32_t(engine_()); }
  // A seed from the operating system, for runs without --seed.
  static uint32_t osSeed();

private:
  std::mt19937 engine_;
};

}  // namespace eng
