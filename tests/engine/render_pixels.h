#pragma once
// Tiny pictures for drawing tests and a way to read back what was drawn, in design units.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace render_test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};
inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

// A block of colour in a picture, pixels with y from the picture's top.
struct Block {
  int x, y, w, h;
  Rgb color;
};

// Writes an opaque PNG of w × h, black but for the blocks.
inline void writePng(const std::string& file, int w, int h, const std::vector<Block>& blocks) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  for (const Block& b : blocks) {
    SDL_Rect r{b.x, b.y, b.w, b.h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(b.color.r), Uint8(b.color.g), Uint8(b.color.b), 255));
  }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

inline void writeSolidPng(const std::string& file, int w, int h, Rgb color) {
  writePng(file, w, h, {{0, 0, w, h, color}});
}

// A picture file read back as 32-bit pixels (nullptr when it can't be read); the caller frees it.
inline SDL_Surface* loadPicture(const std::string& file) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(raw);
  return s;
}

// The 32-bit pixel at column x of row y (from the top) of a surface of 4-byte pixels; lock it first.
inline Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4L, 4);
  return value;
}

// The colour of the pixel whose lower-left corner is the design point (x, y) (y up, origin bottom left).
inline Rgb designPixel(SDL_Surface* s, int x, int y) {
  SDL_LockSurface(s);
  const Uint32 value = pixelAt(s, x, s->h - 1 - y);
  SDL_UnlockSurface(s);
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace render_test
