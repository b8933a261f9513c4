#include "engine/render/picture_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <SDL.h>

#include "engine/io/read_file.h"
#include "engine/render/png_reader.h"

namespace eng {
namespace {

uint32_t bigEndian32(std::string_view b, size_t at) {
  auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + k])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

int32_t littleEndian32(std::string_view b, size_t at) {
  auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + k])); };
  return static_cast<int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

// "3 MB", "12 KB", "400 bytes": whole units, rounded down.
std::string byteAmount(size_t bytes) {
  if (bytes >= (size_t{1} << 20)) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= 1024) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

bool isPng(std::string_view b) { return b.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }
bool isBmp(std::string_view b) { return b.substr(0, 2) == "BM"; }

}  // namespace

bool pictureSize(std::string_view bytes, int& width, int& height) {
  // PNG: signature, then the IHDR chunk (length, type, width, height) as its first chunk.
  if (isPng(bytes) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
    uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    width = w > INT32_MAX ? INT32_MAX : static_cast<int>(w);
    height = h > INT32_MAX ? INT32_MAX : static_cast<int>(h);
    return true;
  }
  // BMP: file header, then an info header whose width and height (negative: top-down rows) follow its size.
  if (isBmp(bytes) && bytes.size() >= 26) {
    int64_t w = littleEndian32(bytes, 18), h = littleEndian32(bytes, 22);
    width = static_cast<int>(std::min<int64_t>(std::llabs(w), INT32_MAX));
    height = static_cast<int>(std::min<int64_t>(std::llabs(h), INT32_MAX));
    return true;
  }
  return false;
}

std::string roomProblem(int width, int height, size_t room) {
  if (pictureBytes(width, height) <= room) return {};
  return std::to_string(width) + " x " + std::to_string(height) + " pixels, " +
         byteAmount(pictureBytes(width, height)) + " decoded, more than the " + byteAmount(room) +
         " left of the budget for pictures held at once";
}

bool pictureFileSize(const std::string& path, int& width, int& height) {
  constexpr size_t kHead = 32;  // both headers' sizes lie within it
  std::string head, reason;
  return readFileHead(path, kHead, head, reason) == ReadProblem::None && pictureSize(head, width, height);
}

SDL_Surface* toRendererFormat(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

bool isOpaque(SDL_Surface* surface) {
  if (!surface) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (SDL_GetSurfaceBlendMode(surface, &mode) == 0 && mode == SDL_BLENDMODE_NONE) return true;
  return !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->Amask &&
         !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface);
}

namespace {

// The header's size, within every limit; false and the reason otherwise.
bool sizeFits(std::string_view bytes, std::string& reason, size_t room, int& width, int& height) {
  if (!pictureSize(bytes, width, height)) {
    reason = "not a PNG or BMP picture";
    return false;
  }
  if (width == 0 || height == 0) {
    reason = "an empty picture";
    return false;
  }
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    reason = std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
             std::to_string(kMaxPictureSide) + " on a side";
    return false;
  }
  if (std::string problem = roomProblem(width, height, room); !problem.empty()) {
    reason = std::move(problem);
    return false;
  }
  return true;
}

}  // namespace

SDL_Surface* decodePicture(std::string_view bytes, std::string& reason, size_t room) {
  int width = 0, height = 0;
  if (!sizeFits(bytes, reason, room, width, height)) return nullptr;
  if (isPng(bytes)) return decodePng(bytes, reason);
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL's own BMP reader says nothing on stderr, so pictures can decode on several threads at once.
  SDL_Surface* surface = in ? SDL_LoadBMP_RW(in, 1) : nullptr;
  if (!surface) reason = std::string("does not decode: ") + SDL_GetError();
  return surface;
}

SDL_Surface* decodePictureFile(const std::string& path, std::string& reason, size_t room) {
  std::string bytes;
  if (readRegularFile(path, kMaxPictureBytes, bytes, reason) != ReadProblem::None) return nullptr;
  return decodePicture(bytes, reason, room);
}

bool checkPicture(std::string_view bytes, std::string& reason, size_t room, PictureCheck& check) {
  if (!isPng(bytes)) {
    SDL_Surface* surface = decodePicture(bytes, reason, room);
    if (!surface) return false;
    check.opaque = isOpaque(surface);
    surface = toRendererFormat(surface);
    if (!surface) {
      reason = std::string("cannot be converted: ") + SDL_GetError();
      return false;
    }
    check.width = surface->w;
    check.height = surface->h;
    SDL_FreeSurface(surface);
    return true;
  }
  return sizeFits(bytes, reason, room, check.width, check.height) && checkPng(bytes, reason, check.opaque);
}

bool checkPictureFile(const std::string& path, std::string& reason, size_t room, PictureCheck& check) {
  std::string bytes;
  return readRegularFile(path, kMaxPictureBytes, bytes, reason) == ReadProblem::None &&
         checkPicture(bytes, reason, room, check);
}

}  // namespace eng
