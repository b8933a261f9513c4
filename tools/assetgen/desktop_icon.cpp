// The game's icon for desktop menus: the title's helmet resting on a pile of sandbags against its dusk sky,
// drawn afresh at each size so small icons stay sharp.
#include "desktop_icon.h"

#include "canvas.h"
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "title_art.h"

#include <algorithm>
#include <string>

namespace assetgen {

using namespace palette;
using namespace title;

namespace {

// Three bags below, two above, the helmet on top: a steep heap that stands out against the sky.
void pile(cairo_t* cr) {
  constexpr double kBagW = 172, kBagH = 96;
  for (int i = 0; i < 3; ++i) drawSandbag(cr, 256 + (i - 1) * 150, 432, kBagW, kBagH, i == 1 ? 0.03 : -0.04);
  for (int i = 0; i < 2; ++i) drawSandbag(cr, 256 + (i - 0.5) * 150, 356, kBagW, kBagH, i ? 0.05 : -0.05);
  drawHelmet(cr, 256, 300, 104);
}

}  // namespace

// Drawn on a 512 square; `size` says how many pixels that becomes.
Canvas gameIcon(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double scale = size / 512.0;
  cairo_scale(cr, scale, scale);
  // The outline keeps at least a pixel and a half wide, so the tile has an edge at 16 pixels.
  const double edge = std::max(14.0, 1.5 / scale);
  const double inset = edge / 2 + 8;
  const double tileSize = 512 - 2 * inset;
  auto tile = [&] { roundedRect(cr, inset, inset, tileSize, tileSize, 92); };

  cairo_save(cr);
  tile();
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 512, 512);
  fillPath(cr, Gradient::linear(0, 0, 0, 340, {{0, kDusk}, {0.45, kMagenta}, {0.8, kSunset}, {1, kGlow}}));
  ellipse(cr, 256, 250, 118, 118);
  fillPath(cr, Gradient::linear(0, 132, 0, 368, {{0, kSunTop}, {1, kSunBottom}}));
  if (size >= 128)
    for (int i = -1; i <= 1; ++i) drawStar(cr, 256 + i * 74, 74, i == 0 ? 34 : 26, kGold);

  // The pile is drawn aside, then laid on a dark copy of itself nudged every way: one heavy outline around
  // the whole silhouette, which is what still reads at 16 pixels.
  cairo_push_group(cr);
  pile(cr);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  const double contour = std::max(8.0, 1.0 / scale);
  setColor(cr, kInk);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      cairo_save(cr);
      cairo_translate(cr, dx * contour, dy * contour);
      cairo_mask(cr, shape);
      cairo_restore(cr);
    }
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  cairo_pattern_destroy(shape);
  cairo_restore(cr);

  tile();
  strokePath(cr, kInk, edge);
  return c;
}

void writeDesktopIcons(OutputTree& out) {
  for (int size : kDesktopIconSizes) {
    const std::string side = std::to_string(size);
    out.write(side + "x" + side + "/apps/sandbag.png", gameIcon(size).png());
  }
}

}  // namespace assetgen
