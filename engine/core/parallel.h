#pragma once
#include <cstddef>
#include <functional>

namespace eng {

// Runs job(0) … job(count - 1) on at most `threads` threads, this one among them, and returns once every job is
// done. Jobs must not touch what another job touches. Without threads to be had, the ones running share the rest.
void runInParallel(size_t count, size_t threads, const std::function<void(size_t)>& job);

}  // namespace eng
