#pragma once

#include <cstdint>

namespace assetgen {

// A tiny seeded generator (xorshift32): the same seed gives the same pictures and sounds on every run.
class Random {
public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [lo, hi).
  double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

private:
  std::uint32_t state_;
};

}  // namespace assetgen
