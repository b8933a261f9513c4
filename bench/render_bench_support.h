#pragma once
// What the drawing benchmarks share: a director over the generated assets, and the two kinds of renderer
// the game draws with (software offscreen, and OpenGL in a window when a display is there).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/render/sdl_renderer.h"

namespace bench {

enum class Backend { Software, OpenGL };

inline const char* backendName(Backend b) { return b == Backend::Software ? "software" : "opengl"; }

// A director whose asset root is the build's generated asset tree.
inline std::unique_ptr<eng::Director> makeDirector() {
  auto director = std::make_unique<eng::Director>(eng::Director::Services{});
  director->searchPaths().setAssetRoot(SANDBAG_ASSETS);
  return director;
}

// A renderer of the given kind, or nullptr after telling the benchmark why it is skipped.
class RenderTarget {
public:
  RenderTarget(Backend backend, benchmark::State& state) : backend_(backend) {
    std::string error;
    if (backend == Backend::Software) {
      renderer_ = eng::OffscreenRenderer::create(error);
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      videoStarted_ = true;
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
      SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
      window_ = SDL_CreateWindow("bench", 0, 0, 640, 1136, 0);
      SDL_Renderer* sdl = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
      if (sdl) {
        SDL_RenderSetLogicalSize(sdl, 640, 1136);
        renderer_ = std::make_unique<eng::SdlRenderer>(sdl);
        if (std::string(renderer_->name()) != "opengl") renderer_.reset();
      }
      error = "no OpenGL renderer (run under xvfb-run): " + std::string(SDL_GetError());
    } else {
      error = std::string("no video: ") + SDL_GetError();
    }
    if (!renderer_) state.SkipWithError(error.c_str());
  }
  ~RenderTarget() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  eng::SdlRenderer* renderer() const { return renderer_.get(); }
  // A window shows the frame (and so waits for it); offscreen, endFrame has already finished it.
  void finishFrame() const {
    if (backend_ == Backend::OpenGL) SDL_RenderPresent(renderer_->sdl());
  }

private:
  Backend backend_;
  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  std::unique_ptr<eng::SdlRenderer> renderer_;
};

}  // namespace bench
