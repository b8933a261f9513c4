// The generator's PNG writer stores the very pixels cairo's own writer would, straight alpha included.
#include <gtest/gtest.h>

#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/png_file.h"

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::vector<std::uint8_t>*>(closure)->insert(static_cast<std::vector<std::uint8_t>*>(closure)->end(),
                                                           data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// R, G, B, A bytes, or empty when the bytes do not decode.
std::vector<std::uint8_t> decode(const std::vector<std::uint8_t>& bytes, png_uint_32& colorType) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  colorType = image.format & PNG_FORMAT_FLAG_ALPHA;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

TEST(PngFile, HoldsWhatCairosWriterHolds) {
  for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
    // Every opacity over colours that round differently once unpremultiplied.
    cairo_surface_t* surface = cairo_image_surface_create(format, 256, 3);
    cairo_t* cr = cairo_create(surface);
    for (int x = 0; x < 256; ++x) {
      cairo_set_source_rgba(cr, 0.9, 0.37, 0.05 * (x % 20), x / 255.0);
      cairo_rectangle(cr, x, 0, 1, 3);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    std::vector<std::uint8_t> cairos;
    ASSERT_EQ(cairo_surface_write_to_png_stream(surface, append, &cairos), CAIRO_STATUS_SUCCESS);
    const std::vector<std::uint8_t> ours = assetgen::encodePng(surface);
    cairo_surface_destroy(surface);

    png_uint_32 theirAlpha = 0, ourAlpha = 0;
    const std::vector<std::uint8_t> expected = decode(cairos, theirAlpha);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(decode(ours, ourAlpha), expected) << "format " << format;
    EXPECT_EQ(ourAlpha, theirAlpha) << "an alpha channel only where the picture has one";
  }
}

}  // namespace
