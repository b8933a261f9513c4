// The title backdrop: a battlefield at dusk seen over a sandbag wall.
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "random.h"
#include "title_art.h"

#include <cmath>
#include <vector>

namespace assetgen::title {

using namespace palette;

namespace {

constexpr Color kNight = Color::hex(0x141238);
constexpr Color kFarHill = Color::hex(0x6B3A5C);
constexpr Color kRuin = Color::hex(0x3D2347);
constexpr Color kSilhouette = Color::hex(0x22141F);
constexpr Color kRim = Color::hex(0xF3A456);

// Horizon of the sky picture, in its pixels from the top (design y 360).
constexpr double kHorizon = kScreenH - 360;

void cloud(cairo_t* cr, double x, double y, double w, double h, Color c) {
  roundedRect(cr, x, y, w, h, h / 2);
  roundedRect(cr, x + w * 0.2, y - h * 0.6, w * 0.45, h * 1.2, h * 0.6);
  fillPath(cr, c);
}

}  // namespace

Canvas sky() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
  fillPath(cr,
           Gradient::linear(0, 0, 0, kHorizon + 60,
                            {{0, kNight}, {0.4, kDusk}, {0.66, kMagenta}, {0.86, kSunset}, {0.97, kGlow}, {1, kGlow}}));
  // Stars fade out toward the glow.
  Random random(7);
  for (int i = 0; i < 90; ++i) {
    const double x = random.uniform(0, kScreenW), y = random.uniform(0, kHorizon * 0.55);
    const double r = random.uniform(0.6, 1.7);
    ellipse(cr, x, y, r, r);
    fillPath(cr, kWhite.withAlpha((1 - y / (kHorizon * 0.55)) * random.uniform(0.4, 0.95)));
  }
  // The low sun and its glow.
  const double sunX = 330, sunY = kHorizon - 115;
  cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
  fillPath(cr,
           Gradient::radial(sunX, sunY, 40, 380,
                            {{0, kGlow.withAlpha(0.75)}, {0.4, kSunset.withAlpha(0.3)}, {1, kSunset.withAlpha(0)}}));
  ellipse(cr, sunX, sunY, 62, 62);
  fillPath(cr, Gradient::linear(0, sunY - 62, 0, sunY + 62, {{0, kSunTop}, {1, kSunBottom}}));
  // Long dusk clouds across the sun.
  cloud(cr, 200, sunY - 10, 260, 14, kMagenta.withAlpha(0.75));
  cloud(cr, 290, sunY + 26, 200, 10, kMagenta.withAlpha(0.6));
  cloud(cr, 30, kHorizon - 190, 240, 18, kMagenta.withAlpha(0.45));
  cloud(cr, 420, kHorizon - 300, 180, 14, kMagenta.withAlpha(0.35));
  cloud(cr, 80, kHorizon - 110, 150, 10, kSunset.withAlpha(0.5));
  return c;
}

Canvas skyline() {
  constexpr int kH = 300;
  Canvas c(kSkylineW, kH);
  cairo_t* cr = c.cr();
  // Far hills.
  cairo_move_to(cr, 0, kH);
  for (int x = 0; x <= kSkylineW; x += 8)
    cairo_line_to(cr, x, 170 + 26 * std::sin(x * 0.011) + 14 * std::sin(x * 0.037 + 1));
  cairo_line_to(cr, kSkylineW, kH);
  cairo_close_path(cr);
  fillPath(cr, kFarHill);

  // Ruined blocks: x, width, height (from the bottom), broken top.
  struct Block {
    double x, w, h, notch;
  };
  const Block blocks[] = {{20, 50, 150, 18},  {66, 34, 110, 0},   {110, 70, 190, 30}, {176, 40, 130, 12},
                          {250, 26, 90, 0},   {290, 60, 160, 22}, {360, 44, 120, 0},  {470, 56, 175, 26},
                          {600, 64, 140, 16}, {660, 40, 100, 0}};
  for (const Block& b : blocks) {
    const double top = kH - b.h;
    polygon(cr, {{b.x, kH},
                 {b.x, top + b.notch},
                 {b.x + b.w * 0.3, top},
                 {b.x + b.w * 0.55, top + b.notch},
                 {b.x + b.w * 0.75, top + b.notch * 0.4},
                 {b.x + b.w, top + b.notch * 0.8},
                 {b.x + b.w, kH}});
    fillOutlined(cr, kRuin, kRuin.darker(0.3), 2);
    // A few lit windows.
    Random random(static_cast<std::uint32_t>(b.x * 13 + 5));
    for (double wy = top + b.notch + 14; wy < kH - 20; wy += 22)
      for (double wx = b.x + 8; wx < b.x + b.w - 10; wx += 14)
        if (random.uniform(0, 1) < 0.22) {
          cairo_rectangle(cr, wx, wy, 5, 7);
          fillPath(cr, Color::hex(0xFFB347, random.uniform(0.5, 0.9)));
        }
  }
  // A water tower and the radio mast that carries the blinking light.
  cairo_rectangle(cr, 410, kH - 170, 40, 36);
  fillOutlined(cr, kRuin, kRuin.darker(0.3), 2);
  for (double lx : {414.0, 446.0}) {
    cairo_move_to(cr, lx, kH - 134);
    cairo_line_to(cr, lx + (lx < 430 ? -6 : 6), kH);
  }
  strokePath(cr, kRuin, 4);
  const double mastX = kBeaconX, mastTop = kH - kBeaconY;
  polygon(cr, {{mastX - 16, kH - 120}, {mastX, mastTop}, {mastX + 16, kH - 120}});
  strokePath(cr, kRuin.darker(0.2), 3);
  for (double y = mastTop + 12; y < kH - 120; y += 12) {
    const double half = 16 * (y - mastTop) / (kH - 120 - mastTop);
    cairo_move_to(cr, mastX - half, y);
    cairo_line_to(cr, mastX + half, y + 8);
  }
  strokePath(cr, kRuin.darker(0.2), 1.5);
  return c;
}

Canvas battlefield() {
  constexpr int kW = kScreenW, kH = 420;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  // Ground up to a ragged ridge at about design height 350.
  auto ridge = [](double x) { return 70 + 8 * std::sin(x * 0.02) + 5 * std::sin(x * 0.071 + 2); };
  auto ridgeLine = [&]() {
    for (int x = 0; x < kW; x += 6) cairo_line_to(cr, x, ridge(x));
    cairo_line_to(cr, kW, ridge(kW));
  };
  cairo_move_to(cr, 0, kH);
  ridgeLine();
  cairo_line_to(cr, kW, kH);
  cairo_close_path(cr);
  fillPath(cr, Gradient::linear(0, 60, 0, kH,
                                {{0, Color::hex(0x6A3F3A)}, {0.35, Color::hex(0x4A2E2C)}, {1, Color::hex(0x24181A)}}));
  // Warm light along the ridge from the sun.
  ridgeLine();
  strokePath(cr, kRim.withAlpha(0.7), 3);

  // Craters.
  Random random(21);
  for (int i = 0; i < 7; ++i) {
    const double x = random.uniform(20, kW - 20), y = random.uniform(140, 330), r = random.uniform(18, 40);
    ellipse(cr, x, y, r, r * 0.32);
    fillPath(cr, Color::hex(0x1C1214, 0.8));
    ellipse(cr, x, y - r * 0.08, r * 1.1, r * 0.3);
    strokePath(cr, kRim.withAlpha(0.25), 2);
  }

  // A wrecked tank on the ridge, dark against the sky.
  cairo_save(cr);
  cairo_translate(cr, 110, ridge(110) + 4);
  cairo_rotate(cr, -0.06);
  roundedRect(cr, -70, -26, 140, 26, 10);
  fillOutlined(cr, kSilhouette, kSilhouette, 2);
  polygon(cr, {{-52, -26}, {-40, -44}, {36, -44}, {50, -26}});
  fillPath(cr, kSilhouette);
  roundedRect(cr, -24, -66, 52, 24, 8);
  fillPath(cr, kSilhouette);
  cairo_move_to(cr, 20, -56);
  cairo_line_to(cr, 92, -74);
  strokePath(cr, kSilhouette, 7);
  cairo_move_to(cr, -22, -66);
  cairo_line_to(cr, 26, -66);
  strokePath(cr, kRim.withAlpha(0.55), 2);
  cairo_restore(cr);

  // Tank traps and a barbed-wire fence across the middle ground.
  auto hedgehog = [&](double x, double y, double s) {
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + s, y - s * 1.6);
    cairo_move_to(cr, x + s, y);
    cairo_line_to(cr, x - s, y - s * 1.6);
    cairo_move_to(cr, x, y + s * 0.2);
    cairo_line_to(cr, x, y - s * 1.8);
    strokePath(cr, kSilhouette, s * 0.35);
  };
  hedgehog(300, 150, 16);
  hedgehog(360, 170, 12);
  hedgehog(520, 140, 18);
  hedgehog(40, 200, 14);
  for (double x = 0; x <= kW + 40; x += 64) {
    cairo_move_to(cr, x, 250);
    cairo_line_to(cr, x + 3, 214);
  }
  strokePath(cr, kSilhouette, 5);
  for (double row : {222.0, 236.0}) {
    cairo_move_to(cr, 0, row);
    for (double x = 0; x <= kW; x += 16) cairo_curve_to(cr, x + 5, row - 7, x + 11, row + 7, x + 16, row);
    strokePath(cr, kSilhouette, 1.8);
  }

  // Soldiers running along the ridge.
  auto runner = [&](double x, double y, double s, bool leanRight) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, leanRight ? s : -s, s);
    ellipse(cr, 2, -38, 5, 5);
    fillPath(cr, kSilhouette);
    polygon(cr, {{-4, -33}, {6, -33}, {8, -16}, {-2, -16}});
    fillPath(cr, kSilhouette);
    cairo_move_to(cr, 1, -18);
    cairo_line_to(cr, -8, -6);
    cairo_line_to(cr, -12, 0);
    cairo_move_to(cr, 4, -18);
    cairo_line_to(cr, 10, -8);
    cairo_line_to(cr, 16, -4);
    cairo_move_to(cr, 4, -30);
    cairo_line_to(cr, 14, -22);
    cairo_move_to(cr, 4, -27);
    cairo_line_to(cr, 22, -36);
    strokePath(cr, kSilhouette, 3.4);
    cairo_restore(cr);
  };
  runner(250, ridge(250) + 2, 1.0, true);
  runner(282, ridge(282) + 4, 0.9, true);
  runner(600, ridge(600) + 3, 0.95, false);
  return c;
}

Canvas sandbagWall() {
  constexpr int kW = 680, kH = 300;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  // Rows of bags, bottom row first; the wall rises toward both sides like a trench.
  constexpr double kBagW = 118, kBagH = 56;
  const int rows = 5;
  for (int row = 0; row < rows; ++row) {
    const double y = kH - 26 - row * 44;
    const double shift = row % 2 ? kBagW / 2 : 0;
    for (double x = -kBagW / 2 + shift; x < kW + kBagW; x += kBagW - 6) {
      // The middle stays low so the field shows; the sides climb.
      const double fromMiddle = std::abs(x - kW / 2.0) / (kW / 2.0);
      const int height = 2 + static_cast<int>(fromMiddle * 3.2);
      if (row >= height) continue;
      Random random(static_cast<std::uint32_t>(row * 97 + x * 3 + 11));
      drawSandbag(cr, x, y + random.uniform(-3, 3), kBagW + random.uniform(-8, 6), kBagH, random.uniform(-0.06, 0.06));
    }
  }
  drawHelmet(cr, 470, kH - 26 - 44 - 30, 30);  // resting on the wall
  return c;
}

Canvas smokePuff(int shade) {
  Canvas c(140, 140);
  cairo_t* cr = c.cr();
  const Color base = shade == 0 ? Color::hex(0x4B3846) : shade == 1 ? Color::hex(0x5E4452) : Color::hex(0x3A2C38);
  const double lobes[][3] = {{70, 78, 40}, {46, 88, 28}, {96, 86, 30}, {60, 56, 30}, {86, 60, 26}};
  for (const auto& l : lobes) ellipse(cr, l[0], l[1], l[2], l[2]);
  fillPath(cr, base.withAlpha(0.85));
  // Sunlit upper edge.
  ellipse(cr, 64, 50, 22, 14);
  ellipse(cr, 90, 54, 14, 9);
  fillPath(cr, kRim.withAlpha(0.25));
  return c;
}

Canvas beaconLight() {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 48, 48);
  fillPath(cr, Gradient::radial(24, 24, 2, 24,
                                {{0, Color::hex(0xFFD0C0)}, {0.25, kRed.withAlpha(0.9)}, {1, kRed.withAlpha(0)}}));
  return c;
}

Canvas searchBeam() {
  constexpr int kW = 120, kH = 700;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  polygon(cr, {{kW / 2.0 - 4, kH}, {0, 0}, {kW, 0}, {kW / 2.0 + 4, kH}});
  fillPath(cr, Gradient::linear(0, kH, 0, 0, {{0, Color::hex(0xFFF3C4, 0.35)}, {1, Color::hex(0xFFF3C4, 0)}}));
  return c;
}

}  // namespace assetgen::title
