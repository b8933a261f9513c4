#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

namespace {

// The top edge of what is packed so far, as runs of equal height from left to right.
struct Run {
  int x = 0, y = 0, width = 0;
};

struct Sheet {
  std::vector<Run> skyline;
  Size used;
};

struct Place {
  int run = -1, y = 0;
};

// Where a box `w` wide lands on the skyline from run `i`'s left edge: on the highest run under it.
int restingY(const std::vector<Run>& skyline, std::size_t i, int w) {
  int y = 0;
  for (std::size_t j = i; j < skyline.size() && skyline[j].x < skyline[i].x + w; ++j) y = std::max(y, skyline[j].y);
  return y;
}

// The lowest top edge the box can have, leftmost among equals; run -1 when it does not fit.
Place bestPlace(const Sheet& sheet, int w, int h, int maxWidth, int maxHeight) {
  Place best;
  for (std::size_t i = 0; i < sheet.skyline.size(); ++i) {
    if (sheet.skyline[i].x + w > maxWidth) break;
    const int y = restingY(sheet.skyline, i, w);
    if (y + h > maxHeight) continue;
    if (best.run < 0 || y + h < best.y + h) best = {static_cast<int>(i), y};
  }
  return best;
}

// Raises the skyline under the box at (x, y), w × h; the box stands on runs, so it lies within the skyline.
void addBox(Sheet& sheet, int x, int y, int w, int h) {
  std::vector<Run> next;
  for (const Run& r : sheet.skyline) {
    const int end = r.x + r.width;
    if (end <= x || r.x >= x + w) {
      next.push_back(r);
      continue;
    }
    if (r.x < x) next.push_back({r.x, r.y, x - r.x});
    if (r.x <= x) next.push_back({x, y + h, w});  // the run the box starts on
    if (end > x + w) next.push_back({x + w, r.y, end - x - w});
  }
  // Neighbours of one height are one run.
  std::vector<Run> merged;
  for (const Run& r : next)
    if (!merged.empty() && merged.back().y == r.y && merged.back().x + merged.back().width == r.x)
      merged.back().width += r.width;
    else
      merged.push_back(r);
  sheet.skyline = std::move(merged);
  sheet.used.w = std::max(sheet.used.w, x + w);
  sheet.used.h = std::max(sheet.used.h, y + h);
}

}  // namespace

Packing packPictures(const std::vector<Size>& sizes, int maxWidth, int maxHeight, int padding) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
  });

  Packing packing;
  packing.slots.resize(sizes.size());
  std::vector<Sheet> sheets;
  for (std::size_t index : order) {
    const Size size = sizes[index];
    if (size.w < 1 || size.h < 1 || size.w + 2 * padding > maxWidth || size.h + 2 * padding > maxHeight)
      throw std::runtime_error("a " + std::to_string(size.w) + " x " + std::to_string(size.h) +
                               " picture does not fit a " + std::to_string(maxWidth) + " x " +
                               std::to_string(maxHeight) + " sheet");
    // Each box is the picture with its clear pixels to the right and below; the sheet's own edge gives
    // them above and to the left.
    const int w = size.w + padding, h = size.h + padding;
    std::size_t s = 0;
    Place place;
    for (; s < sheets.size() && place.run < 0; ++s) place = bestPlace(sheets[s], w, h, maxWidth, maxHeight);
    if (place.run < 0) {
      sheets.push_back(Sheet{{{padding, padding, maxWidth - padding}}, {padding, padding}});
      s = sheets.size();
      place = bestPlace(sheets.back(), w, h, maxWidth, maxHeight);
    }
    Sheet& sheet = sheets[s - 1];
    const int x = sheet.skyline[static_cast<std::size_t>(place.run)].x;
    packing.slots[index] = {static_cast<int>(s - 1), x, place.y};
    addBox(sheet, x, place.y, w, h);
  }
  for (const Sheet& sheet : sheets) packing.sheets.push_back(sheet.used);
  return packing;
}

std::vector<Canvas> composeSheets(const Packing& packing, const std::vector<const Canvas*>& pictures) {
  std::vector<Canvas> sheets;
  for (const Size& size : packing.sheets) sheets.emplace_back(size.w, size.h);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Slot& slot = packing.slots[i];
    sheets[slot.sheet].place(*pictures[i], slot.x, slot.y);
  }
  return sheets;
}

}  // namespace assetgen
