#include "draw.h"

#include "palette.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  const double r = std::min(radius, std::min(w, h) / 2);
  constexpr double q = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -q, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
  cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
  cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void polygon(cairo_t* cr, const std::vector<Point>& points) {
  cairo_new_sub_path(cr);
  for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Point> points) { polygon(cr, std::vector<Point>(points)); }

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDegrees) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    const double angle = (turnDegrees - 90) * std::numbers::pi / 180 + i * std::numbers::pi / points;
    const double r = i % 2 == 0 ? outer : inner;
    corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  polygon(cr, corners);
}

void leaf(cairo_t* cr, double x, double y, double angle, double len, const Color& fill, double outline,
          const Color& vein, double veinWidth) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.25, len, 0);
  cairo_curve_to(cr, len * 0.8, len * 0.25, len * 0.3, len * 0.35, 0, 0);
  fillOutlined(cr, fill, palette::kInk, outline);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.9, 0);
  strokePath(cr, vein, veinWidth);
  cairo_restore(cr);
}

Gradient::Gradient(cairo_pattern_t* pattern, Stops stops) : pattern_(pattern) {
  for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(pattern_, offset, c.r, c.g, c.b, c.a);
}

Gradient Gradient::linear(double x0, double y0, double x1, double y1, Stops stops) {
  return Gradient(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

Gradient Gradient::radial(double cx, double cy, double r0, double r1, Stops stops) {
  return Gradient(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

Gradient::Gradient(Gradient&& other) noexcept : pattern_(other.pattern_) { other.pattern_ = nullptr; }

Gradient::~Gradient() {
  if (pattern_) cairo_pattern_destroy(pattern_);
}

namespace {

void strokeOutline(cairo_t* cr, const Color& outline, double width) {
  if (width > 0) {
    setColor(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

}  // namespace

void fillOutlined(cairo_t* cr, const Color& fill, const Color& outline, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  strokeOutline(cr, outline, width);
}

void fillOutlined(cairo_t* cr, const Gradient& fill, const Color& outline, double width) {
  cairo_set_source(cr, fill.pattern());
  cairo_fill_preserve(cr);
  strokeOutline(cr, outline, width);
}

void fillPath(cairo_t* cr, const Color& fill) {
  setColor(cr, fill);
  cairo_fill(cr);
}

void fillPath(cairo_t* cr, const Gradient& fill) {
  cairo_set_source(cr, fill.pattern());
  cairo_fill(cr);
}

void strokePath(cairo_t* cr, const Color& color, double width) {
  setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void strokeOutlined(cairo_t* cr, const Color& color, double width, const Color& outline, double outlineWidth) {
  setColor(cr, outline);
  cairo_set_line_width(cr, width + 2 * outlineWidth);
  cairo_stroke_preserve(cr);
  strokePath(cr, color, width);
}

namespace {

void selectFont(cairo_t* cr, const TextStyle& style) {
  cairo_select_font_face(cr, style.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
}

// Walks the text one UTF-8 character at a time so that letter spacing can be added.
template <typename Fn>
void forEachCharacter(std::string_view text, Fn fn) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    fn(std::string(text.substr(i, n)));
    i += n;
  }
}

double advance(cairo_t* cr, const std::string& piece) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, piece.c_str(), &e);
  return e.x_advance;
}

double measure(cairo_t* cr, std::string_view text, const TextStyle& style) {
  double width = 0;
  int count = 0;
  forEachCharacter(text, [&](const std::string& piece) {
    width += advance(cr, piece);
    ++count;
  });
  return width + style.spacing * std::max(0, count - 1);
}

}  // namespace

double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style);
  const double width = measure(cr, text, style);
  cairo_restore(cr);
  return width;
}

void textPath(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style);
  const double width = measure(cr, text, style);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double pen = style.align == Align::Left ? x : style.align == Align::Center ? x - width / 2 : x - width;
  // Capital letters sit about 0.73 em above the baseline in DejaVu Sans.
  const double baseline = cy + style.size * 0.73 / 2;
  forEachCharacter(text, [&](const std::string& piece) {
    cairo_move_to(cr, pen, baseline);
    cairo_text_path(cr, piece.c_str());
    pen += advance(cr, piece) + style.spacing;
  });
  cairo_restore(cr);
}

void drawText(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style) {
  if (style.outlineWidth > 0) {
    textPath(cr, text, x, cy, style);
    strokePath(cr, style.outline, style.outlineWidth);
  }
  textPath(cr, text, x, cy, style);
  fillPath(cr, style.fill);
}

}  // namespace assetgen
