// The window loop in a real SDL window (the dummy video driver, so no display is needed): how mouse, fingers
// and keys reach the game, the letterbox, background and foreground, and how the loop ends.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/run/frame_feed.h"
#include "engine/run/input_recorder.h"
#include "engine/run/screenshot.h"
#include "engine/run/script.h"
#include "engine/run/script_runner.h"
#include "engine/run/window_loop.h"
#include "engine_fixture.h"
#include "render_pixels.h"

using eng::TouchPhase;
using eng::Vec2;

namespace {

struct Seen {
  TouchPhase phase;
  int id;
  Vec2 at;
  friend bool operator==(const Seen& a, const Seen& b) {
    return a.phase == b.phase && a.id == b.id && std::abs(a.at.x - b.at.x) < 0.01f && std::abs(a.at.y - b.at.y) < 0.01f;
  }
  friend std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{phase " << int(s.phase) << ", id " << s.id << ", (" << s.at.x << ", " << s.at.y << ")}";
  }
};

// The one window the loop opens, and events as SDL would send them to it.
SDL_Window* window() {
  for (Uint32 id = 1; id < 10000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

void push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button = {type, SDL_GetTicks(), SDL_GetWindowID(window()), which, button, 0, 1, 0, x, y};
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(window());
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.windowID = SDL_GetWindowID(window());
  return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(window());
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event windowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

class Recorder : public eng::Layer {
public:
  int backKeys = 0;
  void onBackKey() override { ++backKeys; }
};

class WindowLoopTest : public EngineTest {
protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    EngineTest::SetUp();
    options.scale = 0.5f;  // a 320 × 568 window: half a design unit per pixel
    options.frames = 12;
    layer = eng::make<Recorder>();
    runScene()->addChild(layer);
    auto listener = eng::make<eng::TouchListener>();
    auto record = [this](TouchPhase phase) {
      return [this, phase](const eng::TouchList& touches) {
        for (const eng::Touch* t : touches) seen.push_back({phase, t->id, t->location});
      };
    };
    listener->onBegan = record(TouchPhase::Began);
    listener->onMoved = record(TouchPhase::Moved);
    listener->onEnded = record(TouchPhase::Ended);
    director().touches().addListener(listener, layer.get());
  }
  void TearDown() override {
    layer = nullptr;
    EngineTest::TearDown();
  }

  // Runs `fn` inside the loop as the given frame runs.
  void atFrame(int frame, std::function<void()> fn) {
    layer->scheduleOnce([fn = std::move(fn)](float) { fn(); }, static_cast<float>(frame) / 60.0f);
  }
  int run() {
    std::string error;
    int status = eng::runWindowLoop(director(), options, error);
    EXPECT_EQ(status == 0, error.empty()) << error;
    return status;
  }

  eng::WindowOptions options;
  eng::Ref<Recorder> layer;
  std::vector<Seen> seen;
};

TEST_F(WindowLoopTest, TheMouseIsTouchZeroInDesignUnits) {
  atFrame(1, [] {
    push(mouseMotion(10, 10));  // not pressed: no touch
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    push(mouseMotion(110, 210));
    push(mouseMotion(300, 300, SDL_TOUCH_MOUSEID));  // a finger's copy: the finger event carries it
  });
  atFrame(3, [] { push(mouseButton(SDL_MOUSEBUTTONUP, 120, 220)); });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(seen, (std::vector<Seen>{{TouchPhase::Began, 0, {200, 736}},
                                     {TouchPhase::Moved, 0, {220, 716}},
                                     {TouchPhase::Ended, 0, {240, 696}}}));
}

TEST_F(WindowLoopTest, FingersGetSmallIdsOfTheirOwnLowestFreeFirst) {
  atFrame(1, [] {
    push(finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f));
    push(finger(SDL_FINGERDOWN, 502, 0.75f, 0.25f));
    push(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // the mouse's copy of a click
    push(finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f));                 // a finger never seen going down
  });
  atFrame(3, [] {
    push(finger(SDL_FINGERMOTION, 502, 0.75f, 0.5f));
    push(finger(SDL_FINGERUP, 501, 0.25f, 0.5f));
  });
  atFrame(5, [] { push(finger(SDL_FINGERDOWN, 503, 0.5f, 1.0f)); });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(seen, (std::vector<Seen>{{TouchPhase::Began, 1, {160, 568}},
                                     {TouchPhase::Began, 2, {480, 852}},
                                     {TouchPhase::Moved, 2, {480, 568}},
                                     {TouchPhase::Ended, 1, {160, 568}},
                                     {TouchPhase::Began, 1, {320, 0}}}));
}

TEST_F(WindowLoopTest, AWideWindowLetterboxesAndTouchesMapThroughTheBars) {
  // 640 × 568: the design area is 320 wide in the middle, with bars of 160 on each side.
  atFrame(1, [] { SDL_SetWindowSize(window(), 640, 568); });
  atFrame(3, [] {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 160, 0));
    push(mouseButton(SDL_MOUSEBUTTONUP, 480, 568));
    push(finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f));
    push(finger(SDL_FINGERUP, 501, 0.25f, 0.75f));
  });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(seen, (std::vector<Seen>{{TouchPhase::Began, 0, {0, 1136}},
                                     {TouchPhase::Ended, 0, {640, 0}},
                                     {TouchPhase::Began, 1, {320, 568}},
                                     {TouchPhase::Ended, 1, {0, 284}}}));
}

TEST_F(WindowLoopTest, AScreenshotOfAWideWindowShowsTheBarsAsTheWindowDoes) {
  render_test::writeSolidPng((root() / "red.png").string(), 40, 40, render_test::kRed);
  eng::Ref<eng::Sprite> s = eng::Sprite::create("red.png");
  s->setAnchorPoint({0, 0});
  layer->addChild(s);
  std::string file = (root() / "wide.png").string(), error;
  atFrame(1, [] { SDL_SetWindowSize(window(), 640, 568); });
  atFrame(3, [&] { EXPECT_TRUE(eng::saveScreenshot(director(), file, error)) << error; });
  ASSERT_EQ(run(), 0);
  SDL_Surface* shot = render_test::loadPicture(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 568);
  // The design area's lower-left corner is at window pixel (160, 567).
  EXPECT_EQ(render_test::designPixel(shot, 165, 5), render_test::kRed);
  EXPECT_EQ(render_test::designPixel(shot, 185, 5), render_test::kBlack);
  EXPECT_EQ(render_test::designPixel(shot, 155, 5), render_test::kBlack);
  SDL_FreeSurface(shot);
}

TEST_F(WindowLoopTest, EscapeIsTheBackKeyAndF11AsksForFullScreen) {
  std::vector<eng::Key> keys;
  director().onKey = [&keys](eng::Key k) { keys.push_back(k); };
  atFrame(1, [] {
    push(key(SDLK_ESCAPE));
    push(key(SDLK_ESCAPE, 1));  // held down: not pressed again
    push(key(SDLK_F11));
    push(key(SDLK_a));
  });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(keys, (std::vector<eng::Key>{eng::Key::Back, eng::Key::Fullscreen}));
  EXPECT_EQ(layer->backKeys, 1);
}

TEST_F(WindowLoopTest, TheFullScreenHookWorksWhileTheWindowIsOpen) {
  bool before = true, after = false;
  atFrame(1, [&] {
    eng::PlatformHooks& p = director().platform();
    before = p.isFullscreen();
    p.setFullscreen(true);
    after = p.isFullscreen();
  });
  ASSERT_EQ(run(), 0);
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  EXPECT_FALSE(director().platform().setFullscreen) << "no window, no hook";
}

struct LifeCase {
  const char* name;
  std::vector<SDL_Event> events;
  int backgrounds, foregrounds;
};

void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

class WindowLifeTest : public WindowLoopTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(WindowLifeTest, LeavingAndReturningReachTheAppOnce) {
  int backgrounds = 0, foregrounds = 0;
  options.onBackground = [&] { ++backgrounds; };
  options.onForeground = [&] { ++foregrounds; };
  atFrame(1, [] {
    for (const SDL_Event& e : GetParam().events) push(e);
  });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(backgrounds, GetParam().backgrounds);
  EXPECT_EQ(foregrounds, GetParam().foregrounds);
}

INSTANTIATE_TEST_SUITE_P(
    Events, WindowLifeTest,
    ::testing::Values(
        LifeCase{"MinimiseAndRestore",
                 {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                  windowEvent(SDL_WINDOWEVENT_RESTORED)},
                 1,
                 1},
        LifeCase{"RestoreWithoutMinimiseIsNoReturn", {windowEvent(SDL_WINDOWEVENT_RESTORED)}, 0, 0},
        LifeCase{"MobileAppEvents", {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)}, 1, 1},
        LifeCase{"StillAway", {windowEvent(SDL_WINDOWEVENT_MINIMIZED)}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLoopTest, WithoutHooksTheBackgroundStopsTheFrames) {
  atFrame(2, [] { push(windowEvent(SDL_WINDOWEVENT_MINIMIZED)); });
  options.frames = 0;
  // Stopped frames never reach a limit: a quit after a while ends the loop.
  SDL_AddTimer(
      300,
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
      },
      nullptr);
  ASSERT_EQ(run(), 0);
  EXPECT_FALSE(director().isAnimating());
  EXPECT_LE(director().frame(), 4);
}

TEST_F(WindowLoopTest, QuitEndsTheLoopAtOnceWithStatusZero) {
  options.frames = 600;
  atFrame(2, [] { push(plain(SDL_QUIT)); });
  EXPECT_EQ(run(), 0);
  EXPECT_LE(director().frame(), 4);
}

TEST_F(WindowLoopTest, RunsTheFramesAskedForAndLetsGoOfTheWindow) {
  options.frames = 5;
  eng::Renderer* during = nullptr;
  atFrame(1, [&] { during = director().renderer(); });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(director().frame(), 5);
  EXPECT_NE(during, nullptr);
  EXPECT_EQ(director().renderer(), nullptr);
}

class DrawCounter : public eng::Layer {
public:
  int draws = 0;
  void draw(eng::Renderer&, const eng::Affine&, float) override { ++draws; }
};

// The opening's hook runs once, with the renderer in place and before the first frame; however long what it
// makes takes, that frame then comes at once and is drawn.
TEST_F(WindowLoopTest, WhatTheOpeningMakesIsDrawnInTheFirstFrame) {
  options.frames = 1;
  int opened = 0;
  bool rendererThere = false;
  auto counter = eng::make<DrawCounter>();
  options.onOpen = [&] {
    ++opened;
    rendererThere = director().renderer() != nullptr && director().frame() == 0;
    runScene()->addChild(counter);
    SDL_Delay(60);  // several frames' time
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(rendererThere);
  EXPECT_EQ(director().frame(), 1);
  EXPECT_EQ(counter->draws, 1);
}

struct ScaleCase {
  float scale;
  int width, height;
};

class WindowScaleTest : public WindowLoopTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WindowScaleTest, TheWindowIsTheDesignSizeTimesTheScale) {
  options.scale = GetParam().scale;
  options.frames = 2;
  int w = 0, h = 0;
  atFrame(1, [&] { SDL_GetWindowSize(window(), &w, &h); });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(w, GetParam().width);
  EXPECT_EQ(h, GetParam().height);
}

// The dummy display is 1024 × 768: a scale taller than that opens at 0.67 (429 × 761), the usual 0.75 too. A
// scale that makes no sense gives the usual window rather than none.
INSTANTIATE_TEST_SUITE_P(Scales, WindowScaleTest,
                         ::testing::Values(ScaleCase{0.6f, 384, 682}, ScaleCase{0.5f, 320, 568},
                                           ScaleCase{1.0f, 429, 761}, ScaleCase{NAN, 429, 761},
                                           ScaleCase{-1.0f, 429, 761}, ScaleCase{0.0f, 429, 761}));

// Mouse and fingers in the window, recorded, then replayed headless: the same touches on the same frames.
TEST_F(WindowLoopTest, ARecordingOfTheWindowsTouchesReplaysThemOnTheSameFrames) {
  std::vector<long> frames;
  auto listener = eng::make<eng::TouchListener>();
  listener->onBegan = listener->onMoved =
      listener->onEnded = [&](const eng::TouchList&) { frames.push_back(director().frame()); };
  director().touches().addListener(listener, layer.get());
  std::string text;
  eng::InputRecorder recorder([&text](std::string_view line) { return text += line, true; });
  director().setInputObserver(&recorder);
  atFrame(1, [] {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 101, 203));
    push(finger(SDL_FINGERDOWN, 501, 0.3f, 0.7f));
  });
  atFrame(3, [] {
    push(mouseMotion(117, 190));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  });
  atFrame(5, [] {
    push(finger(SDL_FINGERUP, 501, 0.31f, 0.69f));
    push(mouseButton(SDL_MOUSEBUTTONUP, 119, 191));
  });
  ASSERT_EQ(run(), 0);
  director().setInputObserver(nullptr);
  recorder.finish();
  EXPECT_NE(text.find("background\nforeground\n"), std::string::npos) << text;
  const std::vector<Seen> played = seen;
  const std::vector<long> playedFrames = frames;
  const long start = director().frame();
  seen.clear();
  frames.clear();

  std::vector<eng::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(eng::parseScript(text, "recording", commands, error)) << error;
  eng::ScriptRunner script(director(), std::move(commands));
  EXPECT_EQ(eng::runHeadless(director(), &script, 0), 0);
  ASSERT_EQ(played.size(), 5u) << text;
  EXPECT_EQ(seen, played) << text;
  for (long& f : frames) f -= start;
  EXPECT_EQ(frames, playedFrames) << text;
}

class WindowScriptTest : public WindowLoopTest {
protected:
  int runScript(const std::string& text) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(eng::parseScript(text, "test.txt", commands, error)) << error;
    eng::ScriptRunner script(director(), std::move(commands));
    options.feed = &script;
    options.frames = 0;
    int status = eng::runWindowLoop(director(), options, error);
    options.feed = nullptr;
    return status;
  }
};

TEST_F(WindowScriptTest, TheScriptRunsBeforeEveryFrameAndEndsTheLoop) {
  EXPECT_EQ(runScript("frames 3\ndown 100 100\nframes 1\nquit\nframes 50\n"), 0);
  EXPECT_EQ(director().frame(), 4);
  EXPECT_EQ(seen, (std::vector<Seen>{{TouchPhase::Began, 0, {100, 100}}}));
}

TEST_F(WindowScriptTest, AScreenshotIsWhatTheWindowShows) {
  render_test::writeSolidPng((root() / "red.png").string(), 40, 40, render_test::kRed);
  eng::Ref<eng::Sprite> s = eng::Sprite::create("red.png");
  s->setAnchorPoint({0, 0});
  layer->addChild(s);
  std::string file = (root() / "window.png").string();
  ASSERT_EQ(runScript("frames 2\nscreenshot " + file + "\nquit\n"), 0);
  SDL_Surface* shot = render_test::loadPicture(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 320);  // the window's pixels: half the design size
  EXPECT_EQ(shot->h, 568);
  EXPECT_EQ(render_test::designPixel(shot, 5, 5), render_test::kRed);  // 40 design units: 20 pixels
  EXPECT_EQ(render_test::designPixel(shot, 25, 25), render_test::kBlack);
  SDL_FreeSurface(shot);
  EXPECT_FALSE(s->texture()->holdsPixels()) << "once uploaded, the window's renderer holds the picture alone";
}

// A picture larger than the design area on every side, in wide and tall windows, with both renderers: the
// bars stay black. It needs a real X display (OpenGL, a window that really changes size), so it runs when
// WindowUnderXvfb.TheBarsStayBlackWithBothRenderers starts this program under Xvfb, and is skipped otherwise.
struct BarsCase {
  const char* name;
  eng::RendererChoice renderer;
  int width, height;             // the window
  int left, top, right, bottom;  // the design area in it, in pixels
};

void PrintTo(const BarsCase& c, std::ostream* os) { *os << c.name; }

class WindowBarsTest : public WindowLoopTest, public ::testing::WithParamInterface<BarsCase> {
protected:
  void SetUp() override {
    if (!SDL_getenv("DISPLAY")) GTEST_SKIP() << "needs an X display; WindowUnderXvfb runs it under Xvfb";
    WindowLoopTest::SetUp();
    SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
  }
};

TEST_P(WindowBarsTest, NothingIsDrawnInTheBars) {
  const BarsCase& c = GetParam();
  render_test::writeSolidPng((root() / "red.png").string(), 800, 1300, render_test::kRed);
  eng::Ref<eng::Sprite> s = eng::Sprite::create("red.png");
  s->setPosition({320, 568});  // centred, 80 and 82 design units beyond each edge
  layer->addChild(s);
  options.renderer = c.renderer;
  options.frames = 10;
  std::string file = (root() / (std::string(c.name) + ".png")).string(), error;
  atFrame(1, [&] { SDL_SetWindowSize(window(), c.width, c.height); });
  atFrame(8, [&] { EXPECT_TRUE(eng::saveScreenshot(director(), file, error)) << error; });
  ASSERT_EQ(run(), 0);
  SDL_Surface* shot = render_test::loadPicture(file);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->w, c.width);
  ASSERT_EQ(shot->h, c.height);
  int drawnInBars = 0, blankInArea = 0;
  for (int y = 0; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x) {
      const bool inArea = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
      const render_test::Rgb seen = render_test::designPixel(shot, x, shot->h - 1 - y);  // y from the top
      const bool red = seen == render_test::kRed;
      if (!inArea && seen != render_test::kBlack) ++drawnInBars;
      if (inArea && !red) ++blankInArea;
    }
  EXPECT_EQ(drawnInBars, 0) << "pixels drawn in the bars";
  EXPECT_EQ(blankInArea, 0) << "pixels of the design area left undrawn";
  SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowBarsTest,
    ::testing::Values(BarsCase{"SoftwareWide", eng::RendererChoice::Software, 900, 568, 290, 0, 610, 568},
                      BarsCase{"SoftwareTall", eng::RendererChoice::Software, 320, 900, 0, 166, 320, 734},
                      BarsCase{"OpenGlWide", eng::RendererChoice::OpenGL, 900, 568, 290, 0, 610, 568},
                      BarsCase{"OpenGlTall", eng::RendererChoice::OpenGL, 320, 900, 0, 166, 320, 734}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowScriptTest, AFailedScreenshotEndsTheLoopWithTheScriptsStatus) {
  EXPECT_EQ(runScript("frames 1\nscreenshot " + (root() / "no/such/dir/x.png").string() + "\nframes 100\n"), 1);
  EXPECT_LE(director().frame(), 2);
}

}  // namespace

// A feed that counts the player's own presses and what the game had queued when it heard of each.
class CountingFeed : public eng::FrameFeed {
public:
  explicit CountingFeed(const std::vector<Seen>& seen) : seen_(seen) {}
  bool beforeFrame() override { return true; }
  void playerInput() override { touchesBefore.push_back(seen_.size()); }
  std::vector<size_t> touchesBefore;

private:
  const std::vector<Seen>& seen_;
};

TEST_F(WindowLoopTest, TheFeedHearsOfEveryPressOfThePlayerBeforeItIsQueued) {
  CountingFeed feed(seen);
  options.feed = &feed;
  atFrame(1, [] {
    push(mouseMotion(10, 10));                                                             // moving is no press
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // a finger's copy
    push(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));                        // a click's copy
    push(key(SDLK_a, 1));                                                                  // a held key repeating
  });
  atFrame(3, [] { push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)); });
  atFrame(5, [] { push(finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f)); });
  atFrame(7, [] { push(key(SDLK_a)); });
  ASSERT_EQ(run(), 0);
  options.feed = nullptr;
  EXPECT_EQ(feed.touchesBefore, (std::vector<size_t>{0, 1, 2})) << "the click, the finger, the key";
}
