#pragma once
#include "engine/core/geometry.h"

namespace eng {

class Texture;

// What nodes draw with. Positions are design units, y up, origin bottom left.
class Renderer {
public:
  virtual ~Renderer() = default;
  virtual void beginFrame() = 0;
  // Draws the picture rectangle `src` (pixels, y from the picture's top) as the quad (0,0)-(src.w,src.h)
  // of local space mapped by `world`. `opaque`: every pixel of `src` is fully opaque, so at full opacity the
  // picture may be copied without blending.
  virtual void drawTexture(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque) = 0;
  virtual void endFrame() = 0;
  // The running scene was replaced: what was made only to draw the scenes before it faster may go (it is made
  // again when drawn).
  virtual void sceneChanged() {}
};

}  // namespace eng
