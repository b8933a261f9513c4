#include "canvas.h"

#include "png_file.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

namespace {

void check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string(what) + ": " + cairo_status_to_string(status));
}

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("picture size must be positive, got " + std::to_string(width) + " x " +
                                std::to_string(height));
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  check(cairo_surface_status(surface_), "creating a picture");
  cr_ = cairo_create(surface_);
  check(cairo_status(cr_), "creating a drawing context");
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() { release(); }

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this != &other) {
    release();
    width_ = other.width_;
    height_ = other.height_;
    surface_ = std::exchange(other.surface_, nullptr);
    cr_ = std::exchange(other.cr_, nullptr);
  }
  return *this;
}

void Canvas::release() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
}

void Canvas::place(const Canvas& picture, int x, int y) {
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr_, picture.surface(), x, y);
  cairo_rectangle(cr_, x, y, picture.width(), picture.height());
  cairo_fill(cr_);
  cairo_restore(cr_);
}

std::vector<std::uint8_t> Canvas::png() const {
  check(cairo_status(cr_), "drawing a picture");
  return encodePng(surface_);
}

bool Canvas::opaque() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

std::vector<std::uint8_t> Canvas::opaquePng() const {
  check(cairo_status(cr_), "drawing a picture");
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> rgb(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_), cairo_surface_destroy);
  cairo_t* cr = cairo_create(rgb.get());
  cairo_set_source_surface(cr, surface_, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  check(cairo_surface_status(rgb.get()), "flattening a picture");
  return encodePng(rgb.get());
}

}  // namespace assetgen
