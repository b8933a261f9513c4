#pragma once
#include <cstddef>
#include <functional>
#include <thread>

namespace eng {

// Runs job(0) … job(count - 1) on at most `threads` threads, this one among them, and returns once every job is
// done. Jobs must not touch what another job touches. Without threads to be had, the ones running share the rest.
void runInParallel(size_t count, size_t threads, const std::function<void(size_t)>& job);

// One job on a thread of its own beside this one, or run at once here when no thread can be had (a browser
// without threads). wait() returns once it is done; so does the destructor.
class BackgroundJob {
public:
  BackgroundJob() = default;
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  ~BackgroundJob() { wait(); }

  // Starts `job` after the one before has ended.
  void start(std::function<void()> job);
  void wait();

private:
  std::thread thread_;
};

}  // namespace eng
