// The browser build's home-screen icons: the game's own icon at the sizes phones ask for. Made on request only
// (--only web_icons): the game itself never loads them.
#include "desktop_icon.h"
#include "units.h"

#include <string>

namespace assetgen {

void writeWebIcons(OutputTree& out) {
  for (int size : {192, 512}) out.write("icon-" + std::to_string(size) + ".png", gameIcon(size).png());
}

}  // namespace assetgen
