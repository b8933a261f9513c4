#pragma once
#include <vector>

#include "engine/core/geometry.h"

namespace eng {

class Texture;

// The picture quads of one frame, held until it ends so that what a later opaque picture hides is not drawn:
// a quad wholly under later opaque copies (stacked ones together, or one alone) or wholly beyond the design area
// is left out, and one a later copy hides across its whole shown width from above or below is cut to the rows
// that still show. What is left is drawn
// in the order it came. Its storage grows to the busiest frame's and is kept.
class FrameQueue {
public:
  struct Quad {
    Texture* texture;
    Rect src;
    Affine world;
    float opacity;
    bool opaque;
    // Once flushing: the part of the design area the quad shows in, rows that later copies hide left out (an
    // upright quad's `src` is cut to them as well, in whole rows; a turned one is drawn only there).
    Rect shown;
  };

  void clear() { quads_.clear(); }
  void add(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque) {
    quads_.push_back({&texture, src, world, opacity, opaque, {}});
  }
  // While flushing: the frame's opaque copies together hide the whole design area (bands across its width).
  bool hidesDesign() const { return hidesDesign_; }
  // Decides what shows and hands each quad left to `draw`, in order; the queue is empty after.
  template <class Draw>
  void flush(Draw draw) {
    cull();
    for (const Quad& q : quads_)
      if (!q.src.empty()) draw(q);
    quads_.clear();
  }

private:
  void cull();
  Rect uncovered(const Rect& box);

  std::vector<Quad> quads_;
  std::vector<Rect> covers_;  // the opaque copies met so far, walking back from the last quad
  std::vector<Rect> across_;  // those across the width of the box being tested
  bool hidesDesign_ = false;
};

}  // namespace eng
