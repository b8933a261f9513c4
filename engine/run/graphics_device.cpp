#include "engine/run/graphics_device.h"

#include <filesystem>
#include <string_view>

namespace eng {

bool hasGraphicsDevice(const std::string& devFolder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(fs::path(devFolder) / "nvidia0", ec)) return true;
  for (fs::directory_iterator it(fs::path(devFolder) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (std::string_view(name).starts_with("card") || std::string_view(name).starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace eng
