#include "engine/render/png_rgba_inflate.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#ifdef SANDBAG_LIBDEFLATE
#include <libdeflate.h>
#endif

namespace eng {

#ifdef SANDBAG_LIBDEFLATE
namespace {

constexpr uint32_t kLargestSide = 8192;  // beyond it libpng says what it makes of the picture

uint32_t bigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

struct Header {
  uint32_t width = 0, height = 0;
};

// The header of the one case taken here, and every IDAT chunk's data in order (pointing into the bytes when
// there is one chunk, gathered in `joined` otherwise). False for anything else, and for whatever libpng could
// refuse (a chunk whose name or checksum is wrong, one out of its place), so that the verdicts stay libpng's.
bool readChunks(std::string_view bytes, Header& header, std::string_view& data, std::string& joined) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 8 || std::memcmp(p, kSignature, 8) != 0) return false;
  int idats = 0;
  bool idatEnded = false, first = true, palette = false;
  for (size_t at = 8;;) {
    if (bytes.size() - at < 12) return false;
    const uint32_t length = bigEndian(p + at);
    if (length > bytes.size() - at - 12) return false;
    const std::string_view type = bytes.substr(at + 4, 4), body = bytes.substr(at + 8, length);
    if (!std::all_of(type.begin(), type.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
      return false;
    const bool critical = (type[0] & 0x20) == 0;
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    if (critical && libdeflate_crc32(0, p + at + 4, length + 4) != bigEndian(p + at + 8 + length)) return false;
#endif
    if (first != (type == "IHDR")) return false;
    if (type == "IHDR") {
      const auto* h = reinterpret_cast<const unsigned char*>(body.data());
      // 8 bits, RGBA, deflate, the one filter method, not interlaced
      if (length != 13 || h[8] != 8 || h[9] != 6 || h[10] != 0 || h[11] != 0 || h[12] != 0) return false;
      header = {bigEndian(h), bigEndian(h + 4)};
      if (header.width == 0 || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide)
        return false;
    } else if (type == "IDAT") {
      if (idatEnded) return false;
      if (++idats == 1) {
        data = body;
      } else {
        if (idats == 2) joined.assign(data);
        joined.append(body);
        data = joined;
      }
    } else if (type == "IEND") {
      return idats > 0;
    } else if (type == "PLTE") {
      // Only a suggestion beside an alpha channel, but libpng holds it to its place and its size.
      if (idats > 0 || palette || length % 3 != 0 || length > 768) return false;
      palette = true;
    } else {
      if (critical) return false;  // a chunk the picture needs that is not read here
      if (idats > 0) idatEnded = true;
    }
    first = false;
    at += 12 + length;
  }
}

}  // namespace

SDL_Surface* inflateUnfilteredRgbaPng(std::string_view bytes) {
  Header header;
  std::string_view data;
  std::string joined;
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !readChunks(bytes, header, data, joined)) return nullptr;
  const size_t rowBytes = size_t(header.width) * 4, scanline = rowBytes + 1;  // a filter byte before each row
  const size_t inflated = scanline * header.height;
  // Fresh pages cost as much as the inflating: the rows are inflated into the picture's own memory and moved
  // into place there, so no second copy is ever touched.
  auto* pixels = static_cast<unsigned char*>(SDL_SIMDAlloc(inflated));
  libdeflate_decompressor* inflater = pixels ? libdeflate_alloc_decompressor() : nullptr;
  size_t got = 0;
  const bool whole =
      inflater &&
      libdeflate_zlib_decompress(inflater, data.data(), data.size(), pixels, inflated, &got) == LIBDEFLATE_SUCCESS &&
      got == inflated;
  libdeflate_free_decompressor(inflater);
  bool unfiltered = whole;
  for (uint32_t y = 0; unfiltered && y < header.height; ++y) {
    const unsigned char* from = pixels + y * scanline;
    unsigned char* to = pixels + y * rowBytes;  // always before `from`: reading ahead of what is written
    unfiltered = from[0] == 0;
    if (!unfiltered) break;
    for (size_t x = 0; x < rowBytes; x += 4) {
      uint32_t rgba;
      std::memcpy(&rgba, from + 1 + x, 4);                                                       // R, G, B, A in memory
      const uint32_t argb = (rgba & 0xff00ff00u) | (rgba & 0xffu) << 16 | (rgba >> 16 & 0xffu);  // B, G, R, A
      std::memcpy(to + x, &argb, 4);
    }
  }
  SDL_Surface* surface = unfiltered ? SDL_CreateRGBSurfaceWithFormatFrom(
                                          pixels, static_cast<int>(header.width), static_cast<int>(header.height), 32,
                                          static_cast<int>(rowBytes), SDL_PIXELFORMAT_ARGB8888)
                                    : nullptr;
  if (!surface) {
    SDL_SIMDFree(pixels);
    return nullptr;
  }
  // The surface owns its pixels as one SDL made itself would: SDL_FreeSurface frees them.
  surface->flags = (surface->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;
  return surface;
}

#else

SDL_Surface* inflateUnfilteredRgbaPng(std::string_view) { return nullptr; }

#endif

}  // namespace eng
