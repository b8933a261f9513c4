#include "units.h"

#include <vector>

namespace assetgen {

std::span<const Unit> units() {
    static const std::vector<Unit> all{{"sample", writeSample}, {"ui_title", writeTitle}, {"pics", writePictures}, {"sound", writeSounds}};
    return all;
}

std::string unitList() {
    std::string list = "units:";
    for (const Unit& unit : units()) list += " " + unit.name;
    return list;
}

} // namespace assetgen
