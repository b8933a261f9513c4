#include "engine/render/frame_queue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"

namespace eng {

namespace {

// Neither turned nor flipped: the quad is the rectangle `area` of the design.
bool upright(const Affine& w) { return w.b == 0 && w.c == 0 && w.a > 0 && w.d > 0; }

Rect bounds(const FrameQueue::Quad& q) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{q.src.width, 0}, Vec2{0, q.src.height}, Vec2{q.src.width, q.src.height}}) {
    const Vec2 p = q.world.apply(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool inside(const Rect& r, const Rect& cover) {
  return r.x >= cover.x && r.y >= cover.y && r.maxX() <= cover.maxX() && r.maxY() <= cover.maxY();
}

// Cuts an upright quad to the rows `cover` leaves showing when it hides a whole band of its width from above or
// below; whole picture rows only, so that nothing that shows is lost.
void trim(FrameQueue::Quad& q, const Rect& box, const Rect& cover) {
  if (cover.x > box.x || cover.maxX() < box.maxX()) return;
  const float d = q.world.d;
  if (cover.y <= box.y && cover.maxY() > box.y && cover.maxY() < box.maxY()) {
    // The lower rows are hidden: the quad starts higher up (local y is up, picture rows count down).
    const float rows = std::floor((cover.maxY() - box.y) / d);
    q.src.height -= rows;
    q.world.tx += q.world.c * rows;
    q.world.ty += d * rows;
  } else if (cover.y > box.y && cover.y < box.maxY() && cover.maxY() >= box.maxY()) {
    // The upper rows are hidden: the quad keeps its lower ones.
    const float rows = std::floor((box.maxY() - cover.y) / d);
    q.src.y += rows;
    q.src.height -= rows;
  }
}

}  // namespace

void FrameQueue::cull() {
  covers_.clear();
  const Rect design{0, 0, Director::kDesignWidth, Director::kDesignHeight};
  for (auto q = quads_.rbegin(); q != quads_.rend(); ++q) {
    Rect box = bounds(*q);
    const bool beyond = box.x >= design.maxX() || box.y >= design.maxY() || box.maxX() <= 0 || box.maxY() <= 0;
    if (beyond || std::any_of(covers_.begin(), covers_.end(), [&](const Rect& c) { return inside(box, c); })) {
      q->src.height = 0;  // hidden: left out
      continue;
    }
    if (!upright(q->world)) continue;
    for (const Rect& c : covers_) trim(*q, box, c), box = bounds(*q);
    if (q->opaque && q->opacity >= 1 && !q->src.empty()) covers_.push_back(box);
  }
  // Bands across the whole width, stacked from the bottom edge to the top one.
  std::sort(covers_.begin(), covers_.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
  float reached = 0;
  for (const Rect& c : covers_)
    if (c.x <= 0 && c.maxX() >= design.maxX() && c.y <= reached) reached = std::max(reached, c.maxY());
  hidesDesign_ = reached >= design.maxY();
}

}  // namespace eng
