#pragma once

#include "canvas.h"

// The pictures of the battle's banners ("ui_gamepoint", ui_gamepoint.cpp): heavy outlined lettering on
// plates and ribbons in the title's colours. Sizes are design units.
namespace assetgen::banner {

Canvas missionPlate(int mission);  // "MISSION 01" with the battlefield's name on a ribbon
Canvas bonusRibbon();              // "NO MISS BONUS"
Canvas hazardBand();               // the yellow and black band behind "CONTACT!"
Canvas contactText();
Canvas missPlate(int misses);  // 0 "NO MISS", 1 to 3 that many misses
Canvas clearPlate();           // "MISSION CLEAR"
Canvas perfectPlate();         // "PERFECT!" over a "MISSION CLEAR" ribbon
Canvas sunburst(int size);     // gold rays behind the perfect clear
Canvas sparkleStar(int size);

}  // namespace assetgen::banner
