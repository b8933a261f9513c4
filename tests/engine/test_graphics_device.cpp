// Which machines count as having a graphics device: the window's best renderer is OpenGL only on those.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/run/graphics_device.h"
#include "temp_folder.h"

namespace {

struct DeviceCase {
  const char* what;
  std::vector<const char*> nodes;  // files made under the stand-in /dev
  bool device;
};

TEST(GraphicsDevice, OnlyACardARenderNodeOrNvidiasOwnCounts) {
  const DeviceCase cases[] = {
      {"nothing under /dev", {}, false},
      {"a render node", {"dri/renderD128"}, true},
      {"a card only", {"dri/card0"}, true},
      {"NVIDIA's own node", {"nvidia0"}, true},
      {"a dri folder with only its by-path links' folder", {"dri/by-path/x"}, false},
      {"other devices", {"null", "fb0", "input/event0"}, false},
  };
  for (const DeviceCase& c : cases) {
    TempFolder dev;
    for (const char* node : c.nodes) dev.write(node, "");
    EXPECT_EQ(eng::hasGraphicsDevice(dev.path()), c.device) << c.what;
  }
  EXPECT_FALSE(eng::hasGraphicsDevice("/nonexistent-dev-folder"));
}

}  // namespace
