#include "title_art.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace assetgen::title {

namespace {

template <std::size_t N>
const std::string& pick(const std::array<std::string, N>& names, int oneBased, const char* what) {
  if (oneBased < 1 || oneBased > static_cast<int>(N)) throw std::out_of_range(std::string("no ") + what);
  return names[static_cast<std::size_t>(oneBased - 1)];
}

}  // namespace

const std::string& missionName(int mission) {
  static const std::array<std::string, kMissions> names = {"DESERT DUNES", "JUNGLE RIVER",  "FROZEN PASS",
                                                           "CITY RUINS",   "HARBOUR DOCKS", "IRON FORTRESS"};
  return pick(names, mission, "such mission");
}

const std::string& heroName(int kind) {
  static const std::array<std::string, 6> names = {"SOLDIER", "GUNNER", "TANK", "SAUCER", "WALKER", "IRON SUIT"};
  return pick(names, kind, "such hero");
}

std::string missionNumber(int mission) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", mission);
  return text;
}

}  // namespace assetgen::title
