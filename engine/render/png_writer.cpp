/*
 * Turns an SDL surface into PNG bytes in a string by feeding libpng one row at a time. encodePng
 * makes an RGB24 copy, encode drives libpng over its rows, and libpng hands its output piece by
 * piece to appendBytes. An error raised on the way ends in fail, which keeps the text in the
 * Failure and jumps back into encode, so that encodePng can report it as the reason.
 */
#include "engine/render/png_writer.h"

#include <cstdio>
#include <new>

#include <SDL.h>
#include <png.h>

namespace eng {
namespace {

struct Failure {
  char message[160];
};

void appendBytes(png_structp png, png_bytep data, png_size_t count) {
  try {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

void flushNothing(png_structp) {}

// The text is copied, cut to 159 characters, before the jump; libpng's error handler must not
// return.
[[noreturn]] void fail(png_structp png, png_const_charp message) {
  std::snprintf(static_cast<Failure*>(png_get_error_ptr(png))->message, sizeof(Failure::message), "%s", message);
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng reports an error by jumping back to the setjmp, so this function holds plain data only.
bool encode(SDL_Surface* rgb, std::string& bytes, Failure& failure) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, fail, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(failure.message, sizeof failure.message, "out of memory");
    return false;
  }
  // Zero on the first pass, nonzero after a jump; png and info are set before it and not changed
  // until then, so both can still be freed here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb->w), static_cast<png_uint_32>(rgb->h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Steps by pitch, as SDL pads rows to 4 bytes: 5 pixels take 15 bytes but 16 of pitch.
  for (int y = 0; y < rgb->h; ++y)
    png_write_row(png, static_cast<png_bytep>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool encodePng(SDL_Surface* picture, std::string& bytes, std::string& reason) {
  // R, G, B bytes in memory whatever the machine's byte order: the rows PNG takes as they are.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) return reason = std::string("cannot convert the picture: ") + SDL_GetError(), false;
  // Cleared only once the conversion has worked; a failed encode can leave the start of a PNG
  // here.
  bytes.clear();
  Failure failure{};
  bool encoded = encode(rgb, bytes, failure);
  SDL_FreeSurface(rgb);
  if (!encoded) reason = std::string("cannot encode the picture: ") + failure.message;
  return encoded;
}

}  // namespace eng
