#include "engine/run/screenshot.h"

#include <memory>

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/io/output_file.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/png_writer.h"

namespace eng {

namespace {
// Encoded whole first, then written beside the target and renamed over it: a reader never sees half a
// picture, and nothing but a regular file is ever replaced.
bool savePng(SDL_Surface* picture, const std::string& file, std::string& error) {
  std::string bytes, reason;
  OutputFile out;
  if (encodePng(picture, bytes, reason) && out.create(file, reason)) {
    out.write(bytes);  // a failure is kept for the commit to say
    if (out.commit(reason)) return true;
  }
  error = "cannot write the screenshot " + file + ": " + reason;
  return false;
}
}  // namespace

// In a window the frame is drawn with the window's own renderer and read back before it is shown, so the
// picture is what the window shows, at its pixel size. Without one it is drawn offscreen at 640 × 1136.
bool saveScreenshot(Director& director, const std::string& file, std::string& error) {
  if (file.empty()) {
    error = "the screenshot needs a file name";
    return false;
  }
  FrameRenderer* renderer = dynamic_cast<FrameRenderer*>(director.renderer());
  std::unique_ptr<OffscreenRenderer> offscreen;
  if (!renderer) {
    offscreen = OffscreenRenderer::create(error);
    if (!offscreen) return false;
    renderer = offscreen.get();
  }
  director.drawScene(*renderer);
  SDL_Surface* picture = renderer->capture(error);
  if (!picture) return false;
  bool saved = savePng(picture, file, error);
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace eng
