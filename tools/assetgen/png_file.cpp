#include "png_file.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

bool forDownload = false;

// cairo holds premultiplied native-endian words; PNG wants straight R, G, B(, A) bytes. The rounding is
// cairo's own, so the pixels are those its writer gave.
void toPngRow(const unsigned char* from, int width, bool alpha, std::uint8_t* to) {
  for (int x = 0; x < width; ++x) {
    std::uint32_t pixel;
    std::memcpy(&pixel, from + 4 * static_cast<std::ptrdiff_t>(x), 4);
    const std::uint32_t rgb[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
    if (!alpha) {
      for (std::uint32_t c : rgb) *to++ = static_cast<std::uint8_t>(c);
      continue;
    }
    const std::uint32_t a = pixel >> 24;
    for (std::uint32_t c : rgb) *to++ = static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0);
    *to++ = static_cast<std::uint8_t>(a);
  }
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void failed(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// libpng reports errors by jumping back here, so nothing in this function needs destroying.
bool write(const std::vector<std::uint8_t>& rows, int width, int height, bool alpha, std::vector<std::uint8_t>& out,
           std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, failed, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, appendBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  if (forDownload) {
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
  }
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
  for (int y = 0; y < height; ++y) png_write_row(png, rows.data() + static_cast<std::size_t>(y) * stride);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void encodePngsForDownload() { forDownload = true; }

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
    throw std::invalid_argument("encoding a PNG: only ARGB32 and RGB24 pictures");
  const bool alpha = format == CAIRO_FORMAT_ARGB32;
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
  std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    toPngRow(data + static_cast<std::size_t>(y) * stride, width, alpha, rows.data() + y * rowBytes);
  std::vector<std::uint8_t> out;
  std::string error;
  if (!write(rows, width, height, alpha, out, error)) throw std::runtime_error("encoding a PNG: " + error);
  return out;
}

}  // namespace assetgen
