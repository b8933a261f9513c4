#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace eng {

// Asks for columns [x0, x1] of rows [y0, y1] of a picture `stride` pixels a row, all at once, before they are
// read. A picture read a few pixels from each of many rows (turned, or filtered from a page thousands of pixels
// wide) misses the cache at every row, one miss after another, where the processor foresees nothing; asked for
// first, the rows arrive together.
inline void prefetchRows(const uint32_t* pixels, int stride, int x0, int x1, int y0, int y1) {
  constexpr int kLinePixels = 16;  // a cache line's
  for (int y = y0; y <= y1; ++y) {
    const uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = x0; x < x1; x += kLinePixels) __builtin_prefetch(row + x);
    __builtin_prefetch(row + x1);
  }
}

}  // namespace eng
