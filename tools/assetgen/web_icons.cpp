// The browser build's home-screen icons: the title's dusk over the sandbag wall, cut square, at the sizes
// phones ask for. Made on request only (--only web_icons): the game itself never loads them.
#include "title_art.h"
#include "units.h"

#include <string>

namespace assetgen {

namespace {

// The title backdrop at rest, as the title shows it (y down here; the armature places from the bottom).
Canvas titleBackdrop() {
    using namespace title;
    Canvas scene(kScreenW, kScreenH);
    const Canvas sky = title::sky(), far = skyline(), field = battlefield(), wall = sandbagWall();
    scene.place(sky, 0, 0);
    cairo_t* cr = scene.cr();
    auto over = [cr](const Canvas& picture, double x, double y) {
        cairo_set_source_surface(cr, picture.surface(), x, y);
        cairo_paint(cr);
    };
    over(far, kScreenW / 2.0 - far.width() / 2.0, kScreenH - 300.0 - far.height());
    over(field, 0, kScreenH - field.height());
    over(wall, kScreenW / 2.0 - wall.width() / 2.0, kScreenH - 10.0 - wall.height());
    return scene;
}

} // namespace

void writeWebIcons(OutputTree& out) {
    const Canvas scene = titleBackdrop();
    // The sun on the skyline, the field and the helmet on the wall.
    constexpr double kCropX = 20, kCropY = 536, kCrop = 600;
    for (int size : {192, 512}) {
        Canvas icon(size, size);
        cairo_t* cr = icon.cr();
        cairo_scale(cr, size / kCrop, size / kCrop);
        cairo_set_source_surface(cr, scene.surface(), -kCropX, -kCropY);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
        cairo_paint(cr);
        out.write("icon-" + std::to_string(size) + ".png", icon.opaquePng());
    }
}

} // namespace assetgen
