#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

// One picture being drawn: an ARGB cairo surface with its drawing context.
// Pixel coordinates, y down, as cairo has them.
class Canvas {
public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // Paints `picture` with its top-left corner at (x, y), replacing what was there.
  void place(const Canvas& picture, int x, int y);

  // The picture as PNG bytes; throws if cairo reports an error.
  std::vector<std::uint8_t> png() const;
  // The same without an alpha channel, for a picture that hides everything behind it.
  std::vector<std::uint8_t> opaquePng() const;
  // Every pixel fully opaque: the engine may copy the picture without blending.
  bool opaque() const;

private:
  void release();

  int width_ = 0;
  int height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace assetgen
