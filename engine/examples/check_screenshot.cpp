// check_screenshot FILE [WIDTH HEIGHT]: fails unless FILE is a picture (of that size) with more than one
// colour in it. The examples' tests use it to tell a drawn frame from a blank one.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

namespace {
bool allOneColour(SDL_Surface* s) {
  const auto* first = static_cast<const Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] != *first) return false;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: check_screenshot FILE [WIDTH HEIGHT]\n");
    return 2;
  }
  SDL_Surface* raw = IMG_Load(argv[1]);
  SDL_Surface* picture = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  SDL_FreeSurface(raw);
  if (!picture) {
    std::fprintf(stderr, "%s: not a picture: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  int status = 0;
  if (argc == 4 && (picture->w != std::atoi(argv[2]) || picture->h != std::atoi(argv[3]))) {
    std::fprintf(stderr, "%s: %d x %d, expected %s x %s\n", argv[1], picture->w, picture->h, argv[2], argv[3]);
    status = 1;
  } else if (allOneColour(picture)) {
    std::fprintf(stderr, "%s: blank (one colour everywhere)\n", argv[1]);
    status = 1;
  }
  SDL_FreeSurface(picture);
  return status;
}
