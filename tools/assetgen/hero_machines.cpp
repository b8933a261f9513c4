// The three machine heroes, seen from behind: the tank, the flying saucer and the walker.
#include "hero_rig.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace assetgen::hero {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kHull = Color::hex(0x6E7A3A);
constexpr Color kMech = Color::hex(0x8C9270);

}  // namespace

Look tank() {
  Look look{.legs = Legs::Track, .hipY = 14, .crouchDrop = 10, .parts = {}};
  for (int side : {-1, 1}) {
    Part tread = part(side < 0 ? "track_l" : "track_r", "root", Role::Leg, side, trackPicture(38, 66, 3, 9, 0),
                      {0.5, 0}, side * 46, 0);
    tread.pictures.push_back(trackPicture(38, 66, 3, 9, 1));
    look.parts.push_back(std::move(tread));
  }

  Canvas hull(116, 62);
  {
    cairo_t* cr = hull.cr();
    polygon(cr, {{12, 6}, {104, 6}, {113, 22}, {104, 59}, {12, 59}, {3, 22}});
    fillOutlined(cr, Gradient::linear(0, 6, 0, 59, {{0, kHull.lighter(0.2)}, {1, kHull.darker(0.3)}}), kInk, kLine);
    cairo_move_to(cr, 3, 22);
    cairo_line_to(cr, 113, 22);
    strokePath(cr, kInk, 2.5);
    // Engine grille, exhausts and tail lights.
    block(cr, 38, 28, 40, 22, 3, kHull.darker(0.35), kHull.darker(0.55));
    for (double x = 44; x < 76; x += 7) {
      cairo_move_to(cr, x, 31);
      cairo_line_to(cr, x, 47);
    }
    strokePath(cr, kInk, 2);
    for (double x : {20.0, 96.0}) {
      ellipse(cr, x, 38, 7, 7);
      shade(cr, kSteelDark);
      ellipse(cr, x, 38, 3, 3);
      fillPath(cr, kInk);
    }
    for (double x : {9.0, 99.0}) block(cr, x, 48, 8, 7, 2, kRedLight, kRed);
  }
  look.parts.push_back(part("body", "root", Role::Body, 0, std::move(hull), {0.5, 0}, 0, 14));

  // Three barrels fanning out ahead of the turret, which hides their roots.
  Canvas barrels(90, 80);
  {
    cairo_t* cr = barrels.cr();
    const double tops[] = {21, 45, 69}, roots[] = {33, 45, 57};
    for (int i = 0; i < 3; ++i) {
      const double topY = i == 1 ? 4 : 7;
      cairo_move_to(cr, roots[i], 78);
      cairo_line_to(cr, tops[i], topY + 8);
      strokeOutlined(cr, kHull.darker(0.2), 8, kInk, kLine / 2);
      block(cr, tops[i] - 6, topY, 12, 11, 3, kSteelLight, kSteelDark);
    }
  }
  Part cannons = part("gun", "body", Role::Gun, 0, std::move(barrels), {0.5, 0.04}, 0, 62);
  cannons.muzzles = {{-24, 73}, {0, 76}, {24, 73}};
  look.parts.push_back(std::move(cannons));

  Canvas turret(84, 48);
  {
    cairo_t* cr = turret.cr();
    cairo_move_to(cr, 4, 44);
    cairo_curve_to(cr, 4, 6, 80, 6, 80, 44);
    cairo_close_path(cr);
    fillOutlined(cr, Gradient::linear(0, 8, 0, 44, {{0, kHull.lighter(0.3)}, {1, kHull.darker(0.15)}}), kInk, kLine);
    ellipse(cr, 56, 22, 10, 7);
    shade(cr, kHull.darker(0.3));
    star(cr, 28, 28, 9, 4, 5);
    fillPath(cr, kWhite.withAlpha(0.9));
  }
  look.parts.push_back(part("head", "body", Role::Head, 0, std::move(turret), {0.5, 0}, 0, 48));
  return look;
}

Look saucer() {
  const Color shell = Color::hex(0xB8B4D8), glow = Color::hex(0x7CF2E8);
  Look look{.legs = Legs::Hover, .hipY = 46, .crouchDrop = 22, .parts = {}};
  for (int side : {-1, 1}) {
    Canvas jet(24, 44);
    cairo_t* cr = jet.cr();
    cairo_move_to(cr, 3, 2);
    cairo_curve_to(cr, 3, 22, 10, 34, 12, 42);
    cairo_curve_to(cr, 14, 34, 21, 22, 21, 2);
    cairo_close_path(cr);
    fillOutlined(cr, Gradient::linear(0, 0, 0, 44, {{0, kWhite}, {0.4, glow}, {1, glow.withAlpha(0)}}),
                 glow.darker(0.4), 1.5);
    look.parts.push_back(
        part(side < 0 ? "jet_l" : "jet_r", "root", Role::Leg, side, std::move(jet), {0.5, 1}, side * 34, 48));
  }

  Canvas disc(150, 54);
  {
    cairo_t* cr = disc.cr();
    ellipse(cr, 75, 36, 42, 12);
    shade(cr, shell.darker(0.45));
    ellipse(cr, 75, 27, 72, 20);
    fillOutlined(cr, Gradient::linear(0, 7, 0, 47, {{0, shell.lighter(0.4)}, {0.5, shell}, {1, shell.darker(0.35)}}),
                 kInk, kLine);
    ellipse(cr, 75, 29, 60, 11);
    strokePath(cr, shell.darker(0.3), 2);
    for (int i = 0; i < 7; ++i) {
      const double a = kPi * (0.1 + 0.8 * i / 6.0);
      ellipse(cr, 75 - 62 * std::cos(a), 30 + 9 * std::sin(a), 4, 3);
      shade(cr, kGoldLight);
    }
  }
  look.parts.push_back(part("body", "root", Role::Body, 0, std::move(disc), {0.5, 0.35}, 0, 46));

  for (int side : {-1, 1}) {
    Canvas pod(30, 84);
    cairo_t* cr = pod.cr();
    for (double x : {9.0, 21.0}) block(cr, x - 3.5, 2, 7, 50, 2, kSteelLight, kSteelDark);
    block(cr, 3, 46, 24, 32, 8, Color::hex(0x8A78B8), Color::hex(0x4E3F7A));
    ellipse(cr, 15, 60, 5, 5);
    fillPath(cr, glow);
    Part gun = part(side < 0 ? "gun_l" : "gun_r", "body", Role::Gun, side, std::move(pod), {0.5, 0.08}, side * 52, 26);
    gun.muzzles = {{-6, 75}, {6, 75}};
    look.parts.push_back(std::move(gun));
  }

  Canvas dome(70, 52);
  {
    cairo_t* cr = dome.cr();
    // The pilot, from behind, under a glass dome.
    ellipse(cr, 35, 30, 14, 14);
    shade(cr, Color::hex(0x7CCB4A));
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 35 + side * 6, 18);
      cairo_line_to(cr, 35 + side * 12, 6);
      strokePath(cr, kInk, 2.5);
      ellipse(cr, 35 + side * 12, 6, 3.5, 3.5);
      shade(cr, kRedLight);
    }
    cairo_move_to(cr, 5, 46);
    cairo_curve_to(cr, 5, 2, 65, 2, 65, 46);
    cairo_close_path(cr);
    fillOutlined(cr, glow.withAlpha(0.35), kInk, kLine);
    cairo_move_to(cr, 16, 28);
    cairo_curve_to(cr, 18, 16, 26, 11, 34, 10);
    strokePath(cr, kWhite.withAlpha(0.8), 3);
    block(cr, 2, 42, 66, 8, 4, kSteelLight, kSteel);
  }
  look.parts.push_back(part("head", "body", Role::Head, 0, std::move(dome), {0.5, 0.1}, 0, 22));
  return look;
}

Look walker() {
  Look look{.legs = Legs::Walk, .hipY = 60, .crouchDrop = 30, .parts = {}};
  for (int side : {-1, 1}) {
    Canvas leg(34, 62);
    cairo_t* cr = leg.cr();
    block(cr, 6, 2, 22, 26, 5, kMech.lighter(0.2), kMech.darker(0.2));
    block(cr, 9, 30, 16, 22, 4, kMech, kMech.darker(0.35));
    ellipse(cr, 17, 29, 7, 7);
    shade(cr, kSteelDark);
    block(cr, 1, 49, 32, 12, 4, kSteelDark.lighter(0.2), kSteelDark.darker(0.3));
    for (double x = 6; x < 30; x += 8) {
      polygon(cr, {{x, 59}, {x + 4, 51}, {x + 7, 51}, {x + 3, 59}});
      fillPath(cr, kGold);
    }
    look.parts.push_back(
        part(side < 0 ? "leg_l" : "leg_r", "root", Role::Leg, side, std::move(leg), {0.5, 1}, side * 26, 60));
  }

  Canvas chassis(104, 64);
  {
    cairo_t* cr = chassis.cr();
    polygon(cr, {{14, 4}, {90, 4}, {101, 18}, {94, 60}, {10, 60}, {3, 18}});
    fillOutlined(cr, Gradient::linear(0, 4, 0, 60, {{0, kMech.lighter(0.25)}, {1, kMech.darker(0.3)}}), kInk, kLine);
    block(cr, 30, 16, 44, 26, 4, kSteelDark.lighter(0.1), kSteelDark.darker(0.2));
    for (double y = 21; y < 40; y += 6) {
      cairo_move_to(cr, 35, y);
      cairo_line_to(cr, 69, y);
    }
    strokePath(cr, kInk, 2);
    cairo_save(cr);
    cairo_rectangle(cr, 12, 47, 80, 9);
    cairo_clip_preserve(cr);
    fillPath(cr, kGold);
    for (double x = 8; x < 96; x += 12) polygon(cr, {{x, 56}, {x + 6, 47}, {x + 11, 47}, {x + 5, 56}});
    fillPath(cr, kInk);
    cairo_restore(cr);
    cairo_rectangle(cr, 12, 47, 80, 9);
    strokePath(cr, kInk, 2);
  }
  look.parts.push_back(part("body", "root", Role::Body, 0, std::move(chassis), {0.5, 0.06}, 0, 56));

  Canvas cannon(24, 60);
  {
    cairo_t* cr = cannon.cr();
    block(cr, 7, 8, 10, 50, 3, kSteelLight, kSteel);
    block(cr, 4, 0, 16, 12, 3, kSteelDark.lighter(0.3), kSteelDark);
  }
  Part top = part("gun", "body", Role::Gun, 0, std::move(cannon), {0.5, 0.06}, 0, 40);
  top.muzzles = {{0, 56}};
  look.parts.push_back(std::move(top));

  Canvas sensor(46, 32);
  {
    cairo_t* cr = sensor.cr();
    block(cr, 4, 8, 38, 22, 9, kMech.lighter(0.3), kMech.darker(0.1));
    cairo_move_to(cr, 36, 10);
    cairo_line_to(cr, 40, 1);
    strokePath(cr, kInk, 2.5);
    ellipse(cr, 40, 2.5, 2.5, 2.5);
    fillPath(cr, kRed);
    block(cr, 12, 14, 22, 8, 4, Color::hex(0xFFB347), Color::hex(0xD9732A));
  }
  look.parts.push_back(part("head", "body", Role::Head, 0, std::move(sensor), {0.5, 0.1}, 0, 54));

  for (int side : {-1, 1}) {
    Canvas arm(34, 72);
    cairo_t* cr = arm.cr();
    block(cr, 7, 40, 20, 30, 6, kMech.lighter(0.1), kMech.darker(0.3));
    block(cr, 8, 20, 18, 24, 4, kSteel, kSteelDark);
    for (double x : {12.0, 17.0, 22.0}) block(cr, x - 2.5, 2, 5, 22, 1.5, kSteelLight, kSteel);
    block(cr, 7, 10, 20, 5, 2, kSteelDark, kInkSoft);
    Part gun = part(side < 0 ? "gun_l" : "gun_r", "body", Role::Gun, side, std::move(arm), {0.5, 0.08}, side * 52, 30);
    gun.muzzles = {{0, 64}};
    look.parts.push_back(std::move(gun));
  }
  return look;
}

}  // namespace assetgen::hero
