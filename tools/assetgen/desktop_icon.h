#pragma once

#include "canvas.h"
#include "output_tree.h"

#include <array>

namespace assetgen {

// The sizes of the hicolor icon theme the desktop menus pick from.
inline constexpr std::array kDesktopIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

// The game's icon, the title's helmet on a pile of sandbags, drawn afresh at `size` pixels square.
Canvas gameIcon(int size);

// Writes the icon as NxN/apps/sandbag.png for each size, the layout of an icon theme's folder.
void writeDesktopIcons(OutputTree& out);

}  // namespace assetgen
