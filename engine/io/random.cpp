#include "engine/io/random.h"

#include <chrono>

namespace eng {

uint32_t Random::osSeed() {
  try {
    std::random_device device;
    return device();
  } catch (const std::exception&) {
    // No entropy source: the clock still varies from run to run.
    return uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

}  // namespace eng
