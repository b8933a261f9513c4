// The real program in a real X window (Xvfb): a scripted run ends with a screenshot of what the window
// shows, which proves the window draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "render_pixels.h"
#include "temp_folder.h"

namespace {

bool haveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The window runs reach no session bus: without one D-Bus forks to launch its own, and under AddressSanitizer
// a child forked while the game's loading threads allocate waits for the sanitizer's lock for ever.
#define NO_SESSION_BUS "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "

// True when some pixel differs from the first one.
bool hasContent(SDL_Surface* s) {
  const auto* first = static_cast<const Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] != *first) return true;
  }
  return false;
}

struct WindowCase {
  const char* renderer;  // --renderer
  const char* scale;     // --scale
  int width, height;     // of the screenshot
  const char* said;      // the start-up line naming the renderer
  bool loadsOpenGl;      // software drawing shows its frames without the GL driver (60 MB with Mesa)
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.renderer << " at " << c.scale; }

class WindowUnderXvfb : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowUnderXvfb, AScriptedRunScreenshotsWhatTheWindowShows) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): no X server to open a window on";
  const WindowCase& c = GetParam();
  TempFolder dir;
  std::string shot = dir.file("window.png");
  std::string script = dir.write("run.txt", "wait 2\nscreenshot " + shot + "\nquit\n");
  std::string log = dir.file("stderr.txt");
  // The GL driver is unloaded before a sanitizer build's leak check, so its own leaks can't be told from ours
  // by their stacks; the window loop's memory is checked in process by the other window tests.
  std::string command =
      NO_SESSION_BUS
      "LD_DEBUG=files ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1280x24' " SANDBAG_BINARY
      " --script " +
      script + " --assets " SANDBAG_ASSETS " --settings " + dir.file("settings.json") + " --mute --scale " + c.scale +
      " --renderer " + c.renderer + " 2>" + log;
  ASSERT_EQ(std::system(command.c_str()), 0) << TempFolder::read(log);

  std::string said = TempFolder::read(log);
  EXPECT_NE(said.find(c.said), std::string::npos) << "the renderer that runs is named: " << said;
  EXPECT_EQ(said.find("file=libGL.so") != std::string::npos, c.loadsOpenGl) << "libraries the program loaded";
  SDL_Surface* picture = render_test::loadPicture(shot);
  ASSERT_TRUE(picture) << "no PNG: " << said;
  EXPECT_EQ(picture->w, c.width);  // the window's own pixels
  EXPECT_EQ(picture->h, c.height);
  EXPECT_TRUE(hasContent(picture)) << "the window showed one flat colour";
  SDL_FreeSurface(picture);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowUnderXvfb,
                         ::testing::Values(WindowCase{"opengl", "1", 640, 1136, "renderer: opengl", true},
                                           WindowCase{"software", "1", 640, 1136, "renderer: software, pixman", false},
                                           WindowCase{"software", "0.5", 320, 568, "renderer: software, pixman",
                                                      false}));

// The window loop's bars test needs a real display: this test program runs it again under Xvfb.
TEST(WindowUnderXvfb, TheBarsStayBlackWithBothRenderers) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): no X server to open a window on";
  TempFolder dir;
  std::string log = dir.file("output.txt");
  std::string command = NO_SESSION_BUS "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1280x24' /proc/" +
                        std::to_string(getpid()) + "/exe --gtest_filter='Shapes/WindowBarsTest.*' >" + log + " 2>&1";
  const int status = std::system(command.c_str());
  std::string said = TempFolder::read(log);
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("[  PASSED  ] 4 tests"), std::string::npos) << said;
}

// A scale too large for the screen opens the largest window that fits, and says so once.
TEST(WindowUnderXvfb, AScaleTooLargeForTheScreenIsReducedToFit) {
  if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): no X server to open a window on";
  TempFolder dir;
  std::string shot = dir.file("window.png");
  std::string script = dir.write("run.txt", "wait 1\nscreenshot " + shot + "\nquit\n");
  std::string log = dir.file("stderr.txt");
  std::string command =
      NO_SESSION_BUS "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x800x24' " SANDBAG_BINARY " --script " +
      script + " --assets " SANDBAG_ASSETS " --settings " + dir.file("settings.json") +
      " --mute --renderer software --scale 1.5 2>" + log;
  ASSERT_EQ(std::system(command.c_str()), 0) << TempFolder::read(log);
  std::string said = TempFolder::read(log);
  EXPECT_NE(said.find("sandbag: a window at scale 1.5 would be taller than the screen; opening it at 0.7 instead\n"),
            std::string::npos)
      << said;
  SDL_Surface* picture = render_test::loadPicture(shot);
  ASSERT_TRUE(picture) << "no PNG: " << said;
  EXPECT_EQ(picture->w, 448);  // 640 x 1136 at 0.7: within the screen's 800 rows
  EXPECT_EQ(picture->h, 795);
  SDL_FreeSurface(picture);
}

}  // namespace
