// The pictures of the shots: bright rounds with dark outlines and fading trails, so a shot reads against
// every battlefield at phone size, and the bursts they make.
#include "draw.h"
#include "palette.h"
#include "shot_art.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen::shot {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kHot = Color::hex(0xFFF6C8);  // the white-hot middle of every round and burst

// A streak that narrows from `top` wide at one end to a point at the other, fading as it goes.
void streak(cairo_t* cr, double cx, double y0, double y1, double width, Color color, double alpha) {
  polygon(cr, {{cx - width / 2, y0}, {cx + width / 2, y0}, {cx + width * 0.1, y1}, {cx - width * 0.1, y1}});
  fillPath(cr, Gradient::linear(0, y0, 0, y1, {{0, color.withAlpha(alpha)}, {1, color.withAlpha(0)}}));
}

// A closed outline around (cx, cy) whose radius swells `bumps` times, like a cloud or a flame front.
void bumpy(cairo_t* cr, double cx, double cy, double r, int bumps, double depth, double turn) {
  std::vector<Point> points;
  for (int i = 0; i < 96; ++i) {
    const double a = i * 2 * kPi / 96;
    const double swell = 1 + depth * std::pow(std::abs(std::sin(bumps * (a + turn) / 2)), 0.6) - depth / 2;
    points.push_back({cx + r * swell * std::cos(a), cy + r * swell * std::sin(a)});
  }
  polygon(cr, points);
}

// A flame tongue with its root at (cx, y0) licking towards y1 (either direction), outlined.
void flame(cairo_t* cr, double cx, double y0, double y1, double width, Color outer, Color inner) {
  const double dir = y1 > y0 ? 1 : -1, len = std::abs(y1 - y0);
  auto tongue = [&](double w, double l) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w / 2, y0);
    cairo_curve_to(cr, cx - w / 2, y0 + dir * l * 0.45, cx - w * 0.15, y0 + dir * l * 0.7, cx, y0 + dir * l);
    cairo_curve_to(cr, cx + w * 0.15, y0 + dir * l * 0.7, cx + w / 2, y0 + dir * l * 0.45, cx + w / 2, y0);
    cairo_close_path(cr);
  };
  tongue(width, len);
  fillOutlined(cr, outer, kInk, 2.5);
  tongue(width * 0.55, len * 0.6);
  fillPath(cr, inner);
}

Canvas capsuleRound(int w, int h, Color top, Color body, Color bottom, Color outline) {
  Canvas c(w + 8, h + 8);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, w, h, w / 2.0);
  fillOutlined(cr, Gradient::linear(0, 4, 0, 4 + h, {{0, top}, {0.35, body}, {1, bottom}}), outline, 3);
  roundedRect(cr, 4 + w * 0.3, 8, w * 0.4, h * 0.55, w * 0.2);
  fillPath(cr, kHot.withAlpha(0.9));
  return c;
}

Canvas brassShell() {
  constexpr int kW = 26, kH = 48;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const double l = 6, r = kW - 6, nose = 4, shoulder = 20, base = kH - 5;
  cairo_move_to(cr, l, base);
  cairo_line_to(cr, l, shoulder);
  cairo_curve_to(cr, l, 11, kW / 2.0 - 3, nose, kW / 2.0, nose);
  cairo_curve_to(cr, kW / 2.0 + 3, nose, r, 11, r, shoulder);
  cairo_line_to(cr, r, base);
  cairo_close_path(cr);
  fillOutlined(cr,
               Gradient::linear(l, 0, r, 0,
                                {{0, Color::hex(0xA8742A)}, {0.35, Color::hex(0xFFE08A)}, {1, Color::hex(0xB9781B)}}),
               kInk, 3);
  cairo_rectangle(cr, l, shoulder + 6, r - l, 5);
  fillOutlined(cr, Color::hex(0xD9783A), kInk, 2);
  return c;
}

Canvas laserBolt() {
  constexpr int kW = 18, kH = 66;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 3, kW - 8, kH - 6, 5);
  fillOutlined(cr, Color::hex(0x5FE8FF), Color::hex(0x0E3550), 3);
  roundedRect(cr, kW / 2.0 - 2, 8, 4, kH - 20, 2);
  fillPath(cr, kWhite);
  return c;
}

Canvas rocket() {
  constexpr int kW = 28, kH = 52;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const double cx = kW / 2.0;
  // Fins first, so the body covers their roots.
  polygon(cr, {{cx - 6, kH - 20}, {cx - 12, kH - 6}, {cx - 6, kH - 9}});
  fillOutlined(cr, kRed, kInk, 2.5);
  polygon(cr, {{cx + 6, kH - 20}, {cx + 12, kH - 6}, {cx + 6, kH - 9}});
  fillOutlined(cr, kRed, kInk, 2.5);
  roundedRect(cr, cx - 6, 16, 12, kH - 22, 2);
  fillOutlined(cr, Gradient::linear(cx - 6, 0, cx + 6, 0, {{0, kSteelLight}, {0.4, kWhite}, {1, kSteel}}), kInk, 3);
  cairo_move_to(cr, cx - 6, 17);
  cairo_curve_to(cr, cx - 6, 9, cx - 2, 4, cx, 3);
  cairo_curve_to(cr, cx + 2, 4, cx + 6, 9, cx + 6, 17);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, 3, 0, 17, {{0, kRedLight}, {1, kRed}}), kInk, 3);
  return c;
}

Canvas plasmaOrb(int size, Color glow, Color outline) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0, r = size / 2.0 - 4;
  ellipse(cr, m, m, r, r);
  fillOutlined(cr, Gradient::radial(m, m, r * 0.15, r, {{0, kWhite}, {0.45, glow.lighter(0.4)}, {1, glow}}), outline,
               3);
  ellipse(cr, m - r * 0.3, m - r * 0.35, r * 0.22, r * 0.16);
  fillPath(cr, kWhite.withAlpha(0.85));
  return c;
}

}  // namespace

Canvas heroRound(int look) {
  switch (look) {
    case 1: return capsuleRound(14, 34, kHot, kGoldLight, kGold, kInk);
    case 2: return capsuleRound(17, 40, kHot, Color::hex(0xFFB347), kOrange, kInk);
    case 3: return brassShell();
    case 4: return laserBolt();
    case 5: return rocket();
    case 6: return plasmaOrb(36, Color::hex(0xB36BFF), Color::hex(0x2A1050));
  }
  throw std::out_of_range("no hero round " + std::to_string(look));
}

Canvas heroTrail(int look) {
  struct Streak {
    int w, h;
    Color color;
  };
  switch (look) {
    case 1:
    case 2:
    case 4:
    case 6: {
      const Streak s = look == 1   ? Streak{12, 90, kGold}
                       : look == 2 ? Streak{16, 96, kOrange}
                       : look == 4 ? Streak{10, 110, Color::hex(0x5FE8FF)}
                                   : Streak{28, 92, Color::hex(0xB36BFF)};
      Canvas c(s.w, s.h);
      streak(c.cr(), s.w / 2.0, 0, s.h, s.w, s.color, 0.95);
      streak(c.cr(), s.w / 2.0, 0, s.h * 0.7, s.w * 0.35, kWhite, 0.9);
      return c;
    }
    case 3: {
      Canvas c(30, 80);
      streak(c.cr(), 15, 10, 80, 18, kOrange, 0.7);
      flame(c.cr(), 15, 2, 46, 24, kOrange, Color::hex(0xFFE680));
      return c;
    }
    case 5: {
      constexpr int kW = 30, kH = 112;
      Canvas c(kW, kH);
      cairo_t* cr = c.cr();
      for (int i = 0; i < 4; ++i) {
        const double y = 40 + i * 18, r = 7 + i * 1.5;
        ellipse(cr, kW / 2.0 + (i % 2 ? 2 : -2), y, r, r);
        fillOutlined(cr, kSteelLight.withAlpha(0.75 - i * 0.16), kSteelDark.withAlpha(0.6 - i * 0.13), 2);
      }
      flame(cr, kW / 2.0, 2, 34, 16, kOrange, Color::hex(0xFFE680));
      return c;
    }
  }
  throw std::out_of_range("no hero trail " + std::to_string(look));
}

// A pale rim around the current path (kept for the fill after it), so a dark outline still stands out on
// a dark battlefield.
void rim(cairo_t* cr) {
  setColor(cr, kWhite.withAlpha(0.75));
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
}

Canvas enemyRound(EnemyLook look) {
  switch (look) {
    case EnemyLook::Gun: {
      // An egg of hot metal, its hottest side leading the way down.
      constexpr int kW = 36, kH = 44;
      Canvas c(kW, kH);
      cairo_t* cr = c.cr();
      ellipse(c.cr(), kW / 2.0, kH / 2.0, 11, 15);
      rim(cr);
      fillOutlined(cr, Gradient::linear(0, 4, 0, kH - 4, {{0, kRedDark}, {0.5, kRed}, {1, kRedLight}}), kInk, 3.5);
      ellipse(cr, kW / 2.0, kH / 2.0 + 5, 5.5, 7.5);
      fillPath(cr, kHot);
      return c;
    }
    case EnemyLook::Cannon: {
      constexpr int kS = 50;
      Canvas c(kS, kS);
      cairo_t* cr = c.cr();
      const double m = kS / 2.0;
      ellipse(cr, m, m, 18, 18);
      rim(cr);
      fillOutlined(
          cr, Gradient::radial(m, m + 5, 3, 19, {{0, kHot}, {0.35, Color::hex(0xFFC23A)}, {0.75, kOrange}, {1, kRed}}),
          kInk, 4);
      ellipse(cr, m - 6, m - 7, 5, 3.5);
      fillPath(cr, kWhite.withAlpha(0.8));
      return c;
    }
    case EnemyLook::BossGun: {
      constexpr int kW = 38, kH = 60;
      Canvas c(kW, kH);
      cairo_t* cr = c.cr();
      const double m = kW / 2.0;
      // A bolt pointing down: a rounded back and a sharp front.
      cairo_move_to(cr, m, kH - 6);
      cairo_curve_to(cr, m - 6, kH - 16, m - 12, kH - 28, m - 12, 18);
      cairo_curve_to(cr, m - 12, 6, m + 12, 6, m + 12, 18);
      cairo_curve_to(cr, m + 12, kH - 28, m + 6, kH - 16, m, kH - 6);
      cairo_close_path(cr);
      rim(cr);
      fillOutlined(
          cr,
          Gradient::linear(0, 6, 0, kH,
                           {{0, Color::hex(0xB0177A)}, {0.6, Color::hex(0xFF3FA8)}, {1, Color::hex(0xFF9AD5)}}),
          kInk, 3.5);
      ellipse(cr, m, 30, 5, 12);
      fillPath(cr, kHot);
      return c;
    }
    case EnemyLook::BossCannon: {
      constexpr int kS = 72;
      Canvas c(kS, kS);
      cairo_t* cr = c.cr();
      const double m = kS / 2.0;
      star(cr, m, m, 31, 22, 12);
      rim(cr);
      fillOutlined(cr, kOrange, kInk, 3);
      ellipse(cr, m, m, 22, 22);
      fillOutlined(
          cr, Gradient::radial(m, m + 6, 3, 23, {{0, kHot}, {0.35, Color::hex(0xFFC23A)}, {0.8, kRed}, {1, kRedDark}}),
          kInk, 4);
      ellipse(cr, m - 8, m - 9, 6, 4);
      fillPath(cr, kWhite.withAlpha(0.8));
      return c;
    }
  }
  throw std::out_of_range("no enemy round");
}

Canvas enemyTrail(EnemyLook look) {
  switch (look) {
    case EnemyLook::Gun: {
      Canvas c(18, 72);
      streak(c.cr(), 9, 72, 0, 16, kRedLight, 0.95);
      streak(c.cr(), 9, 72, 24, 6, kHot, 0.9);
      return c;
    }
    case EnemyLook::BossGun: {
      Canvas c(22, 124);
      streak(c.cr(), 11, 124, 0, 20, Color::hex(0xFF3FA8), 0.95);
      streak(c.cr(), 11, 124, 40, 7, kHot, 0.9);
      return c;
    }
    case EnemyLook::Cannon:
    case EnemyLook::BossCannon: {
      const bool boss = look == EnemyLook::BossCannon;
      const int w = boss ? 54 : 38, h = boss ? 136 : 86;
      Canvas c(w, h);
      cairo_t* cr = c.cr();
      // Smoke puffs thinning out upwards, then the fire streaming off the shell.
      for (int i = 0; i < 4; ++i) {
        const double y = h - w * 0.55 - i * h * 0.2, r = w * (0.26 - i * 0.03);
        ellipse(cr, w / 2.0 + (i % 2 ? 3 : -3), y, r, r);
        fillOutlined(cr, kSteel.withAlpha(0.7 - i * 0.15), kInk.withAlpha(0.45 - i * 0.1), 2);
      }
      flame(cr, w / 2.0, h, h - w * 1.2, w * 0.7, kOrange, Color::hex(0xFFE680));
      return c;
    }
  }
  throw std::out_of_range("no enemy trail");
}

Canvas warningRing(Color color, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0;
  ellipse(cr, m, m, m - 6, m - 6);
  strokeOutlined(cr, color, 4, kInk.withAlpha(0.6), 1.5);
  return c;
}

Canvas burstStar(Color outer, Color inner, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0, r = m - 3;
  star(cr, m, m, r, r * 0.5, 9, 10);
  fillOutlined(cr, outer, kInk, 3);
  star(cr, m, m, r * 0.62, r * 0.34, 7);
  fillPath(cr, inner);
  ellipse(cr, m, m, r * 0.2, r * 0.2);
  fillPath(cr, kHot);
  return c;
}

Canvas fireball(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0, r = m * 0.8;
  bumpy(cr, m, m, r, 9, 0.28, 0);
  fillOutlined(cr, kRed, kInk, 3.5);
  bumpy(cr, m, m + r * 0.05, r * 0.72, 7, 0.26, 0.4);
  fillPath(cr, kOrange);
  bumpy(cr, m, m + r * 0.1, r * 0.45, 6, 0.24, 0.9);
  fillPath(cr, Color::hex(0xFFD04A));
  ellipse(cr, m, m + r * 0.1, r * 0.2, r * 0.2);
  fillPath(cr, kHot);
  return c;
}

Canvas smokePuff(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0;
  bumpy(cr, m, m, m * 0.72, 6, 0.3, 0.2);
  fillOutlined(cr, Gradient::linear(0, 0, 0, size, {{0, kSteelLight}, {1, kSteel}}), kInkSoft, 2.5);
  return c;
}

Canvas shockRing(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0;
  ellipse(cr, m, m, m - 5, m - 5);
  strokeOutlined(cr, kWhite.withAlpha(0.9), 3.5, kInk.withAlpha(0.5), 1.2);
  return c;
}

Canvas spark(Color color) {
  constexpr int kW = 12, kH = 30;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  polygon(cr, {{kW / 2.0, 2}, {kW - 2.5, 9}, {kW / 2.0 + 1, kH - 2}, {kW / 2.0 - 1, kH - 2}, {2.5, 9}});
  fillOutlined(cr, Gradient::linear(0, 2, 0, kH, {{0, kHot}, {0.4, color}, {1, color.darker(0.2)}}), kInk, 1.8);
  return c;
}

Canvas hitSparkle(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0;
  star(cr, m, m, m * 0.62, m * 0.16, 4, 45);
  fillOutlined(cr, kGold, kInk, 2);
  star(cr, m, m, m - 3, m * 0.2, 4);
  fillOutlined(cr, kHot, kInk, 2.5);
  ellipse(cr, m, m, m * 0.18, m * 0.18);
  fillPath(cr, kWhite);
  return c;
}

}  // namespace assetgen::shot
