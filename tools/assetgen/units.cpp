#include "units.h"

#include "desktop_icon.h"

#include <vector>

namespace assetgen {

std::span<const Unit> units() {
  static const std::vector<Unit> all = [] {
    std::vector<Unit> list{{"sample", writeSample}, {"ui_title", writeTitle}};
    for (int kind = 1; kind <= 6; ++kind)
      list.push_back({"pc0" + std::to_string(kind), [kind](OutputTree& out) { writeHero(out, kind); }});
    list.push_back({"bullet01", writeHeroShots});
    list.push_back({"bullet02", writeEnemyShots});
    list.push_back({"ui_gamepoint", writeGamePoint});
    list.push_back({"ui_game", writeGame});
    list.push_back({"pics", writePictures});
    list.push_back({"boss_bar", writeBossBarPictures});
    list.push_back({"sound", writeSounds});
    list.push_back({"levels", writeLevels});
    for (int kind = 1; kind <= 12; ++kind)
      list.push_back(
          {(kind < 10 ? "npc0" : "npc") + std::to_string(kind), [kind](OutputTree& out) { writeEnemy(out, kind); }});
    for (int kind = 13; kind <= 17; ++kind)
      list.push_back({"npc" + std::to_string(kind), [kind](OutputTree& out) { writeBoss(out, kind); }});
    list.push_back({"web_icons", writeWebIcons, true});
    list.push_back({"desktop_icons", writeDesktopIcons, true});
    return list;
  }();
  return all;
}

std::string unitList() {
  std::string list = "units:";
  for (const Unit& unit : units()) list += " " + unit.name;
  return list;
}

}  // namespace assetgen
