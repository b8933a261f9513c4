#pragma once

#include "output_tree.h"

#include <array>

namespace assetgen {

// The sizes of the hicolor icon theme the desktop menus pick from.
inline constexpr std::array kDesktopIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

// Writes the icon as NxN/apps/sandbag.png for each size, the layout of an icon theme's folder.
void writeDesktopIcons(OutputTree& out);

} // namespace assetgen
