// The stamp a won mission's board shows over its best score when the win raised the record.
#include "canvas.h"
#include "draw.h"
#include "palette.h"
#include "units.h"

namespace assetgen {

namespace {

using namespace palette;

Canvas newBestStamp() {
    constexpr int kW = 156, kH = 50;
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 3, kW - 6, kH - 6, 12);
    fillOutlined(cr, Gradient::linear(0, 3, 0, kH - 3, {{0, kRedLight}, {1, kRedDark}}), kInk, 4);
    roundedRect(cr, 9, 9, kW - 18, kH - 18, 8);
    strokePath(cr, kGoldLight.withAlpha(0.8), 2);
    drawText(cr, "NEW BEST!", kW / 2.0, kH / 2.0, {.size = 24, .fill = kWhite, .outline = kInk, .outlineWidth = 4, .spacing = 1});
    return c;
}

} // namespace

void writeScorePictures(OutputTree& out) { out.write("pics/ui_game_new_best.png", newBestStamp().png()); }

} // namespace assetgen
