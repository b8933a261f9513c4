#include "engine/render/png_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <png.h>

#include "engine/render/png_rgba_inflate.h"

namespace eng {
namespace {

struct Source {
  const char* data;
  size_t size;
  size_t at;
};

struct Failure {
  char message[160];
};

void readBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->size - source->at) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, count);
  source->at += count;
}

[[noreturn]] void fail(png_structp png, png_const_charp message) {
  std::snprintf(static_cast<Failure*>(png_get_error_ptr(png))->message, sizeof(Failure::message), "%s", message);
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng reports an error by jumping back to the setjmp, so this function holds plain data only. With `keep`
// the rows land in a new surface (`out`); without, each row in turn lands in one row's buffer, read only to
// learn that the picture decodes, and nothing is kept.
bool decode(Source& source, Failure& failure, bool keep, SDL_Surface*& out, bool& opaque) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, fail, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(failure.message, sizeof failure.message, "out of memory");
    return false;
  }
  SDL_Surface* volatile surface = nullptr;
  png_bytep* volatile rows = nullptr;
  png_bytep volatile row = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    SDL_free(rows);
    SDL_free(row);
    SDL_FreeSurface(surface);
    return false;
  }
  png_set_read_fn(png, &source, readBytes);
  // Every chunk's checksum already guards the compressed bytes; zlib's second sum over every decoded byte
  // cost a tenth of the decoding.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // A fuzzer's changes would all end at a chunk's checksum.
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#endif
  png_read_info(png, info);
  opaque = !(png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_expand(png);  // palette, fewer than 8 bits and a transparent colour become 8-bit channels
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN)
    png_set_bgr(png);  // B, G, R, A in memory: one ARGB word
  else
    png_set_swap_alpha(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (keep) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    rows = surface ? static_cast<png_bytep*>(SDL_malloc(height * sizeof(png_bytep))) : nullptr;
    if (!rows) png_error(png, "no memory for its pixels");
    for (png_uint_32 y = 0; y < height; ++y)
      rows[y] = static_cast<png_bytep>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
    png_read_image(png, rows);
  } else {
    row = static_cast<png_bytep>(SDL_malloc(png_get_rowbytes(png, info)));
    if (!row) png_error(png, "no memory for its pixels");
    for (int pass = 0; pass < passes; ++pass)
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row, nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  SDL_free(rows);
  SDL_free(row);
  // Filled with full alpha, it needs no blending: the mark tells the texture so.
  if (surface && opaque) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  out = surface;
  return true;
}

// Every chunk up to the end one lies within the bytes. libpng sets aside what a chunk's length claims before it
// reads the chunk: a 56-byte file asked for 1.7 GB.
bool chunksFit(std::string_view bytes) {
  constexpr size_t kSignature = 8, kFrame = 12;  // a chunk's length, type and checksum
  for (size_t at = kSignature; at < bytes.size();) {
    if (bytes.size() - at < kFrame) return false;
    auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + k])); };
    const uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (length > bytes.size() - at - kFrame) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += kFrame + length;
  }
  return true;
}

// The decoder's verdict, with the surface when `keep`.
bool read(std::string_view bytes, std::string& reason, bool keep, SDL_Surface*& surface, bool& opaque) {
  if (!chunksFit(bytes)) {
    reason = "does not decode: a chunk runs past the end of the file";
    return false;
  }
  Source source{bytes.data(), bytes.size(), 0};
  Failure failure{};
  if (decode(source, failure, keep, surface, opaque)) return true;
  reason = std::string("does not decode: ") + failure.message;
  return false;
}

}  // namespace

SDL_Surface* decodePng(std::string_view bytes, std::string& reason) {
  if (SDL_Surface* inflated = inflateUnfilteredRgbaPng(bytes)) return inflated;
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  return read(bytes, reason, true, surface, opaque) ? surface : nullptr;
}

bool checkPng(std::string_view bytes, std::string& reason, bool& opaque) {
  SDL_Surface* none = nullptr;
  return read(bytes, reason, false, none, opaque);
}

}  // namespace eng
