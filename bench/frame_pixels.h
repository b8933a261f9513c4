#pragma once
// What a frame writes, counted from the quads the engine sends for it, as a window of the given size shows
// them once what later opaque pictures hide is left out (as the renderers leave it out): the pixels copied
// (opaque pictures at full opacity, not turned), the pixels blended (every other quad, over its own area, not
// its bounding box) and the fill a frame needs first (the whole window, unless its opaque copies hide it). The floor
// program writes as many.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/director.h"
#include "engine/render/frame_queue.h"
#include "engine/render/renderer.h"

namespace bench {

class FramePixels : public eng::Renderer {
public:
  FramePixels(int width, int height)
      : width_(width),
        height_(height),
        scale_(std::min(width / eng::Director::kDesignWidth, height / eng::Director::kDesignHeight)) {}

  void beginFrame() override {
    first_ = true;
    queue_.clear();
  }
  void drawTexture(eng::Texture& texture, const eng::Rect& src, const eng::Affine& world, float opacity,
                   bool opaque) override {
    if (opacity > 0 && !src.empty()) queue_.add(texture, src, world, opacity, opaque);
  }
  void endFrame() override {
    queue_.flush([this](const eng::FrameQueue::Quad& q) { count(q); });
    if (first_) fill_ += width_ * height_;  // an empty frame is all fill
    ++frames_;
  }

  // Means a frame over the frames drawn so far.
  double fill() const { return mean(fill_); }
  double copied() const { return mean(copied_); }
  double blended() const { return mean(blended_); }
  double quads() const { return mean(quads_); }

private:
  struct Point {
    double x, y;
  };
  void count(const eng::FrameQueue::Quad& q) {
    const bool turned = q.world.b != 0 || q.world.c != 0;
    // A turned quad is drawn only in the rows it shows in; an upright one's picture rows were cut to them.
    const double area = shownArea(q.src, q.world, turned ? q.shown : design());
    const bool copy = q.opaque && q.opacity >= 1 && !turned;
    if (first_ && !queue_.hidesDesign()) fill_ += width_ * height_;
    first_ = false;
    (copy ? copied_ : blended_) += area;
    ++quads_;
  }
  double mean(double total) const { return frames_ ? total / static_cast<double>(frames_) : 0; }

  static eng::Rect design() { return {0, 0, eng::Director::kDesignWidth, eng::Director::kDesignHeight}; }

  // The quad in window pixels, cut to the window and to the rows of `rows` (one edge at a time), and its area.
  double shownArea(const eng::Rect& src, const eng::Affine& world, const eng::Rect& rows) const {
    std::vector<Point>& poly = polygon_;
    poly.clear();
    for (auto [x, y] : {Point{0, 0}, Point{src.width, 0}, Point{src.width, src.height}, Point{0, src.height}}) {
      const eng::Vec2 p = world.apply({static_cast<float>(x), static_cast<float>(y)});
      poly.push_back({p.x * scale_, (eng::Director::kDesignHeight - p.y) * scale_});
    }
    const double w = width_, h = height_;
    cut(
        poly, [](Point p) { return p.x; }, 0, false);
    cut(
        poly, [](Point p) { return p.x; }, w, true);
    const double top = (eng::Director::kDesignHeight - rows.maxY()) * scale_;
    const double bottom = (eng::Director::kDesignHeight - rows.y) * scale_;
    cut(
        poly, [](Point p) { return p.y; }, std::max(0.0, top), false);
    cut(
        poly, [](Point p) { return p.y; }, std::min(h, bottom), true);
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Point a = poly[i], b = poly[(i + 1) % poly.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
  }
  // Keeps the part of `poly` on the inner side of the line coordinate(p) == limit.
  template <class Coordinate>
  void cut(std::vector<Point>& poly, Coordinate coordinate, double limit, bool below) const {
    std::vector<Point>& kept = scratch_;
    kept.clear();
    auto inside = [&](Point p) { return below ? coordinate(p) <= limit : coordinate(p) >= limit; };
    for (size_t i = 0; i < poly.size(); ++i) {
      const Point a = poly[i], b = poly[(i + 1) % poly.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) {
        const double t = (limit - coordinate(a)) / (coordinate(b) - coordinate(a));
        kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
      }
    }
    poly.swap(kept);
  }

  int width_, height_;
  double scale_;
  bool first_ = true;
  double fill_ = 0, copied_ = 0, blended_ = 0, quads_ = 0;
  long frames_ = 0;
  mutable std::vector<Point> polygon_, scratch_;
  eng::FrameQueue queue_;
};

}  // namespace bench
