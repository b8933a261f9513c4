#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

// An ARGB32 or RGB24 cairo surface as PNG bytes (straight alpha; RGB24 without an alpha channel). Rows are
// stored unfiltered: for flat art that is smaller than adaptive filtering and twice as fast to decode.
// Throws on failure.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);

// From now on every picture is stored at the highest compression (still unfiltered, which suits flat art
// best): a few per cent smaller, for a tree that is downloaded before it is played (the browser build's).
void encodePngsForDownload();

}  // namespace assetgen
