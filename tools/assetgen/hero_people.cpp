// The three heroes on foot, seen from behind: the soldier, the gunner and the iron suit.
#include "hero_rig.h"
#include "palette.h"

#include <numbers>

namespace assetgen::hero {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Pivot kHip{0.5, 1};  // legs hang from the hip
constexpr Color kGunMetal = Color::hex(0x3A3C42);

Canvas leg(int w, int h, Color cloth, Color boot) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  block(cr, w * 0.16, 2, w * 0.68, h * 0.8, 6, cloth.lighter(0.1), cloth.darker(0.2));
  block(cr, 2, h * 0.72, w - 4, h * 0.26, 5, boot.lighter(0.15), boot.darker(0.3));
  return c;
}

// A torso from behind: narrow at the waist, broad at the shoulders.
void torso(cairo_t* cr, double w, double h, Color cloth) {
  polygon(cr, {{w * 0.2, h - 4}, {w * 0.8, h - 4}, {w - 3, h * 0.32}, {w * 0.84, 6}, {w * 0.16, 6}, {3, h * 0.32}});
  fillOutlined(cr, Gradient::linear(0, 0, 0, h, {{0, cloth.lighter(0.15)}, {1, cloth.darker(0.2)}}), kInk, kLine);
}

void belt(cairo_t* cr, double w, double h) {
  block(cr, w * 0.18, h - 15, w * 0.64, 10, 3, Color::hex(0x6A4A2A), Color::hex(0x3E2A18));
}

// An arm raised over the shoulder holding a short gun; the muzzle is at the top centre.
Canvas armWithGun(Color sleeve, Color hand, Color gun) {
  constexpr int kW = 28, kH = 60;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  block(cr, 8, 32, 12, 26, 5, sleeve.lighter(0.1), sleeve.darker(0.2));
  block(cr, 9, 8, 10, 24, 2, gun.lighter(0.35), gun);
  block(cr, 11.5, 0, 5, 12, 1.5, gun.lighter(0.2), gun);
  block(cr, 17, 16, 6, 12, 1.5, gun.lighter(0.2), gun.darker(0.3));
  ellipse(cr, 14, 31, 6.5, 6);
  shade(cr, hand);
  return c;
}

constexpr double kArmMuzzle = 54;  // top of armWithGun above its pivot

}  // namespace

Look soldier() {
  const Color jacket = Color::hex(0x6B7A3A), trousers = Color::hex(0x55602C), boots = Color::hex(0x3A2A1E);
  Look look{.legs = Legs::Walk, .hipY = 54, .crouchDrop = 40, .parts = {}};
  for (int side : {-1, 1})
    look.parts.push_back(
        part(side < 0 ? "leg_l" : "leg_r", "root", Role::Leg, side, leg(26, 56, trousers, boots), kHip, side * 12, 54));

  Canvas body(70, 64);
  {
    cairo_t* cr = body.cr();
    torso(cr, 70, 64, jacket);
    // Pack straps run over the shoulders.
    cairo_move_to(cr, 20, 16);
    cairo_line_to(cr, 13, 7);
    cairo_move_to(cr, 50, 16);
    cairo_line_to(cr, 57, 7);
    strokePath(cr, Color::hex(0x3E2A18), 4);
    belt(cr, 70, 64);
    block(cr, 17, 14, 36, 36, 8, kKhaki.lighter(0.15), kKhaki.darker(0.25));
    block(cr, 17, 14, 36, 14, 6, kKhaki.darker(0.1), kKhaki.darker(0.3));
    block(cr, 14, 3, 42, 12, 6, kOliveLight, kOliveDark);
  }
  look.parts.push_back(part("body", "root", Role::Body, 0, std::move(body), {0.5, 0.06}, 0, 52));

  Canvas head(44, 44);
  {
    cairo_t* cr = head.cr();
    block(cr, 15, 27, 14, 15, 4, kSkin, kSkin.darker(0.2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 22, 27, 19, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillOutlined(cr, Gradient::linear(0, 8, 0, 27, {{0, kOliveLight}, {1, kOlive}}), kInk, kLine);
    for (double x : {14.0, 22.0, 30.0}) {
      cairo_move_to(cr, x, 11 + (x == 22 ? -2 : 1));
      cairo_line_to(cr, x, 26);
    }
    strokePath(cr, kOliveDark, 1.5);
    ellipse(cr, 22, 28, 21, 4.5);
    shade(cr, kOliveDark);
  }
  look.parts.push_back(part("head", "body", Role::Head, 0, std::move(head), {0.5, 0.12}, 0, 56));

  for (int side : {-1, 1}) {
    Part arm = part(side < 0 ? "gun_l" : "gun_r", "body", Role::Gun, side, armWithGun(jacket, kSkin, kGunMetal),
                    {0.5, 0.1}, side * 27, 46);
    arm.muzzles = {{0, kArmMuzzle}};
    look.parts.push_back(std::move(arm));
  }
  return look;
}

Look gunner() {
  const Color vest = Color::hex(0x3F5A3A), trousers = Color::hex(0x4A5A34), boots = Color::hex(0x2E2218);
  Look look{.legs = Legs::Walk, .hipY = 52, .crouchDrop = 38, .parts = {}};
  for (int side : {-1, 1})
    look.parts.push_back(
        part(side < 0 ? "leg_l" : "leg_r", "root", Role::Leg, side, leg(32, 54, trousers, boots), kHip, side * 16, 52));

  Canvas body(88, 66);
  {
    cairo_t* cr = body.cr();
    torso(cr, 88, 66, vest);
    // A bandolier of rounds across the back.
    polygon(cr, {{10, 14}, {22, 8}, {80, 54}, {68, 60}});
    shade(cr, Color::hex(0x8A5A2A));
    for (int i = 0; i < 7; ++i) {
      const double t = (i + 0.5) / 7;
      ellipse(cr, 16 + t * 58, 11 + t * 46, 3, 3);
      fillPath(cr, kGold);
    }
    belt(cr, 88, 66);
  }
  look.parts.push_back(part("body", "root", Role::Body, 0, std::move(body), {0.5, 0.06}, 0, 50));

  Canvas head(46, 42);
  {
    cairo_t* cr = head.cr();
    block(cr, 16, 28, 14, 13, 4, kSkin, kSkin.darker(0.2));
    ellipse(cr, 23, 22, 16, 17);
    shade(cr, Color::hex(0x3A2618));
    // A red bandana, its knot and tails at the back.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 23, 22, 16, kPi * 1.05, kPi * 1.95);
    cairo_close_path(cr);
    shade(cr, kRed);
    polygon(cr, {{21, 18}, {14, 34}, {20, 33}, {24, 20}});
    polygon(cr, {{25, 18}, {32, 34}, {27, 33}, {23, 20}});
    shade(cr, kRedDark);
  }
  look.parts.push_back(part("head", "body", Role::Head, 0, std::move(head), {0.5, 0.12}, 0, 58));

  // Twin heavy machine gun held in both hands.
  Canvas gun(72, 84);
  {
    cairo_t* cr = gun.cr();
    block(cr, 4, 58, 14, 25, 5, vest.lighter(0.1), vest.darker(0.2));
    block(cr, 54, 58, 14, 25, 5, vest.lighter(0.1), vest.darker(0.2));
    block(cr, 16, 30, 40, 30, 5, kSteelLight, kSteel);
    block(cr, 48, 42, 20, 18, 3, kOliveLight, kOliveDark);
    block(cr, 22, 8, 28, 24, 4, kSteelDark.lighter(0.2), kSteelDark);
    for (double x : {29.0, 43.0}) block(cr, x - 3.5, 0, 7, 14, 1.5, kGunMetal.lighter(0.3), kGunMetal);
    for (double y : {14.0, 20.0, 26.0}) {
      cairo_move_to(cr, 25, y);
      cairo_line_to(cr, 47, y);
    }
    strokePath(cr, kInk, 1.5);
    ellipse(cr, 12, 58, 7, 6);
    ellipse(cr, 60, 58, 7, 6);
    shade(cr, kSkin);
  }
  // Carried high on the right so the head stays in view; the head is drawn over its stock.
  Part heavy = part("gun", "body", Role::Gun, 0, std::move(gun), {0.5, 0.1}, 20, 26);
  heavy.muzzles = {{-7, 75.6}, {7, 75.6}};
  look.parts.insert(look.parts.end() - 1, std::move(heavy));
  return look;
}

Look ironSuit() {
  const Color red = Color::hex(0xC8302A), gold = Color::hex(0xE8B84A), glow = Color::hex(0x8FF3FF);
  Look look{.legs = Legs::Walk, .hipY = 54, .crouchDrop = 40, .parts = {}};
  for (int side : {-1, 1}) {
    Canvas leg(24, 56);
    cairo_t* cr = leg.cr();
    block(cr, 4, 2, 16, 40, 6, red.lighter(0.15), red.darker(0.25));
    ellipse(cr, 12, 20, 6, 5);
    shade(cr, gold);
    block(cr, 2, 38, 20, 17, 5, red.darker(0.2), red.darker(0.5));
    look.parts.push_back(
        part(side < 0 ? "leg_l" : "leg_r", "root", Role::Leg, side, std::move(leg), kHip, side * 12, 54));
  }

  Canvas body(70, 64);
  {
    cairo_t* cr = body.cr();
    torso(cr, 70, 64, red);
    polygon(cr, {{22, 12}, {48, 12}, {54, 34}, {35, 56}, {16, 34}});
    fillOutlined(cr, Gradient::linear(0, 12, 0, 56, {{0, gold.lighter(0.3)}, {1, gold.darker(0.25)}}), kInk, kLine);
    // Jet ports glowing between the shoulder blades.
    for (double x : {27.0, 43.0}) {
      ellipse(cr, x, 40, 6.5, 6.5);
      shade(cr, kInkSoft);
      ellipse(cr, x, 40, 3.5, 3.5);
      fillPath(cr, glow);
    }
    for (double x : {8.0, 62.0}) {
      ellipse(cr, x, 16, 9, 8);
      shade(cr, gold);
    }
  }
  look.parts.push_back(part("body", "root", Role::Body, 0, std::move(body), {0.5, 0.06}, 0, 52));

  Canvas head(40, 42);
  {
    cairo_t* cr = head.cr();
    block(cr, 13, 28, 14, 13, 3, kSteelLight, kSteel);
    roundedRect(cr, 4, 4, 32, 30, 14);
    fillOutlined(cr, Gradient::linear(0, 4, 0, 34, {{0, red.lighter(0.25)}, {1, red.darker(0.2)}}), kInk, kLine);
    block(cr, 17, 5, 6, 28, 3, gold.lighter(0.3), gold);
  }
  look.parts.push_back(part("head", "body", Role::Head, 0, std::move(head), {0.5, 0.12}, 0, 56));

  for (int side : {-1, 1}) {
    Canvas arm(26, 60);
    cairo_t* cr = arm.cr();
    block(cr, 7, 28, 12, 30, 5, red.lighter(0.1), red.darker(0.25));
    block(cr, 5, 8, 16, 22, 5, gold.lighter(0.3), gold.darker(0.2));
    ellipse(cr, 13, 6, 7, 5);
    shade(cr, glow);
    ellipse(cr, 13, 6, 3.5, 2.5);
    fillPath(cr, kWhite);
    Part gun = part(side < 0 ? "gun_l" : "gun_r", "body", Role::Gun, side, std::move(arm), {0.5, 0.1}, side * 28, 46);
    gun.muzzles = {{0, 48}};
    look.parts.push_back(std::move(gun));
  }
  return look;
}

}  // namespace assetgen::hero
