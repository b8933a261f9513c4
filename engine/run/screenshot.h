#pragma once
#include <string>

namespace eng {

class Director;

// Saves the current frame as PNG: headless, the running scene drawn offscreen at the design size; in a
// window, what the window shows (at its pixel size, letterbox included).
bool saveScreenshot(Director& director, const std::string& file, std::string& error);

}  // namespace eng
