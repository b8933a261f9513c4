#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace eng {

void runInParallel(size_t count, size_t threads, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < count;) job(i);
  };
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  threads = std::min({count, threads, cores});
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // no more threads to be had: those running, and this one, share the rest
  }
  work();
  for (std::thread& t : helpers) t.join();
}

}  // namespace eng
