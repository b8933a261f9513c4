// The marker the battle lays on the hero's line where an enemy shot will burst: the burst's footprint on the
// ground under a warning sign, bright enough to read over every battlefield in the smallest window.
#include "canvas.h"
#include "draw.h"
#include "palette.h"
#include "units.h"

namespace assetgen {

namespace {

using namespace palette;

// 100 wide at its footprint, a cannon burst's reach; the battle draws it smaller for a gun's.
Canvas shotWarningMarker() {
  constexpr int kW = 124, kH = 92;
  constexpr double kMid = kW / 2.0, kGroundY = 72;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  ellipse(cr, kMid, kGroundY, 52, 15);
  fillOutlined(cr, kRed.withAlpha(0.4), kInk, 7);
  ellipse(cr, kMid, kGroundY, 52, 15);
  strokePath(cr, kRedLight, 3.5);
  ellipse(cr, kMid, kGroundY, 24, 7);
  fillPath(cr, kRedLight.withAlpha(0.7));
  // The sign stands on the footprint's centre, pointing down at it.
  polygon(cr, {{kMid, 4}, {kMid + 27, 50}, {kMid - 27, 50}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutlined(cr, Gradient::linear(0, 4, 0, 50, {{0, kGoldLight}, {1, kGold}}), kInk, 5);
  drawText(cr, "!", kMid, 34, {.size = 30, .fill = kInk});
  polygon(cr, {{kMid - 7, 52}, {kMid + 7, 52}, {kMid, kGroundY - 4}});
  fillOutlined(cr, kRedLight, kInk, 2.5);
  return c;
}

}  // namespace

void writeWarningPictures(OutputTree& out) { out.write("pics/ui_game_shot_warning.png", shotWarningMarker().png()); }

}  // namespace assetgen
