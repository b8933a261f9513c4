#pragma once
#include <vector>

#include "engine/render/turned_blit.h"

namespace eng {

// Rows [y, y + rows) of a picture and the columns [x0, x1) in them that hold a pixel not wholly transparent.
struct ContentBand {
  int y, rows, x0, x1;
};

// Rows taken at a time, and the pixels one more blending call is worth: a picture's transparent margins are
// left out of its blends where leaving them out saves more than the call costs.
inline constexpr int kContentRows = 16;
inline constexpr int kCallPixels = 2048;

// The bands of premultiplied `picture` that hold something to blend, top to bottom (none when it is wholly
// transparent): kContentRows rows at a time, each cut to its columns that hold any pixel but 0, the wholly
// transparent left out, and neighbours joined where one call over both blends fewer than kCallPixels more.
void findContent(const PixelBlock& picture, std::vector<ContentBand>& bands);

}  // namespace eng
