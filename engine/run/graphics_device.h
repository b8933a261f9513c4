#pragma once
#include <string>

namespace eng {

// Whether the machine shows a graphics device node under `devFolder` (a DRM card or render node, or NVIDIA's
// own). Without one, OpenGL can only be a software rasteriser, which draws this game slower than our own
// software path and costs tens of megabytes of driver.
bool hasGraphicsDevice(const std::string& devFolder = "/dev");

}  // namespace eng
