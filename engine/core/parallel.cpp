#include "engine/core/parallel.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace eng {

void runInParallel(size_t count, size_t threads, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < count;) job(i);
  };
  auto helper = [&] {
    work();
    SDL_TLSCleanup();  // SDL keeps a thread's error text until told the thread is done
  };
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  threads = std::min({count, threads, cores});
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(helper);
  } catch (const std::system_error&) {
    // no more threads to be had: those running, and this one, share the rest
  }
  work();
  for (std::thread& t : helpers) t.join();
}

void BackgroundJob::start(std::function<void()> job) {
  wait();
  // Shared, so that a thread that can't be started leaves the job to run here.
  auto shared = std::make_shared<std::function<void()>>(std::move(job));
  if (std::thread::hardware_concurrency() > 1) {
    try {
      thread_ = std::thread([shared] {
        (*shared)();
        SDL_TLSCleanup();
      });
      return;
    } catch (const std::system_error&) {
      // no thread to be had: done here instead
    }
  }
  (*shared)();
}

void BackgroundJob::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace eng
