// The floor a frame can be held against: a window the game's size, drawn with pixman at 60 frames a second,
// writing as many pixels a frame as the game's frame shows and nothing else (a fill, opaque copies, blended
// 64 × 64 sprites), shown as the game shows its software frames. Prints a line {"label":"steady","frame":N}
// once warmed up and {"label":"done","frame":N} after the measured frames, then draws half a second more so
// that whoever started it can read its CPU at each line while it runs.
#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSprite = 64;
constexpr int kAfter = 30;

struct Options {
  int width = 480, height = 852;
  long fill = 0, copied = 0, blended = 0;  // pixels a frame
  int warmup = 60, frames = 480;
};

bool parse(int argc, char** argv, Options& o) {
  if (argc != 8) return false;
  char* end = nullptr;
  long v[7];
  for (int i = 0; i < 7; ++i) {
    v[i] = std::strtol(argv[i + 1], &end, 10);
    if (*end != '\0' || v[i] < 0) return false;
  }
  o = {static_cast<int>(v[0]), static_cast<int>(v[1]), v[2], v[3], v[4],
       static_cast<int>(v[5]), static_cast<int>(v[6])};
  return o.width > 0 && o.height > 0 && o.frames > 0;
}

// An opaque window-sized picture and a soft disc, premultiplied as the game keeps its pictures.
pixman_image_t* makeBackdrop(int w, int h) {
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, nullptr, 0);
  uint32_t* bits = pixman_image_get_data(image);
  const int stride = pixman_image_get_stride(image) / 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bits[y * stride + x] = 0xff000000u | (x * 255 / w) << 16 | (y * 255 / h) << 8 | 96;
  return image;
}

pixman_image_t* makeSprite() {
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSprite, kSprite, nullptr, 0);
  uint32_t* bits = pixman_image_get_data(image);
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x) {
      const int dx = 2 * x - kSprite + 1, dy = 2 * y - kSprite + 1;
      const int a = std::clamp(255 - (dx * dx + dy * dy) * 255 / (kSprite * kSprite), 0, 255);
      bits[y * kSprite + x] = static_cast<uint32_t>(a) << 24 | (a * 200 / 255) << 16 | (a * 150 / 255) << 8;
    }
  return image;
}

// `pixels` written as whole rows of the window from the top, and what is left as part of one more row.
template <class Rows>
void inRows(long pixels, int width, int height, Rows rows) {
  for (long done = 0; done < pixels;) {
    const long rowsLeft = (pixels - done) / width;
    const int h = static_cast<int>(std::min<long>(rowsLeft, height));
    if (h > 0) {
      rows(0, 0, width, h);
      done += static_cast<long>(h) * width;
    } else {
      rows(0, 0, static_cast<int>(pixels - done), 1);
      done = pixels;
    }
  }
}

void drawFrame(const Options& o, pixman_image_t* target, pixman_image_t* backdrop, pixman_image_t* sprite, int frame) {
  const pixman_color_t black{0, 0, 0, 0xffff};
  inRows(o.fill, o.width, o.height, [&](int x, int y, int w, int h) {
    const pixman_box32_t box{x, y, x + w, y + h};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &black, 1, &box);
  });
  inRows(o.copied, o.width, o.height, [&](int x, int y, int w, int h) {
    pixman_image_composite32(PIXMAN_OP_SRC, backdrop, nullptr, target, x, y, 0, 0, x, y, w, h);
  });
  // Sprites spread over the window, moving from frame to frame.
  constexpr long kSpriteArea = static_cast<long>(kSprite) * kSprite;
  const long whole = o.blended / kSpriteArea;
  const int rest = static_cast<int>(o.blended % kSpriteArea / kSprite);
  for (long i = 0; i <= whole; ++i) {
    const int h = i < whole ? kSprite : rest;
    if (h == 0) break;
    const int x = static_cast<int>((i * 97 + frame * 3L) % (o.width - kSprite + 1));
    const int y = static_cast<int>((i * 61 + frame * 2L) % (o.height - kSprite + 1));
    pixman_image_composite32(PIXMAN_OP_OVER, sprite, nullptr, target, 0, 0, 0, 0, x, y, kSprite, h);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: sandbag_floor WIDTH HEIGHT FILL COPIED BLENDED WARMUP FRAMES (pixels a frame)\n");
    return 2;
  }
  // As the game draws its software frames on X11: into the window's own pixels, no GL texture under them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sandbag_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, 0);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || surface->format->BytesPerPixel != 4) {
    std::fprintf(stderr, "sandbag_floor: no 32-bit window surface: %s\n", SDL_GetError());
    return 1;
  }
  pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, surface->w, surface->h,
                                                    static_cast<uint32_t*>(surface->pixels), surface->pitch);
  pixman_image_t* backdrop = makeBackdrop(surface->w, surface->h);
  pixman_image_t* sprite = makeSprite();

  const Uint64 perFrame = SDL_GetPerformanceFrequency() / 60;
  Uint64 next = SDL_GetPerformanceCounter();
  for (int frame = 0; frame < o.warmup + o.frames + kAfter; ++frame) {
    if (frame == o.warmup || frame == o.warmup + o.frames) {
      std::printf("{\"label\":\"%s\",\"frame\":%d}\n", frame == o.warmup ? "steady" : "done", frame);
      std::fflush(stdout);
    }
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    drawFrame(o, target, backdrop, sprite, frame);
    SDL_UpdateWindowSurface(window);
    next += perFrame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
  }
  pixman_image_unref(sprite);
  pixman_image_unref(backdrop);
  pixman_image_unref(target);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
