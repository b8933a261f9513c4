// Boss 4 ("npc16"): a tall teal walker behind a two-leaf shield in warning yellow, a triple chin gun under its
// one-eyed cockpit and a missile rack on its back. It walks shielded and swings the shield open to fight.
#include "boss_rig.h"
#include "hero_rig.h"
#include "palette.h"

#include <cmath>

namespace assetgen::boss {

using namespace palette;

namespace {

constexpr Color kBody = Color::hex(0x2F8F83);
constexpr Color kShield = Color::hex(0xE9B531);
constexpr double kChinBarrel = 20;

Canvas leg() {
  Canvas c(56, 104);
  cairo_t* cr = c.cr();
  // Thigh, knee, a shin bent back, and a broad clawed foot.
  plate(cr, 14, 2, 28, 40, 6, kBody);
  ellipse(cr, 28, 44, 11, 11);
  hero::shade(cr, kSteelDark);
  hero::block(cr, 19, 46, 18, 36, 4, kSteel, kSteelDark);
  hazard(cr, 20, 58, 16, 8, kInk);
  polygon(cr, {{4, 100}, {10, 82}, {46, 82}, {52, 100}});
  fillOutlined(cr, Gradient::linear(0, 82, 0, 100, {{0, kBody.lighter(0.2)}, {1, kBody.darker(0.4)}}), kInk,
               hero::kLine);
  return c;
}

Canvas hull() {
  Canvas c(176, 96);
  cairo_t* cr = c.cr();
  polygon(cr, {{10, 30}, {36, 4}, {140, 4}, {166, 30}, {158, 92}, {18, 92}});
  fillOutlined(cr, Gradient::linear(0, 4, 0, 92, {{0, kBody.lighter(0.25)}, {1, kBody.darker(0.35)}}), kInk,
               hero::kLine);
  for (double x : {26.0, 150.0}) {
    ellipse(cr, x, 44, 13, 13);
    hero::shade(cr, kSteelDark);
    ellipse(cr, x, 44, 5, 5);
    fillPath(cr, kSteelLight);
  }
  rivets(cr, 44, 12, 132, 12, 7);
  return c;
}

Canvas cockpit() {
  Canvas c(static_cast<int>(kCoreSize), static_cast<int>(kCoreSize));
  cairo_t* cr = c.cr();
  ellipse(cr, 42, 42, 39, 38);
  fillOutlined(cr, Gradient::linear(0, 4, 0, 80, {{0, kBody.lighter(0.35)}, {1, kBody.darker(0.3)}}), kInk,
               hero::kLine);
  hero::block(cr, 12, 24, 60, 36, 14, kInk, kInkSoft);
  glowCore(cr, 42, 42, 16, kRed);
  for (double x : {18.0, 66.0}) {
    ellipse(cr, x, 42, 3.5, 3.5);
    fillPath(cr, kRedLight);
  }
  return c;
}

Canvas chinGun() {
  Canvas c(84, 48);
  cairo_t* cr = c.cr();
  plate(cr, 8, 2, 68, 22, 8, kSteelDark);
  for (double x : {42 - kChinBarrel, 42.0, 42 + kChinBarrel}) barrelDown(cr, x, 16, 46, 8, kSteel);
  return c;
}

// One leaf of the shield, the right one or its mirror image; its hinge edge is outside.
Canvas shieldLeaf(int side) {
  constexpr int kW = 104, kH = 176;
  Canvas c = sidedCanvas(kW, kH, side);
  cairo_t* cr = c.cr();
  polygon(cr, {{2, 2}, {84, 2}, {102, 24}, {102, 150}, {80, 174}, {2, 174}});
  fillOutlined(cr, Gradient::linear(0, 2, 0, 174, {{0, kShield.lighter(0.3)}, {1, kShield.darker(0.3)}}), kInk,
               hero::kLine);
  hazard(cr, 8, 128, 86, 18, kInk);
  plate(cr, 14, 22, 70, 40, 6, kShield.darker(0.08));
  cairo_move_to(cr, 3, 70);
  cairo_line_to(cr, 100, 70);
  cairo_move_to(cr, 3, 116);
  cairo_line_to(cr, 100, 116);
  strokePath(cr, kShield.darker(0.45), 3);
  rivets(cr, 94, 30, 94, 146, 6);
  return c;
}

Canvas rack() {
  Canvas c(236, 70);
  cairo_t* cr = c.cr();
  plate(cr, 10, 24, 216, 44, 10, kBody.darker(0.15));
  for (double x : {18.0, 118.0, 218.0}) {
    hero::block(cr, x - 16, 2, 32, 40, 5, kSteelLight, kSteelDark);
    ellipse(cr, x, 9, 9, 5);
    fillPath(cr, kInk);
    polygon(cr, {{x - 6, 8}, {x, -2}, {x + 6, 8}});
    fillOutlined(cr, kRed, kInk, 1.5);
  }
  return c;
}

Pose unshielded() {
  Pose p;
  p.open = 1;
  return p;
}

}  // namespace

Look walker() {
  Look look;
  look.armature = "npc16";
  look.width = 320;
  look.parts.push_back({"rack", "root", {}, {0.5, 0}, [](const Pose& p) {
                          return Key{.y = 166 + stepBob(p) - 5 * p.recoil * !p.rockets.empty()};
                        }});
  look.parts.back().pictures.push_back(rack());
  for (int side : {-1, 1}) {
    Part leg{side < 0 ? "leg_l" : "leg_r", "root", {}, {0.5, 1}, [side](const Pose& p) {
               const double up = footLift(p, side);
               return Key{.x = side * 56.0, .y = 100 + 14 * up, .scaleY = 1 - 0.14 * up};
             }};
    leg.pictures.push_back(boss::leg());
    look.parts.push_back(std::move(leg));
  }
  look.parts.push_back({"hull", "root", {}, {0.5, 0}, [](const Pose& p) { return Key{.y = 78 + stepBob(p)}; }});
  look.parts.back().pictures.push_back(hull());
  look.parts.push_back({"core", "root", {}, {0.5, 0.5}, [](const Pose& p) { return Key{.y = kCoreY + stepBob(p)}; }});
  look.parts.back().pictures.push_back(cockpit());
  look.parts.push_back({"gun", "core", {}, {0.5, 0.9}, [](const Pose& p) {
                          return Key{.y = -28 + 3 * p.recoil * p.rockets.empty(), .rotation = 12 * p.aim};
                        }});
  look.parts.back().pictures.push_back(chinGun());
  for (int side : {-1, 1}) {
    Part leaf{side < 0 ? "armour_l" : "armour_r", "root", {}, {0.5, 0.5}, [side](const Pose& p) {
                const double o = easeInOut(p.open);
                return Key{.x = side * (50 + 74 * o),
                           .y = 126 + stepBob(p) - 6 * o,
                           .rotation = -side * 8 * o,
                           .scaleX = 1 - 0.25 * o};
              }};
    leaf.pictures.push_back(shieldLeaf(side));
    look.parts.push_back(std::move(leaf));
  }
  const double barrelY = 48 * 0.1 - (46 - 8 * 0.7);
  look.muzzles = {{"gun", {-kChinBarrel, barrelY}},
                  {"gun", {0, barrelY}},
                  {"gun", {kChinBarrel, barrelY}},
                  {"rack", {-100, 62}},
                  {"rack", {0, 62}},
                  {"rack", {100, 62}}};
  look.rockets = {{{-100, 236}, 460}, {{0, 236}, 460}, {{100, 236}, 460}};

  // A heavy two-step stride; the shield unlocks for most of a second before it swings open; half a second
  // between chin-gun shots and three quarters between salvoes.
  for (int side : {-1, 1})
    look.motions.push_back({side < 0 ? "boss04_move_left" : "boss04_move_right", 60, [side](int f) {
                              Pose p;
                              p.stride = f / 30.0;
                              p.tilt = -side * 0.8;
                              return p;
                            }});
  look.motions.push_back({"boss04_stop_shieldoff", 44, [](int f) {
                            Pose p;
                            // Unlatching: two knocks, then the leaves swing wide.
                            p.x = f >= 10 && f < 26 ? 1.5 * std::sin(f * 2.5) : 0;
                            p.open = ramp(f, 34, 43);
                            p.charging = {0, 1, 2, 3, 4, 5};
                            p.charge = ramp(f, 30, 43);
                            return p;
                          }});
  look.motions.push_back({"boss04_stop_shieldon", 36, [](int f) {
                            Pose p;
                            p.open = 1 - ramp(f, 0, 7);
                            p.y = f >= 7 && f < 11 ? -2 : 0;
                            return p;
                          }});
  const struct {
    const char* name;
    double aim;
    std::vector<int> muzzles;
  } shots[] = {{"boss04_stop_fire_left", -1, {0}},
               {"boss04_stop_fire_middle", 0, {1}},
               {"boss04_stop_fire_right", 1, {2}},
               {"boss04_stop_fire_middletwo", 0, {0, 2}}};
  for (const auto& s : shots)
    look.motions.push_back({s.name, 30, [s](int f) {
                              Pose p = unshielded();
                              p.aim = s.aim;
                              shotAt(p, f, 30, s.muzzles);
                              return p;
                            }});
  look.motions.push_back({"boss04_stop_launchone", 45, [](int f) {
                            Pose p = unshielded();
                            shotAt(p, f, 45, {3, 4, 5});
                            p.charge = 0;
                            p.rockets = {0, 1, 2};
                            p.launch = f / 16.0;
                            return p;
                          }});
  look.motions.push_back({"boss04_hit", 20, [](int f) {
                            Pose p = unshielded();
                            hitAt(p, f, 20);
                            return p;
                          }});
  look.motions.push_back({"boss04_dead", 100, [](int f) {
                            Pose p = unshielded();
                            dyingAt(p, f, 100);
                            return p;
                          }});
  return look;
}

}  // namespace assetgen::boss
