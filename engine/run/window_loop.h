#pragma once
#include <exception>
#include <functional>
#include <string>

namespace eng {

class Director;
class FrameFeed;

// Which renderer draws the window: the best the machine has (OpenGL where it works on a graphics device, then
// pixman on the CPU), or one of them forced.
enum class RendererChoice { Best, Software, OpenGL };

struct WindowOptions {
  std::string title;    // the window's title
  float scale = 0.75f;  // window size = design size × scale
  bool fullscreen = false;
  RendererChoice renderer = RendererChoice::Best;
  long frames = 0;            // stop after this many frames (0: until the window closes or the feed ends)
  FrameFeed* feed = nullptr;  // optional: fed before every frame, as headless, and told of real input
  std::function<void()> onBackground, onForeground;
  // Once the window and its renderer are up, before the first frame: what that frame shows can be made here,
  // after what it needs has loaded beside the window's opening.
  std::function<void()> onOpen;
  // In a browser the loop can't block: runWindowLoop hands it to the browser and never returns, and the
  // status (or the exception that stopped the loop) comes here once the loop stops.
  std::function<void(int status, std::exception_ptr fault)> onEnd;
};

// Opens a resizable window showing the whole design area (letterboxed), turns the mouse into touch 0 and real
// fingers into their own touches, reports Escape and F11, and runs the frame loop at 60 frames a second.
// Returns the exit status.
int runWindowLoop(Director& director, const WindowOptions& options, std::string& error);

}  // namespace eng
