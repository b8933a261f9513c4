// The browser build's icons: the game's own icon at the sizes phones ask for on the home screen, and a small
// one for the tab (a first visit downloads it). Made on request only (--only web_icons): the game itself
// never loads them.
#include "desktop_icon.h"
#include "units.h"

#include <string>

namespace assetgen {

void writeWebIcons(OutputTree& out) {
  for (int size : {48, 192, 512}) out.write("icon-" + std::to_string(size) + ".png", gameIcon(size).png());
}

}  // namespace assetgen
