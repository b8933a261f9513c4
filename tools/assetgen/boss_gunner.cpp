// Boss 1 ("npc13"): a heavy gunner in crimson plate, a gatling on each arm and a gun in its chest. It has no
// armour to open: every hit tells.
#include "boss_rig.h"
#include "hero_rig.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace assetgen::boss {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kPlate = Color::hex(0xA8322A);
constexpr Color kGunMetal = Color::hex(0x4A4F58);

// The body sinks as each foot comes down and kicks back on a shot.
double bob(const Pose& p) {
  const double step = p.stride < 0 ? 0 : -3 * std::abs(std::sin(2 * kPi * p.stride));
  return step - 3 * p.recoil * (p.firing.size() == 1 ? 1 : 0.4);
}

Canvas torso() {
  Canvas c(static_cast<int>(kCoreSize), static_cast<int>(kCoreSize));
  cairo_t* cr = c.cr();
  polygon(cr, {{4, 8}, {80, 8}, {76, 60}, {62, 80}, {22, 80}, {8, 60}});
  fillOutlined(cr, Gradient::linear(0, 8, 0, 80, {{0, kPlate.lighter(0.25)}, {1, kPlate.darker(0.3)}}), kInk,
               hero::kLine);
  // Breast plates, a gold band and the chest gun's port.
  plate(cr, 12, 12, 27, 22, 5, kPlate.lighter(0.08));
  plate(cr, 45, 12, 27, 22, 5, kPlate.lighter(0.08));
  hazard(cr, 16, 37, 52, 7, kInk);
  ellipse(cr, 42, 58, 14, 12);
  fillOutlined(cr, kGunMetal, kInk, hero::kLine);
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, 36 + 6 * i, 59, 2.6, 2.6);
    fillPath(cr, kInk);
  }
  rivets(cr, 14, 76, 70, 76, 6);
  return c;
}

Canvas hips() {
  Canvas c(80, 26);
  cairo_t* cr = c.cr();
  plate(cr, 3, 3, 74, 20, 6, kGunMetal);
  hero::block(cr, 31, 6, 18, 16, 3, kGold, kGoldDark);
  return c;
}

Canvas leg() {
  Canvas c(44, 66);
  cairo_t* cr = c.cr();
  plate(cr, 8, 2, 28, 34, 6, kGunMetal);
  plate(cr, 3, 30, 38, 24, 7, kPlate);
  hero::block(cr, 1, 50, 42, 14, 5, kGunMetal.lighter(0.1), kInkSoft);
  return c;
}

Canvas helmet() {
  Canvas c(62, 56);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 5, 50);
  cairo_curve_to(cr, 3, 10, 59, 10, 57, 50);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, 8, 0, 50, {{0, kPlate.lighter(0.3)}, {1, kPlate.darker(0.25)}}), kInk,
               hero::kLine);
  // A slit visor that burns when it takes aim, and a jaw guard.
  hero::block(cr, 11, 26, 40, 12, 4, kInkSoft, kInk);
  hero::block(cr, 15, 29, 32, 6, 2, Color::hex(0xFFD36A), kOrange);
  hero::block(cr, 17, 40, 28, 12, 3, kGunMetal.lighter(0.2), kGunMetal.darker(0.2));
  hero::block(cr, 27, 2, 8, 12, 2, kGold, kGoldDark);
  return c;
}

Canvas ammoPack() {
  Canvas c(128, 74);
  cairo_t* cr = c.cr();
  for (double x : {10.0, 104.0}) hero::block(cr, x, 2, 14, 36, 3, kSteelLight, kSteelDark);
  plate(cr, 4, 22, 120, 50, 12, kGunMetal.darker(0.1));
  for (double x : {34.0, 94.0}) {
    ellipse(cr, x, 46, 17, 17);
    fillOutlined(cr, kOliveDark, kInk, hero::kLine);
    ellipse(cr, x, 46, 6, 6);
    fillOutlined(cr, kGold, kInk, 2);
  }
  return c;
}

// The right arm: a shoulder pad at the pivot, a gatling hanging out at the side, its face to the hero. The
// left arm is its mirror image.
constexpr int kArmW = 118, kArmH = 104;
constexpr Point kShoulder{24, 24};    // pixels
constexpr Point kArmMuzzle{66, -32};  // from the shoulder, y up

Canvas gunArm(int side) {
  Canvas c = sidedCanvas(kArmW, kArmH, side);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, kShoulder.x + 4, kShoulder.y + 6);
  cairo_line_to(cr, 76, 30);
  strokeOutlined(cr, kGunMetal.lighter(0.15), 20, kInk, hero::kLine);
  plate(cr, 66, 8, 44, 40, 8, kGunMetal);
  hazard(cr, 70, 14, 36, 6, kInk);
  // The barrel cluster seen end on.
  const double mx = kShoulder.x + kArmMuzzle.x, my = kShoulder.y - kArmMuzzle.y;
  ellipse(cr, mx, my, 20, 17);
  fillOutlined(cr, kSteel, kInk, hero::kLine);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    ellipse(cr, mx + 11 * std::cos(a), my + 9 * std::sin(a), 3.4, 3);
    fillPath(cr, kInk);
  }
  ellipse(cr, mx, my, 4, 3.5);
  fillPath(cr, kSteelDark);
  // A stepped shoulder plate, broad enough to give the gunner its bulk.
  polygon(cr, {{2, kShoulder.y + 12},
               {4, 6},
               {22, 1},
               {44, 6},
               {48, kShoulder.y + 12},
               {36, kShoulder.y + 20},
               {12, kShoulder.y + 20}});
  fillOutlined(cr, Gradient::linear(0, 1, 0, 44, {{0, kPlate.lighter(0.3)}, {1, kPlate.darker(0.35)}}), kInk,
               hero::kLine);
  cairo_move_to(cr, 5, 16);
  cairo_line_to(cr, 45, 16);
  strokePath(cr, kGold, 3);
  rivets(cr, 12, 26, 36, 26, 3);
  return c;
}

Pivot armPivot(int side) {
  const double x = side > 0 ? kShoulder.x : kArmW - kShoulder.x;
  return {x / kArmW, 1 - kShoulder.y / kArmH};
}

Pose walkPose(int f, int frames, int side) {
  Pose p;
  p.tilt = -side * 1.0;
  p.stride = 2.0 * f / frames;
  return p;
}

}  // namespace

Look gunner() {
  Look look;
  look.armature = "npc13";
  look.width = 270;
  look.parts.push_back({"pack", "root", {}, {0.5, 0}, [](const Pose& p) { return Key{.y = 112 + bob(p)}; }});
  look.parts.back().pictures.push_back(ammoPack());
  for (int side : {-1, 1}) {
    Part leg{side < 0 ? "leg_l" : "leg_r", "root", {}, {0.5, 1}, [side](const Pose& p) {
               const double lift = footLift(p, side);
               return Key{.x = side * 27.0, .y = 62 + 10 * lift, .scaleY = 1 - 0.18 * lift};
             }};
    leg.pictures.push_back(boss::leg());
    look.parts.push_back(std::move(leg));
  }
  look.parts.push_back({"hips", "root", {}, {0.5, 0.5}, [](const Pose& p) { return Key{.y = 54 + bob(p) * 0.6}; }});
  look.parts.back().pictures.push_back(hips());
  look.parts.push_back({"core", "root", {}, {0.5, 0.5}, [](const Pose& p) { return Key{.y = kCoreY + bob(p)}; }});
  look.parts.back().pictures.push_back(torso());
  look.parts.push_back({"head", "core", {}, {0.5, 0}, [](const Pose& p) {
                          return Key{.y = 33, .rotation = -0.6 * p.tilt, .scaleX = 1 + 0.03 * p.charge};
                        }});
  look.parts.back().pictures.push_back(helmet());
  for (int side : {-1, 1}) {
    Part arm{side < 0 ? "arm_l" : "arm_r", "core", {}, armPivot(side), [side](const Pose& p) {
               const double swing = p.stride < 0 ? 0 : 5 * std::sin(2 * kPi * p.stride);
               const bool fired = p.firing.size() == 2;
               return Key{
                   .x = side * 54.0, .y = 26, .rotation = side * (swing + 6 * p.charge + (fired ? 12 * p.recoil : 0))};
             }};
    arm.pictures.push_back(gunArm(side));
    look.parts.push_back(std::move(arm));
  }
  look.muzzles = {{"arm_l", {-kArmMuzzle.x, kArmMuzzle.y}}, {"core", {0, -16}}, {"arm_r", kArmMuzzle}};

  // A stomping walk of two steps; a second to plant and take aim, all three guns glowing; a third of a
  // second between rounds of a pattern.
  for (int side : {-1, 1})
    look.motions.push_back({side < 0 ? "boss01_move_left_scout" : "boss01_move_right_scout", 40,
                            [side](int f) { return walkPose(f, 40, side); }});
  look.motions.push_back({"boss01_stop_holdfire", 60, [](int f) {
                            Pose p;
                            p.y = -2 * ramp(f, 0, 8) + 2 * ramp(f, 8, 16);
                            p.charge = ramp(f, 14, 56);
                            p.charging = {0, 1, 2};
                            return p;
                          }});
  look.motions.push_back({"boss01_stop_fire_onemiddle", 36, [](int f) {
                            Pose p;
                            shotAt(p, f, 36, {1});
                            return p;
                          }});
  look.motions.push_back({"boss01_stop_fire_twoside", 36, [](int f) {
                            Pose p;
                            shotAt(p, f, 36, {0, 2});
                            return p;
                          }});
  look.motions.push_back({"boss01_hit", 18, [](int f) {
                            Pose p;
                            hitAt(p, f, 18);
                            return p;
                          }});
  look.motions.push_back({"boss01_dead", 100, [](int f) {
                            Pose p;
                            dyingAt(p, f, 100);
                            return p;
                          }});
  return look;
}

}  // namespace assetgen::boss
