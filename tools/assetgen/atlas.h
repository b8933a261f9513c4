#pragma once

#include "canvas.h"

#include <vector>

// Packing pictures into as few sheets as needed, and as little of each as it can.
namespace assetgen {

struct Size {
  int w = 0, h = 0;
};

struct Slot {
  int sheet = 0;
  int x = 0, y = 0;  // top-left corner in the sheet, y down
};

struct Packing {
  std::vector<Slot> slots;   // one per input size, in input order
  std::vector<Size> sheets;  // the used extent of each sheet, padding included
};

// Tallest pictures first, each as low as it can rest on those before it (leftmost among equals), in the first
// sheet with room; `padding` clear pixels around every picture. Throws when one picture alone does not fit a sheet.
Packing packPictures(const std::vector<Size>& sizes, int maxWidth, int maxHeight, int padding);

// Copies each picture into its slot.
std::vector<Canvas> composeSheets(const Packing& packing, const std::vector<const Canvas*>& pictures);

}  // namespace assetgen
