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

// The part of `r` within the design area's columns (`x`) or within the whole design area: only that part shows.
Rect withinColumns(const Rect& r) {
  const float x0 = std::max(r.x, 0.0f), x1 = std::min(r.maxX(), Director::kDesignWidth);
  return {x0, r.y, x1 - x0, r.height};
}
Rect withinDesign(const Rect& r) {
  const float y0 = std::max(r.y, 0.0f), y1 = std::min(r.maxY(), Director::kDesignHeight);
  const Rect columns = withinColumns(r);
  return {columns.x, y0, columns.width, y1 - y0};
}

// Cuts an upright quad to the rows `cover` leaves showing when it hides a whole band of its width from above or
// below; whole picture rows only, so that nothing that shows is lost.
void trim(FrameQueue::Quad& q, const Rect& box, const Rect& cover) {
  const Rect shown = withinColumns(box);
  if (cover.x > shown.x || cover.maxX() < shown.maxX()) return;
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
    q->shown = uncovered(withinDesign(box));
    if (q->shown.empty()) {
      q->src.height = 0;  // hidden: left out
      continue;
    }
    if (!upright(q->world)) continue;
    for (const Rect& c : covers_) trim(*q, box, c), box = bounds(*q);
    if (q->opaque && q->opacity >= 1 && !q->src.empty()) covers_.push_back(box);
  }
  hidesDesign_ = uncovered(design).empty();
}

// The covers across the box's whole width, stacked without a gap from its lower edge and from its upper one,
// leave the rows between showing (none when they meet; one cover alone hides the box when it holds it).
Rect FrameQueue::uncovered(const Rect& box) {
  if (box.empty()) return {};
  across_.clear();
  for (const Rect& c : covers_)
    if (c.x <= box.x && c.maxX() >= box.maxX() && c.y < box.maxY() && c.maxY() > box.y) across_.push_back(c);
  std::sort(across_.begin(), across_.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
  float from = box.y;
  for (const Rect& c : across_)
    if (c.y <= from) from = std::max(from, c.maxY());
  float to = box.maxY();
  for (auto c = across_.rbegin(); c != across_.rend(); ++c)
    if (c->maxY() >= to) to = std::min(to, c->y);
  return from < to ? Rect{box.x, from, box.width, to - from} : Rect{};
}

}  // namespace eng
