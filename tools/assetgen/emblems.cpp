#include "emblems.h"

#include "draw.h"
#include "palette.h"

#include <numbers>

namespace assetgen {

using namespace palette;

void drawMedal(cairo_t* cr, double cx, double cy, double radius, Color metal, Color ribbon) {
    const double line = radius * 0.12;
    // Ribbon: two tails meeting behind the disc.
    polygon(cr, {{cx - radius * 0.9, cy - radius * 2.1}, {cx - radius * 0.15, cy - radius * 2.1}, {cx + radius * 0.35, cy},
                 {cx - radius * 0.35, cy}});
    fillOutlined(cr, ribbon, kInk, line);
    polygon(cr, {{cx + radius * 0.15, cy - radius * 2.1}, {cx + radius * 0.9, cy - radius * 2.1}, {cx + radius * 0.35, cy},
                 {cx - radius * 0.35, cy}});
    fillOutlined(cr, ribbon.darker(0.25), kInk, line);
    // Disc with a raised rim and a star.
    ellipse(cr, cx, cy, radius, radius);
    fillOutlined(cr, Gradient::linear(cx, cy - radius, cx, cy + radius, {{0, metal.lighter(0.45)}, {1, metal.darker(0.3)}}),
                 kInk, line);
    ellipse(cr, cx, cy, radius * 0.74, radius * 0.74);
    fillOutlined(cr, Gradient::linear(cx, cy + radius, cx, cy - radius, {{0, metal.lighter(0.3)}, {1, metal.darker(0.15)}}),
                 metal.darker(0.45), line * 0.6);
    star(cr, cx, cy + radius * 0.04, radius * 0.52, radius * 0.22, 5);
    fillOutlined(cr, metal.lighter(0.6), metal.darker(0.5), line * 0.6);
}

void drawStar(cairo_t* cr, double cx, double cy, double radius, Color fill) {
    star(cr, cx, cy, radius, radius * 0.45, 5);
    fillOutlined(cr, Gradient::linear(cx, cy - radius, cx, cy + radius, {{0, fill.lighter(0.5)}, {1, fill.darker(0.15)}}),
                 kInk, radius * 0.16);
}

void drawPadlock(cairo_t* cr, double cx, double cy, double size) {
    const double w = size * 0.8, body = size * 0.58, line = size * 0.09;
    const double top = cy - size / 2;
    // Shackle.
    cairo_move_to(cr, cx - w * 0.3, top + size * 0.45);
    cairo_arc(cr, cx, top + size * 0.3, w * 0.3, std::numbers::pi, 0);
    cairo_line_to(cr, cx + w * 0.3, top + size * 0.45);
    strokeOutlined(cr, kSteelLight, line, kInk, line * 0.7);
    // Body with a keyhole.
    roundedRect(cr, cx - w / 2, cy + size / 2 - body, w, body, size * 0.08);
    fillOutlined(cr, Gradient::linear(0, cy, 0, cy + size / 2, {{0, kGold}, {1, kGoldDark}}), kInk, line);
    ellipse(cr, cx, cy + size / 2 - body * 0.6, size * 0.07, size * 0.07);
    fillPath(cr, kInk);
    polygon(cr, {{cx - size * 0.04, cy + size / 2 - body * 0.6}, {cx + size * 0.04, cy + size / 2 - body * 0.6},
                 {cx + size * 0.06, cy + size / 2 - body * 0.25}, {cx - size * 0.06, cy + size / 2 - body * 0.25}});
    fillPath(cr, kInk);
}

} // namespace assetgen
