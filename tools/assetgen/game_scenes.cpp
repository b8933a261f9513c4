// The help pages' small pictures: the hero at its sandbags, the enemy, the hostage, the warnings.
#include "game_scenes.h"

#include "draw.h"
#include "emblems.h"
#include "game_art.h"
#include "hero_rig.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace assetgen::game::scenes {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kEnemyCloth = Color::hex(0x5A6478), kEnemyHelmet = Color::hex(0x3A4250);

// A framed view of the field: the caller draws between open and close, clipped to the frame.
void openView(cairo_t* cr, double x, double y, double w, double h, double horizon = 0.62) {
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 14);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h);
  fillPath(cr, Gradient::linear(0, y, 0, y + h * horizon, {{0, Color::hex(0x8FB6D8)}, {1, Color::hex(0xF2D7A0)}}));
  cairo_rectangle(cr, x, y + h * horizon, w, h * (1 - horizon));
  fillPath(cr, Gradient::linear(0, y + h * horizon, 0, y + h, {{0, Color::hex(0xB8925A)}, {1, Color::hex(0x7E6038)}}));
}

void closeView(cairo_t* cr, double x, double y, double w, double h) {
  cairo_restore(cr);
  roundedRect(cr, x, y, w, h, 14);
  strokePath(cr, kInk, 4);
}

// The hero (the soldier) at its sandbags, feet at (cx, ground).
void heroAtCover(cairo_t* cr, double cx, double ground, double scale, double crouch) {
  const Canvas pile = hero::coverPile();
  paintPicture(cr, pile, cx - pile.width() / 2.0 * scale, ground - pile.height() * scale, scale);
  hero::paintLook(cr, hero::soldier(), cx, ground, scale, crouch);
}

// Flashes on the soldier's two guns, which stand 27 to each side and 152 above its feet.
void gunFlashes(cairo_t* cr, double cx, double ground, double scale) {
  const Canvas flash = hero::muzzleFlash(0);
  for (double side : {-1.0, 1.0}) {
    const double mx = cx + side * 27 * scale, my = ground - 150 * scale, s = scale * 0.9;
    paintPicture(cr, flash, mx - flash.width() / 2.0 * s, my - flash.height() * 0.85 * s, s);
  }
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Color color, double width) {
  const double a = std::atan2(y1 - y0, x1 - x0), head = width * 2.2;
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1 - std::cos(a) * head * 0.8, y1 - std::sin(a) * head * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  strokeOutlined(cr, color, width, kInk, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  polygon(cr, {{x1, y1},
               {x1 - std::cos(a - 0.6) * head, y1 - std::sin(a - 0.6) * head},
               {x1 - std::cos(a + 0.6) * head, y1 - std::sin(a + 0.6) * head}});
  fillOutlined(cr, color, kInk, 2.5);
}

// A sight ring with ticks reaching in, leaving its middle clear.
void crosshair(cairo_t* cr, double cx, double cy, double r, Color color) {
  ellipse(cr, cx, cy, r, r);
  strokeOutlined(cr, color, 4, kInk, 1.5);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72);
    cairo_line_to(cr, cx + std::cos(a) * r * 1.25, cy + std::sin(a) * r * 1.25);
  }
  strokeOutlined(cr, color, 4, kInk, 1.5);
}

// A red ring with a bar across: hold your fire.
void holdFire(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r);
  strokeOutlined(cr, kRed, r * 0.2, kInk, 2.5);
  cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
  cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
  strokeOutlined(cr, kRed, r * 0.2, kInk, 2.5);
}

void wall(cairo_t* cr, double x, double top, double w, double h) {
  roundedRect(cr, x, top, w, h, 6);
  fillOutlined(cr, Gradient::linear(0, top, 0, top + h, {{0, Color::hex(0x9A8E80)}, {1, Color::hex(0x6E6458)}}), kInk,
               3);
  for (double bx = x + w / 4; bx < x + w - 4; bx += w / 4) {
    cairo_move_to(cr, bx, top + 2);
    cairo_line_to(cr, bx, top + h - 2);
  }
  cairo_move_to(cr, x + 2, top + h / 2);
  cairo_line_to(cr, x + w - 2, top + h / 2);
  strokePath(cr, kInk.withAlpha(0.4), 2);
}

// An enemy rifleman facing the hero, from the waist (cx, waist) up; `size` is his height from waist to helmet.
// Walking in the open he shows his legs below the waist.
void enemy(cairo_t* cr, double cx, double waist, double size, bool handsUp, bool legs = false) {
  const double s = size / 100;
  cairo_save(cr);
  cairo_translate(cr, cx, waist);
  cairo_scale(cr, s, s);
  if (legs) {
    for (double side : {-1.0, 1.0}) {
      roundedRect(cr, side * 14 - 10, -4, 20, 44, 5);
      fillOutlined(cr, kEnemyCloth.darker(0.25), kInk, 3);
      roundedRect(cr, side * 14 - 12, 32, 24, 12, 4);
      fillOutlined(cr, Color::hex(0x2E2620), kInk, 3);
    }
  }
  if (handsUp) {
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, side * 22, -52);
      cairo_line_to(cr, side * 36, -96);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      strokeOutlined(cr, kEnemyCloth, 14, kInk, 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      ellipse(cr, side * 37, -100, 8, 8);
      fillOutlined(cr, kSkin, kInk, 3);
    }
    // A white rag on a stick in the right hand.
    cairo_move_to(cr, 37, -100);
    cairo_line_to(cr, 40, -140);
    strokePath(cr, Color::hex(0x7A5230), 4);
    polygon(cr, {{40, -140}, {70, -134}, {64, -122}, {72, -112}, {40, -116}});
    fillOutlined(cr, kWhite, kInk, 2.5);
  }
  polygon(cr, {{-30, 0}, {30, 0}, {26, -52}, {-26, -52}});
  fillOutlined(cr, Gradient::linear(0, -52, 0, 0, {{0, kEnemyCloth.lighter(0.15)}, {1, kEnemyCloth.darker(0.2)}}), kInk,
               3.5);
  ellipse(cr, 0, -66, 16, 17);
  fillOutlined(cr, kSkin, kInk, 3.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -72, 20, kPi, 2 * kPi);
  cairo_close_path(cr);
  fillOutlined(cr, kEnemyHelmet, kInk, 3.5);
  cairo_rectangle(cr, -20, -76, 40, 5);
  fillPath(cr, kRed);
  for (double side : {-1.0, 1.0}) {
    ellipse(cr, side * 6, -64, 2.2, 2.6);
    fillPath(cr, kInk);
  }
  if (!handsUp) {
    // The rifle levelled at the viewer: a stock across the chest and the dark muzzle.
    roundedRect(cr, -28, -36, 52, 12, 4);
    fillOutlined(cr, Color::hex(0x5A3E26), kInk, 3);
    ellipse(cr, 8, -30, 9, 9);
    fillOutlined(cr, Color::hex(0x2A2C30), kInk, 3);
    ellipse(cr, 8, -30, 4, 4);
    fillPath(cr, kInk);
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, side * 18, -28, 7, 7);
      fillOutlined(cr, kSkin, kInk, 2.5);
    }
  }
  cairo_restore(cr);
}

// A shot on its way: a glowing ball with a short trail towards (x, y).
void incomingShot(cairo_t* cr, double x, double y, double r, double fromX, double fromY) {
  const double a = std::atan2(y - fromY, x - fromX), nx = -std::sin(a) * r, ny = std::cos(a) * r;
  polygon(cr, {{fromX, fromY}, {x + nx, y + ny}, {x - nx, y - ny}});
  fillPath(cr, Gradient::linear(fromX, fromY, x, y, {{0, kOrange.withAlpha(0)}, {1, kOrange.withAlpha(0.8)}}));
  ellipse(cr, x, y, r * 1.8, r * 1.8);
  fillPath(cr, Gradient::radial(x, y, 0, r * 1.8, {{0, kGoldLight.withAlpha(0.9)}, {1, kOrange.withAlpha(0)}}));
  ellipse(cr, x, y, r, r);
  fillOutlined(cr, kWhite, kOrange, 2);
}

}  // namespace

void touchToShoot(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h);
  const double cx = x + w * 0.42, ground = y + h - 10, s = h / 235;
  heroAtCover(cr, cx, ground, s, 0);
  gunFlashes(cr, cx, ground, s);
  drawTouchRings(cr, x + w * 0.8, y + h * 0.58, 32);
  drawFinger(cr, x + w * 0.8, y + h * 0.58, 64);
  closeView(cr, x, y, w, h);
}

void dragToAim(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h);
  const double cx = x + w * 0.5, ground = y + h - 10, s = h / 235;
  heroAtCover(cr, cx, ground, s, 0);
  const double ay = y + 26;
  arrow(cr, cx - 8, ay, x + 16, ay, kGoldLight, 7);
  arrow(cr, cx + 8, ay, x + w - 16, ay, kGoldLight, 7);
  drawTouchRings(cr, x + w * 0.8, y + h * 0.52, 28);
  drawFinger(cr, x + w * 0.8, y + h * 0.52, 58);
  closeView(cr, x, y, w, h);
}

void liftToCover(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h);
  const double cx = x + w * 0.42, ground = y + h - 10, s = h / 235;
  heroAtCover(cr, cx, ground, s, 1);
  incomingShot(cr, cx - 62 * s, ground - 96 * s, 6, cx - 100 * s, y + 30);
  drawFinger(cr, x + w * 0.82, y + h * 0.46, 60);
  arrow(cr, x + w * 0.62, y + h * 0.5, x + w * 0.62, y + 14, kGoldLight, 8);
  closeView(cr, x, y, w, h);
}

void enemyPopsUp(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h, 0.5);
  const double cx = x + w / 2, wallTop = y + h * 0.66;
  enemy(cr, cx, wallTop + 8, h * 0.5, false);
  wall(cr, x + w * 0.12, wallTop, w * 0.76, h * 0.22);
  crosshair(cr, cx, wallTop - h * 0.3, h * 0.22, kRed);
  closeView(cr, x, y, w, h);
}

void shotWarning(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h, 0.5);
  // A shot falling towards the sandbags, and the sign the battle lays where it will land.
  const double gx = x + w * 0.5, gy = y + h * 0.8;
  incomingShot(cr, gx + 8, y + h * 0.28, 10, x + w * 0.78, y + 4);
  ellipse(cr, gx, gy, 46, 12);
  fillOutlined(cr, kRed.withAlpha(0.4), kInk, 6);
  ellipse(cr, gx, gy, 46, 12);
  strokePath(cr, kRedLight, 3);
  polygon(cr, {{gx, gy - 62}, {gx + 24, gy - 20}, {gx - 24, gy - 20}});
  fillOutlined(cr, kGold, kInk, 4);
  drawText(cr, "!", gx, gy - 33, {.size = 26, .fill = kInk});
  closeView(cr, x, y, w, h);
}

void fromTheSides(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h, 0.55);
  // A tank far off, and troops coming in at both edges.
  const double tx = x + w / 2, ty = y + h * 0.52;
  roundedRect(cr, tx - 34, ty - 16, 68, 18, 6);
  fillOutlined(cr, Color::hex(0x4A5060), kInk, 3);
  roundedRect(cr, tx - 16, ty - 30, 32, 16, 6);
  fillOutlined(cr, Color::hex(0x5A6270), kInk, 3);
  cairo_move_to(cr, tx + 14, ty - 24);
  cairo_line_to(cr, tx + 44, ty - 30);
  strokePath(cr, kInk, 4);
  for (double side : {-1.0, 1.0}) {
    const double ex = x + w / 2 + side * w * 0.33, size = h * 0.36;
    enemy(cr, ex, y + h - 6 - size * 0.44, size, false, true);
    arrow(cr, ex + side * 6, y + h * 0.2, ex - side * w * 0.2, y + h * 0.2, kGoldLight, 6);
  }
  closeView(cr, x, y, w, h);
}

void winOrLose(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 14);
  fillOutlined(cr, Gradient::linear(0, y, 0, y + h, {{0, kOlive}, {1, kOliveDark}}), kInk, 4);
  // The enemies-left counter and the health bar, as the top bar shows them.
  const double cy = y + h * 0.3;
  const TextStyle digits{.size = 28, .fill = kGoldLight, .outline = kInk, .outlineWidth = 6, .align = Align::Left};
  ellipse(cr, x + 30, cy, 17, 17);
  fillOutlined(cr, kRedDark, kInk, 3);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 30, cy + 4, 11, kPi, 0);
  cairo_close_path(cr);
  fillOutlined(cr, kOlive, kInk, 2.5);
  drawText(cr, "50", x + 54, cy, digits);
  arrow(cr, x + 102, cy, x + w - 46, cy, kWhite, 5);
  drawText(cr, "0", x + w - 36, cy, digits);
  const double by = y + h * 0.7, bw = w - 40;
  roundedRect(cr, x + 20, by - 13, bw, 26, 13);
  fillOutlined(cr, kInk.withAlpha(0.7), kInk, 3);
  roundedRect(cr, x + 24, by - 9, bw * 0.6, 18, 9);
  fillPath(cr, Gradient::linear(0, by - 9, 0, by + 9, {{0, Color::hex(0xA6DC5E)}, {1, Color::hex(0x3E8A22)}}));
}

void hostage(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h, 0.5);
  const double cx = x + w * 0.5, s = h / 160;
  cairo_save(cr);
  cairo_translate(cr, cx, y + h);
  cairo_scale(cr, s, s);
  // A civilian in a white shirt holding the sign up with both hands.
  polygon(cr, {{-26, 0}, {26, 0}, {24, -62}, {-24, -62}});
  fillOutlined(cr, Gradient::linear(0, -62, 0, 0, {{0, kWhite}, {1, Color::hex(0xC8C4BA)}}), kInk, 3);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 20, -58);
    cairo_line_to(cr, side * 34, -104);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeOutlined(cr, kWhite, 12, kInk, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  ellipse(cr, 0, -78, 15, 16);
  fillOutlined(cr, kSkin, kInk, 3);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -82, 15, kPi * 1.05, kPi * 1.95);
  cairo_close_path(cr);
  fillOutlined(cr, Color::hex(0x6A4226), kInk, 2.5);
  cairo_restore(cr);
  // The two faces of the placard he holds up, as the battle shows them, with what a shot at each scores.
  const double py = y + h * 0.3;
  for (bool canBeShot : {false, true}) {
    const double px = x + w * (canBeShot ? 0.78 : 0.22);
    roundedRect(cr, px - 30, py - 26, 60, 52, 6);
    fillOutlined(cr, kWhite, kInk, 3);
    if (canBeShot) {
      const Color green = Color::hex(0x2FA84A);
      for (double r : {18.0, 10.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        strokePath(cr, green, 4.5);
      }
    } else {
      holdFire(cr, px, py, 17);
    }
    drawText(cr, canBeShot ? "+10" : "-10", px, py + 46,
             {.size = 24, .fill = canBeShot ? Color::hex(0x7CE08A) : kRedLight, .outline = kInk, .outlineWidth = 5});
  }
  closeView(cr, x, y, w, h);
}

void surrender(cairo_t* cr, double x, double y, double w, double h) {
  openView(cr, x, y, w, h, 0.5);
  enemy(cr, x + w * 0.42, y + h + 4, h * 0.62, true);
  holdFire(cr, x + w - 28, y + h - 28, 19);
  closeView(cr, x, y, w, h);
}

void miss(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 14);
  fillOutlined(cr, Gradient::linear(0, y, 0, y + h, {{0, Color::hex(0x4A3A2A)}, {1, Color::hex(0x2A2018)}}), kInk, 4);
  const Canvas burst = hero::hitBurst();
  const double s = h / 130;
  paintPicture(cr, burst, x + w * 0.32 - burst.width() * s / 2, y + h / 2 - burst.height() * s / 2, s);
  cairo_save(cr);
  cairo_translate(cr, x + w * 0.66, y + h / 2);
  cairo_rotate(cr, -0.2);
  roundedRect(cr, -38, -17, 76, 34, 6);
  strokePath(cr, kRedLight, 4);
  drawText(cr, "MISS", 0, 0, {.size = 22, .fill = kRedLight, .spacing = 1});
  cairo_restore(cr);
}

}  // namespace assetgen::game::scenes
