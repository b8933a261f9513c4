// The game's own RGBA pictures inflate at once into their own memory: the same pixels libpng gives, however
// many chunks hold the data; anything else (no alpha channel, filtered rows, a broken checksum, a file cut
// short) is left to libpng, which decodes it or says why not.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/png_reader.h"
#include "engine/render/png_rgba_inflate.h"
#include "tools/assetgen/png_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture of every opacity over changing colours, through the generator's writer; `noisy` makes its data
// large enough to take many chunks.
Bytes generated(cairo_format_t format, int w, int h, bool noisy) {
  cairo_surface_t* surface = cairo_image_surface_create(format, w, h);
  cairo_t* cr = cairo_create(surface);
  std::uint32_t seed = 7;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const double wobble = noisy ? (seed >> 24) / 255.0 : 0.5;
      cairo_set_source_rgba(cr, x % 7 / 6.0, wobble, y % 5 / 4.0, (x + y * w) % 256 / 255.0);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
  cairo_destroy(cr);
  Bytes bytes = assetgen::encodePng(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

// libpng's own choice of filters, row by row.
Bytes filtered(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4));
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 % 251);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  Bytes bytes(size);
  png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
  bytes.resize(size);
  return bytes;
}

// The picture as ARGB8888 words by libpng's simplified reader; empty when it does not decode.
std::vector<std::uint32_t> reference(const Bytes& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_BGRA;  // one ARGB word in memory, on a little-endian machine
  std::vector<std::uint32_t> pixels(PNG_IMAGE_SIZE(image) / 4);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

std::vector<std::uint32_t> words(SDL_Surface* s) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

struct Case {
  const char* name;
  std::function<Bytes()> make;
  bool inflatedAtOnce;
  bool decodes;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PngInflate : public testing::TestWithParam<Case> {};

TEST_P(PngInflate, GivesLibpngsPixelsOrLeavesThePictureToIt) {
  const Case& c = GetParam();
  const Bytes bytes = c.make();
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  SDL_Surface* inflated = eng::inflateUnfilteredRgbaPng(view);
  EXPECT_EQ(inflated != nullptr, c.inflatedAtOnce);
  std::string reason;
  SDL_Surface* decoded = eng::decodePng(view, reason);
  ASSERT_EQ(decoded != nullptr, c.decodes) << reason;
  const std::vector<std::uint32_t> expected = reference(bytes);
  if (inflated) {
    EXPECT_EQ(inflated->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_TRUE(words(inflated) == expected);
  }
  if (decoded) {
    EXPECT_TRUE(words(decoded) == expected);
  } else {
    EXPECT_EQ(reason.rfind("does not decode: ", 0), 0u) << reason;
  }
  SDL_FreeSurface(inflated);  // its own memory, as SDL's surfaces hold theirs
  SDL_FreeSurface(decoded);
}

Bytes damaged(Bytes bytes, size_t at) {
  bytes[at] ^= 0x40;
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngInflate,
    testing::Values(
        Case{"the generator's RGBA picture", [] { return generated(CAIRO_FORMAT_ARGB32, 33, 9, false); }, true, true},
        Case{"its data in many chunks", [] { return generated(CAIRO_FORMAT_ARGB32, 300, 200, true); }, true, true},
        Case{"without an alpha channel", [] { return generated(CAIRO_FORMAT_RGB24, 33, 9, false); }, false, true},
        Case{"rows filtered", [] { return filtered(40, 30); }, false, true},
        Case{"a byte of its data changed",
             [] {
               Bytes b = generated(CAIRO_FORMAT_ARGB32, 300, 200, true);
               return damaged(b, b.size() / 2);
             },
             false, false},
        Case{"cut short",
             [] {
               Bytes b = generated(CAIRO_FORMAT_ARGB32, 300, 200, true);
               b.resize(b.size() / 2);
               return b;
             },
             false, false}));

}  // namespace
