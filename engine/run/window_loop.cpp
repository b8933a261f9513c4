#include "engine/run/window_loop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <string_view>
#include <thread>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/input/touch.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/run/frame_feed.h"
#include "engine/run/graphics_device.h"

namespace eng {

namespace {

constexpr int kMaxFramesPerPass = 5;  // a slow machine runs slower rather than falling ever further behind
constexpr int kMouseTouchId = 0;
#ifdef __EMSCRIPTEN__
// A browser's window surface is the canvas at its CSS size: with device pixels asked for, the canvas would grow
// and the picture cover only its corner.
constexpr Uint32 kHighDpi = 0;
#else
constexpr Uint32 kHighDpi = SDL_WINDOW_ALLOW_HIGHDPI;
#endif

// Real fingers get small ids of their own (1, 2, ...), the lowest free one first, in the order they land.
class FingerIds {
public:
  int press(SDL_TouchID device, SDL_FingerID finger) {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].used) continue;
      slots_[i] = {device, finger, true};
      return static_cast<int>(i) + 1;
    }
    return -1;  // more fingers than a hand has: ignored
  }
  int find(SDL_TouchID device, SDL_FingerID finger) const {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].used && slots_[i].device == device && slots_[i].finger == finger) return static_cast<int>(i) + 1;
    return -1;
  }
  void lift(int id) { slots_[static_cast<size_t>(id) - 1].used = false; }

private:
  struct Slot {
    SDL_TouchID device = 0;
    SDL_FingerID finger = 0;
    bool used = false;
  };
  std::array<Slot, 20> slots_{};
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

class WindowLoop {
public:
  WindowLoop(Director& director, const WindowOptions& options, const FrameRenderer& renderer)
      : director_(director), options_(options), renderer_(renderer) {}

  // False once the loop must stop (SDL_QUIT).
  bool handle(const SDL_Event& e) {
    if (options_.feed && isPlayerInput(e)) options_.feed->playerInput();
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; the finger events already carry them.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        queue(mouseDown_ ? TouchPhase::Began : TouchPhase::Ended, kMouseTouchId,
              renderer_.mouseToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
        queue(TouchPhase::Moved, kMouseTouchId,
              renderer_.mouseToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: finger(e.tfinger, e.type); break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) director_.keyPressed(Key::Back);
        if (e.key.keysym.sym == SDLK_F11) director_.keyPressed(Key::Fullscreen);
        break;
      case SDL_WINDOWEVENT:
        // A browser tab that is hidden or shown again comes as HIDDEN and SHOWN.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) enterBackground();
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) enterForeground();
        break;
      case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
      case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
      default: break;
    }
    return true;
  }

  // One pass: the events, then as many fixed 1/60 s steps as the clock owes (none when the display runs
  // faster than 60 Hz). False once the loop must stop, with `status` its exit status.
  bool pass(FrameRenderer& renderer, int& status) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!handle(e)) return false;

    Uint64 now = SDL_GetPerformanceCounter();
    due_ += static_cast<double>(now - last_);
    last_ = now;
    if (resetClock_) {
      due_ = ticksPerFrame_;
      resetClock_ = false;
    }
    int frames = std::min(static_cast<int>(due_ / ticksPerFrame_), kMaxFramesPerPass);
    due_ = std::min(due_, kMaxFramesPerPass * ticksPerFrame_);
    for (int i = 0; i < frames; ++i) {
      if (options_.frames > 0 && director_.frame() >= options_.frames) return false;
      if (options_.feed && !options_.feed->beforeFrame()) {
        status = options_.feed->status();
        return false;
      }
      director_.stepFrame(i + 1 == frames);  // only the last frame of a pass draws
      due_ -= ticksPerFrame_;
    }
    renderer.present();
    // The last frame asked for is on screen: no need to wait for the next one to end.
    return options_.frames <= 0 || director_.frame() < options_.frames;
  }

  // How long from now until the next step is due, for a loop that waits by itself: to the microsecond, since a
  // wait cut to whole milliseconds wakes early and spins through empty passes, each polling the display.
  std::chrono::microseconds untilNextFrame() const {
    const double owed = due_ + static_cast<double>(SDL_GetPerformanceCounter() - last_);
    if (owed >= ticksPerFrame_) return std::chrono::microseconds(0);
    return std::chrono::microseconds(
        static_cast<long>((ticksPerFrame_ - owed) * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency())));
  }

private:
  // A press of the player's own: a click, a finger landing, a key (the mouse's fingers are its clicks).
  static bool isPlayerInput(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN: return e.button.which != SDL_TOUCH_MOUSEID;
      case SDL_FINGERDOWN: return e.tfinger.touchId != SDL_MOUSE_TOUCHID;
      case SDL_KEYDOWN: return e.key.repeat == 0;
      default: return false;
    }
  }

  void queue(TouchPhase phase, int id, Vec2 at) { director_.touches().queue(phase, id, at); }

  void finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    // Mouse clicks also arrive as fingers of the mouse's own touch device; the mouse events carry them.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    Vec2 at = renderer_.fingerToDesign(f.x, f.y);
    if (type == SDL_FINGERDOWN) {
      if (int id = fingers_.press(f.touchId, f.fingerId); id > 0) queue(TouchPhase::Began, id, at);
      return;
    }
    int id = fingers_.find(f.touchId, f.fingerId);
    if (id < 0) return;
    if (type == SDL_FINGERMOTION) {
      queue(TouchPhase::Moved, id, at);
    } else {
      queue(TouchPhase::Ended, id, at);
      fingers_.lift(id);
    }
  }

  void enterBackground() {
    if (background_) return;
    background_ = true;
    if (options_.onBackground)
      options_.onBackground();
    else
      director_.stopAnimation();
  }

  void enterForeground() {
    if (!background_) return;
    background_ = false;
    resetClock_ = true;  // resume where it stood, without catching up the time away
    if (options_.onForeground)
      options_.onForeground();
    else
      director_.startAnimation();
  }

  Director& director_;
  const WindowOptions& options_;
  const FrameRenderer& renderer_;
  FingerIds fingers_;
  const double ticksPerFrame_ = static_cast<double>(SDL_GetPerformanceFrequency()) / 60.0;
  double due_ = ticksPerFrame_;  // the first frame at once
  Uint64 last_ = SDL_GetPerformanceCounter();
  bool mouseDown_ = false;
  bool background_ = false;
  bool resetClock_ = false;
};

// Pixman straight into the window's own surface, fetched again when the window changes size.
class WindowSurfaceRenderer : public PixmanRenderer {
public:
  explicit WindowSurfaceRenderer(SDL_Window* window) : PixmanRenderer(nullptr), window_(window) {}
  // False and `error` when the window has no surface pixman can draw into.
  bool attach(std::string& error) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
      error = std::string("the window has no surface: ") + SDL_GetError();
      return false;
    }
    return setTarget(surface, error);
  }
  void beginFrame() override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    std::string error;
    if (!drawsInto(surface) && !setTarget(surface, error)) logLine(error);
    PixmanRenderer::beginFrame();
  }

protected:
  void show() override { SDL_UpdateWindowSurface(window_); }

private:
  SDL_Window* window_;
};

// OpenGL through SDL, or nullptr and `error`. Only "opengl" counts: another accelerated SDL renderer is
// not known to draw well here.
std::unique_ptr<FrameRenderer> openGlRenderer(SDL_Window* window, std::string& error) {
  // Batching lets the OpenGL renderer send a whole frame at once; we only draw through SDL's render API.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Presented in step with the display where the driver offers it; the loop's clock keeps the game at its
  // fixed 60 steps a second whatever the display's rate.
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl) {
    error = std::string("no OpenGL: ") + SDL_GetError();
    return nullptr;
  }
  auto renderer = std::make_unique<SdlRenderer>(sdl);
  if (std::string(renderer->name()) != "opengl") {
    error = std::string("no OpenGL: SDL offers ") + renderer->name();
    return nullptr;
  }
  renderer->setReleasesPixels(true);  // the only renderer that draws: no picture is uploaded twice
  SDL_RenderSetLogicalSize(sdl, static_cast<int>(Director::kDesignWidth), static_cast<int>(Director::kDesignHeight));
  return renderer;
}

std::unique_ptr<FrameRenderer> createRenderer(SDL_Window* window, RendererChoice choice, std::string& error) {
  std::string why;
  // The best the machine has: with no graphics device, OpenGL would be a software rasteriser.
  if (choice == RendererChoice::Best && !hasGraphicsDevice()) {
    why = "no graphics device; --renderer opengl uses a software OpenGL";
    choice = RendererChoice::Software;
  }
  if (choice != RendererChoice::Software) {
    if (std::unique_ptr<FrameRenderer> gl = openGlRenderer(window, why)) {
      logLine("renderer: opengl");
      return gl;
    }
    if (choice == RendererChoice::OpenGL) {
      error = "cannot draw with OpenGL (--renderer opengl): " + why;
      return nullptr;
    }
  }
  // X11 gives the window's pixels straight; SDL would otherwise put a streaming texture on OpenGL under them,
  // loading the whole GL driver (60 MB with Mesa) to show a picture already drawn. A player's setting wins.
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11")
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  auto software = std::make_unique<WindowSurfaceRenderer>(window);
  if (!software->attach(error)) return nullptr;
  software->setReleasesPixels(true);  // the only renderer that draws: it keeps its own premultiplied copy
  logLine("renderer: software, pixman (" + (why.empty() ? "--renderer software" : why) + ")");
  return software;
}

// Everything the loop needs while it runs, on the heap: in a browser it outlives the call that opened it.
struct WindowSession {
  WindowSession(Director& d, const WindowOptions& o) : director(d), options(o) {}
  ~WindowSession() {
    if (renderer) {
      director.setRenderer(nullptr);
      director.platform() = PlatformHooks{};
    }
    loop.reset();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Director& director;
  const WindowOptions& options;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<FrameRenderer> renderer;
  std::unique_ptr<WindowLoop> loop;
};

// The scale asked for, or the largest that fits the display's usable area (said once), so that no part of the
// design area opens off the screen. A browser's page sizes its canvas itself.
float fittedScale(float scale) {
#ifndef __EMSCRIPTEN__
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return scale;
  const float byWidth = usable.w / Director::kDesignWidth, byHeight = usable.h / Director::kDesignHeight;
  const float fits = std::min(byWidth, byHeight);
  if (scale <= fits) return scale;
  const float fitted = std::floor(fits * 100) / 100;  // a scale the player could type
  char line[160];
  // The default scale can be too large as well as a typed one.
  SDL_snprintf(line, sizeof line, "a window at scale %g would be %s than the screen; opening it at %g instead", scale,
               byHeight <= byWidth ? "taller" : "wider", fitted);
  logLine(line);
  return fitted;
#else
  return scale;
#endif
}

// The window, its renderer and the loop over them, or nullptr and `error`.
std::unique_ptr<WindowSession> openWindow(Director& director, const WindowOptions& options, std::string& error) {
#ifndef __EMSCRIPTEN__
  // The game takes no text, so X's input method has no keys to compose; left alone it would read the locale's
  // whole compose table, a character at a time (a tenth of the start-up), when SDL opens it.
  SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  auto session = std::make_unique<WindowSession>(director, options);
  const float scale =
      fittedScale(std::isfinite(options.scale) && options.scale > 0.05f ? options.scale : WindowOptions{}.scale);
  Uint32 flags = SDL_WINDOW_RESIZABLE | kHighDpi;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  session->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(std::lround(Director::kDesignWidth * scale)),
                                         static_cast<int>(std::lround(Director::kDesignHeight * scale)), flags));
  if (!session->window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  session->renderer = createRenderer(session->window.get(), options.renderer, error);
  if (!session->renderer) return nullptr;

  SDL_Window* w = session->window.get();
  director.platform().setFullscreen = [w](bool on) {
    SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  };
  director.platform().isFullscreen = [w] { return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  director.setRenderer(session->renderer.get());
  if (options.onOpen) options.onOpen();
  // The loop's clock starts here: the first frame comes at once, however long the scene took to make.
  session->loop = std::make_unique<WindowLoop>(director, options, *session->renderer);
  return session;
}

#ifdef __EMSCRIPTEN__
// The browser calls this once a display frame; the session ends, and says so, when the loop stops.
void browserPass(void* arg) {
  auto* session = static_cast<WindowSession*>(arg);
  int status = 0;
  std::exception_ptr fault;
  try {
    if (session->loop->pass(*session->renderer, status)) return;
  } catch (...) {
    fault = std::current_exception();  // main can't catch it any more: it goes to onEnd
  }
  emscripten_cancel_main_loop();
  std::function<void(int, std::exception_ptr)> onEnd = session->options.onEnd;
  delete session;
  if (onEnd) onEnd(status, fault);
}
#endif

}  // namespace

int runWindowLoop(Director& director, const WindowOptions& options, std::string& error) {
  std::unique_ptr<WindowSession> session = openWindow(director, options, error);
  if (!session) return 1;
#ifdef __EMSCRIPTEN__
  // Yields to the browser after every pass (requestAnimationFrame); does not return.
  emscripten_set_main_loop_arg(browserPass, session.release(), 0, true);
  return 0;
#else
  int status = 0;
  while (session->loop->pass(*session->renderer, status)) std::this_thread::sleep_for(session->loop->untilNextFrame());
  return status;
#endif
}

}  // namespace eng
