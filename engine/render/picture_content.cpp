#include "engine/render/picture_content.h"

#include <algorithm>
#include <cstddef>

namespace eng {

namespace {

long area(const ContentBand& b) { return static_cast<long>(b.rows) * (b.x1 - b.x0); }

}  // namespace

void findContent(const PixelBlock& picture, std::vector<ContentBand>& bands) {
  bands.clear();
  for (int y = 0; y < picture.height; y += kContentRows) {
    const int rows = std::min(kContentRows, picture.height - y);
    int x0 = picture.width, x1 = 0;
    for (int r = y; r < y + rows; ++r) {
      const uint32_t* row = picture.pixels + static_cast<std::ptrdiff_t>(r) * picture.stride;
      int first = 0, end = picture.width;
      while (first < x0 && row[first] == 0) ++first;
      while (end > std::max(x1, first) && row[end - 1] == 0) --end;
      if (first < end) x0 = std::min(x0, first), x1 = std::max(x1, end);
    }
    if (x0 >= x1) continue;
    const ContentBand band{y, rows, x0, x1};
    if (!bands.empty()) {
      ContentBand& last = bands.back();
      const ContentBand joined{last.y, y + rows - last.y, std::min(last.x0, x0), std::max(last.x1, x1)};
      if (area(joined) - area(last) - area(band) < kCallPixels) {
        last = joined;
        continue;
      }
    }
    bands.push_back(band);
  }
}

}  // namespace eng
