#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Director;

// One JSON object describing the whole state: frame, scene, named nodes, the scene's own fields (from its
// layers' dumpState), the settings store and the sound engine. Effects played are reported once.
nlohmann::json dumpState(Director& director, const std::string& label);

}  // namespace eng
