#pragma once

#include "color.h"

#include <cairo.h>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// Drawing helpers for the flat, outlined look: paths, fills with a dark outline, gradients and text.
namespace assetgen {

struct Point {
  double x = 0, y = 0;
};

void setColor(cairo_t* cr, const Color& c);

// Paths (they add to the current path; the fill helpers below consume it).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, std::initializer_list<Point> points);
void polygon(cairo_t* cr, const std::vector<Point>& points);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDegrees = 0);

// A pointed leaf `len` long from (x, y) toward `angle`, filled and outlined in ink, its vein down the middle.
void leaf(cairo_t* cr, double x, double y, double angle, double len, const Color& fill, double outline,
          const Color& vein, double veinWidth);

// A gradient paint; owns its cairo pattern.
class Gradient {
public:
  using Stops = std::initializer_list<std::pair<double, Color>>;
  static Gradient linear(double x0, double y0, double x1, double y1, Stops stops);
  static Gradient radial(double cx, double cy, double r0, double r1, Stops stops);
  ~Gradient();
  Gradient(Gradient&& other) noexcept;
  Gradient(const Gradient&) = delete;
  Gradient& operator=(const Gradient&) = delete;
  Gradient& operator=(Gradient&&) = delete;
  cairo_pattern_t* pattern() const { return pattern_; }

private:
  explicit Gradient(cairo_pattern_t* pattern, Stops stops);
  cairo_pattern_t* pattern_;
};

// Fill the current path, then stroke it with the outline (skipped when width is 0); clears the path.
void fillOutlined(cairo_t* cr, const Color& fill, const Color& outline, double width);
void fillOutlined(cairo_t* cr, const Gradient& fill, const Color& outline, double width);
void fillPath(cairo_t* cr, const Color& fill);
void fillPath(cairo_t* cr, const Gradient& fill);
void strokePath(cairo_t* cr, const Color& color, double width);
// Strokes the current path twice: a wider dark line under the coloured one, so lines get outlines too.
void strokeOutlined(cairo_t* cr, const Color& color, double width, const Color& outline, double outlineWidth);

// Text in DejaVu Sans through cairo's toy font API.
enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 24;
  bool bold = true;
  Color fill = Color::hex(0xFFFFFF);
  Color outline = Color::hex(0x000000, 0);
  double outlineWidth = 0;
  Align align = Align::Center;
  double spacing = 0;      // extra pixels between letters
  bool condensed = false;  // the narrow cut, for captions in tight places
};

// Width in pixels of `text` set in `style`.
double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
// Draws `text` with its visual middle at height `cy`, aligned on `x` as the style says.
void drawText(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style);
// Adds the outline of `text` to the current path (same placement as drawText).
void textPath(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style);

}  // namespace assetgen
