#pragma once
#include <string>

namespace eng {

class Director;

// Draws the running scene offscreen at the design size and saves it as PNG. Works with no window.
bool saveScreenshot(Director& director, const std::string& file, std::string& error);

}  // namespace eng
