#pragma once
// The typical and the slow end of a set of timings: a budget is about both, and Google Benchmark's own figure
// is a mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// The p-th percentile (0 … 100) of `samples`, which it reorders; 0 for none.
inline double percentile(std::vector<double>& samples, size_t p) {
  if (samples.empty()) return 0;
  const size_t at = std::min(samples.size() - 1, samples.size() * p / 100);
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at];
}

// Sets the counters "<prefix>median_ms" and "<prefix>p99_ms".
inline void reportSpread(benchmark::State& state, const std::string& prefix, std::vector<double>& samples) {
  if (samples.empty()) return;
  state.counters[prefix + "median_ms"] = percentile(samples, 50);
  state.counters[prefix + "p99_ms"] = percentile(samples, 99);
}

}  // namespace bench
