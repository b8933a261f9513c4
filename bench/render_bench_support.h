#pragma once
// What the drawing benchmarks share: a director over the generated assets, the renderers the game can draw
// with (SDL's software renderer and pixman offscreen, OpenGL in a window when a display is there), and a bare
// SDL loop that sends the quads the engine would send, timed frame by frame beside the engine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include <SDL.h>

#include "app/headless_game.h"
#include "bench/spread.h"
#include "engine/core/director.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture.h"

namespace bench {

// PixmanSmall draws into a 480 × 852 picture, as into the default window (0.75 of the design size).
enum class Backend { SdlSoftware, Pixman, PixmanSmall, OpenGL };

inline const char* backendName(Backend b) {
  switch (b) {
    case Backend::SdlSoftware: return "sdl_software";
    case Backend::Pixman: return "pixman";
    case Backend::PixmanSmall: return "pixman_0.75";
    case Backend::OpenGL: return "opengl";
  }
  return "";
}
inline bool drawsWithSdl(Backend b) { return b == Backend::SdlSoftware || b == Backend::OpenGL; }
inline constexpr Backend kBackends[] = {Backend::SdlSoftware, Backend::Pixman, Backend::PixmanSmall, Backend::OpenGL};

// A director whose asset root is the build's generated asset tree.
inline std::unique_ptr<eng::Director> makeDirector() {
  auto director = std::make_unique<eng::Director>(eng::Director::Services{});
  director->searchPaths().setAssetRoot(SANDBAG_ASSETS);
  return director;
}

// A director as the game makes one: the generated assets, an empty settings store (the caller may fill it), the
// silent sound engine and the random source seeded with 1.
inline std::unique_ptr<eng::Director> gameDirector() { return headless_game::makeDirector(SANDBAG_ASSETS, 1); }

// A renderer of the given kind, or nullptr after telling the benchmark why it is skipped.
class RenderTarget {
public:
  RenderTarget(Backend backend, benchmark::State& state) : backend_(backend) {
    std::string error;
    if (backend == Backend::SdlSoftware) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGB888);
      if (SDL_Renderer* sdl = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr)
        renderer_ = std::make_unique<eng::SdlRenderer>(sdl);
      error = std::string("no software renderer: ") + SDL_GetError();
    } else if (backend == Backend::Pixman || backend == Backend::PixmanSmall) {
      const bool small = backend == Backend::PixmanSmall;
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, small ? 480 : 640, small ? 852 : 1136, 32, SDL_PIXELFORMAT_RGB888);
      if (surface_) renderer_ = std::make_unique<eng::PixmanRenderer>(surface_);
      error = std::string("no surface: ") + SDL_GetError();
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
    SDL_FreeSurface(surface_);
  }

  eng::FrameRenderer* renderer() const { return renderer_.get(); }
  // The SDL renderer underneath, nullptr for pixman.
  SDL_Renderer* sdl() const {
    auto* r = dynamic_cast<eng::SdlRenderer*>(renderer_.get());
    return r ? r->sdl() : nullptr;
  }
  // A window shows the frame (and so waits for it); offscreen, endFrame has already finished it.
  void finishFrame() const {
    if (backend_ == Backend::OpenGL) SDL_RenderPresent(sdl());
  }

private:
  Backend backend_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool videoStarted_ = false;
  std::unique_ptr<eng::FrameRenderer> renderer_;
};

// The wall time, the main thread's CPU time and the whole process's (every thread's) CPU time of each timed
// frame. The benchmark's own figures are means; a frame budget is about the typical frame and the slow end,
// and on OpenGL the CPU the game's thread spends beside the wall time, which Mesa's worker threads make noisy
// on a shared machine, and beside the CPU those threads take as well.
class FrameTimes {
public:
  FrameTimes() {
    wall_.reserve(kMost);
    cpu_.reserve(kMost);
    process_.reserve(kMost);
  }
  void start() {
    begin_ = std::chrono::steady_clock::now();
    cpuBegin_ = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    processBegin_ = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
  }
  void stop() {
    if (wall_.size() == kMost) return;
    wall_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin_).count());
    cpu_.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuBegin_);
    process_.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBegin_);
  }
  // The last frame's wall and CPU milliseconds (0 before the first).
  double lastWall() const { return wall_.empty() ? 0 : wall_.back(); }
  double lastCpu() const { return cpu_.empty() ? 0 : cpu_.back(); }
  double lastProcess() const { return process_.empty() ? 0 : process_.back(); }
  // Sets the counters "<prefix>median_ms" and "<prefix>p99_ms" (wall), "<prefix>cpu_median_ms" and
  // "<prefix>cpu_p99_ms" (main thread) and "<prefix>process_median_ms" and "<prefix>process_p99_ms".
  void report(benchmark::State& state, const std::string& prefix = "") {
    reportSpread(state, prefix, wall_);
    reportSpread(state, prefix + "cpu_", cpu_);
    reportSpread(state, prefix + "process_", process_);
  }

private:
  static constexpr size_t kMost = 1 << 16;
  static double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
  std::vector<double> wall_, cpu_, process_;
  std::chrono::steady_clock::time_point begin_;
  double cpuBegin_ = 0, processBegin_ = 0;
};

// Takes down every quad the engine would send, as SDL vertices.
class QuadRecorder : public eng::Renderer {
public:
  struct Quad {
    eng::Texture* texture;
    SDL_Vertex v[4];
    bool copy;  // opaque at full opacity: drawn without blending
  };
  std::vector<Quad> quads;
  void beginFrame() override { quads.clear(); }
  void drawTexture(eng::Texture& t, const eng::Rect& src, const eng::Affine& world, float opacity,
                   bool opaque) override {
    Quad q{&t, {}, opaque && opacity >= 1};
    if (eng::makeQuad(t, src, world, opacity, q.v)) quads.push_back(q);
  }
  void endFrame() override {}
};

// The quads of a recorded frame sent straight to SDL, one SDL texture per picture as the engine has them.
class BareLoop {
public:
  explicit BareLoop(SDL_Renderer* sdl) : sdl_(sdl) {}
  ~BareLoop() {
    for (auto& [picture, t] : uploads_) SDL_DestroyTexture(t);
  }
  // Uploads what the frame shows first, so that drawing it only draws.
  void prepare(const QuadRecorder& frame) {
    for (const QuadRecorder::Quad& q : frame.quads) {
      SDL_Texture*& t = uploads_[q.texture];
      if (!t) t = eng::createSdlTexture(sdl_, *q.texture);
    }
  }
  void draw(const QuadRecorder& frame) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    for (const QuadRecorder::Quad& q : frame.quads) {
      SDL_Texture* t = uploads_[q.texture];
      SDL_SetTextureBlendMode(t, q.copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(sdl_, t, q.v, 4, eng::kQuadIndices, 6);
    }
    SDL_RenderFlush(sdl_);
  }

private:
  SDL_Renderer* sdl_;
  std::map<eng::Texture*, SDL_Texture*> uploads_;
};

// Each frame drawn twice, by the engine and by the bare loop replaying the quads the engine sends for it,
// timed in turn with the first of the two alternating, so that a shared machine's drift falls on both alike.
// The bare loop draws on `bare`'s SDL renderer: the engine's own, or SDL's software renderer beside pixman.
class PairedDrawing {
public:
  PairedDrawing(const RenderTarget& engine, const RenderTarget& bare)
      : engine_(engine), bare_(bare), loop_(bare.sdl()) {
    ratios_.reserve(1 << 16);
    cpuRatios_.reserve(1 << 16);
    processRatios_.reserve(1 << 16);
  }
  // Untimed: the quads of the director's current frame, with what they show uploaded for both.
  void prepare(eng::Director& director) {
    director.drawScene(recorder_);
    loop_.prepare(recorder_);
    if (frames_ == 0) director.drawScene(*engine_.renderer());
  }
  void draw(eng::Director& director) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool engine = (turn == 0) == (frames_ % 2 == 0);
      FrameTimes& times = engine ? engineTimes_ : bareTimes_;
      times.start();
      if (engine)
        director.drawScene(*engine_.renderer());
      else
        loop_.draw(recorder_);
      (engine ? engine_ : bare_).finishFrame();
      times.stop();
    }
    if (ratios_.size() < ratios_.capacity() && bareTimes_.lastWall() > 0 && bareTimes_.lastCpu() > 0) {
      ratios_.push_back(engineTimes_.lastWall() / bareTimes_.lastWall());
      cpuRatios_.push_back(engineTimes_.lastCpu() / bareTimes_.lastCpu());
      if (bareTimes_.lastProcess() > 0) processRatios_.push_back(engineTimes_.lastProcess() / bareTimes_.lastProcess());
    }
    quads_ += recorder_.quads.size();
    ++frames_;
  }
  // The engine's figures as FrameTimes gives them, the bare loop's under "bare_", the median of the frames'
  // ratios (engine over bare) as "ratio", "cpu_ratio" and "process_ratio", and the quads a frame.
  void report(benchmark::State& state) {
    engineTimes_.report(state);
    bareTimes_.report(state, "bare_");
    state.counters["ratio"] = percentile(ratios_, 50);
    state.counters["cpu_ratio"] = percentile(cpuRatios_, 50);
    state.counters["process_ratio"] = percentile(processRatios_, 50);
    if (frames_) state.counters["quads"] = static_cast<double>(quads_) / static_cast<double>(frames_);
  }

private:
  const RenderTarget& engine_;
  const RenderTarget& bare_;
  QuadRecorder recorder_;
  BareLoop loop_;
  FrameTimes engineTimes_, bareTimes_;
  std::vector<double> ratios_, cpuRatios_, processRatios_;
  size_t quads_ = 0, frames_ = 0;
};

}  // namespace bench
