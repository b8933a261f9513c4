// Boss 3 ("npc15"): a violet armoured ball that rolls in, splits its shell like a clam and unfolds into a
// robot with gun arms, shoulder launchers and a launcher on its head. A chest plate drops away from its core
// only while the robot fights.
#include "boss_rig.h"
#include "hero_rig.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace assetgen::boss {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kShell = Color::hex(0x6A4FA0);
constexpr Color kGlow = Color::hex(0x5CE1E6);
constexpr Color kFrame = Color::hex(0x3E3550);

// One half of the ball, flat side on the middle: the right half, or its mirror image. Its plates lie half a
// plate further round in the second variant, so swapping the two rolls the ball whichever way it goes.
Canvas shellHalf(int side, int variant) {
  constexpr int kW = 100, kH = 196;
  Canvas c = sidedCanvas(kW, kH, side);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 2, 2);
  cairo_arc(cr, 2, kH / 2.0, kH / 2.0 - 2, -kPi / 2, kPi / 2);
  cairo_close_path(cr);
  fillOutlined(cr,
               Gradient::radial(20, 60, 10, 130, {{0, kShell.lighter(0.35)}, {0.6, kShell}, {1, kShell.darker(0.45)}}),
               kInk, hero::kLine);
  // Banded plates with a glowing seam, so the shell reads as armour and its roll shows.
  cairo_save(cr);
  cairo_arc(cr, 2, kH / 2.0, kH / 2.0 - 4, -kPi / 2, kPi / 2);
  cairo_clip(cr);
  for (double a = -1.5 + 0.3 * variant; a < 1.6; a += 0.6) {
    cairo_move_to(cr, 2, kH / 2.0);
    cairo_line_to(cr, 2 + 110 * std::cos(a), kH / 2.0 + 110 * std::sin(a));
  }
  strokePath(cr, kInk, 2.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 2, kH / 2.0, 64, -kPi / 2, kPi / 2);
  strokeOutlined(cr, kGlow, 3, kInk, 6);
  cairo_restore(cr);
  rivets(cr, 10, 14, 10, kH - 14, 9);
  return c;
}

Canvas chest() {
  Canvas c(static_cast<int>(kCoreSize), static_cast<int>(kCoreSize));
  cairo_t* cr = c.cr();
  polygon(cr, {{4, 6}, {80, 6}, {74, 58}, {56, 80}, {28, 80}, {10, 58}});
  fillOutlined(cr, Gradient::linear(0, 6, 0, 80, {{0, kFrame.lighter(0.3)}, {1, kFrame.darker(0.2)}}), kInk,
               hero::kLine);
  glowCore(cr, 42, 38, 22, kGlow);
  rivets(cr, 16, 70, 68, 70, 5);
  return c;
}

Canvas chestPlate() {
  Canvas c(80, 74);
  cairo_t* cr = c.cr();
  plate(cr, 3, 3, 74, 68, 12, kShell);
  hazard(cr, 12, 30, 56, 10, kInk);
  return c;
}

// The head, with the launcher tube that stands over it.
Canvas head() {
  Canvas c(58, 104);
  cairo_t* cr = c.cr();
  hero::block(cr, 19, 2, 20, 54, 4, kSteelLight, kSteel);
  ellipse(cr, 29, 8, 8, 5);
  fillOutlined(cr, kInk, kInk, 1);
  cairo_move_to(cr, 5, 100);
  cairo_curve_to(cr, 3, 50, 55, 50, 53, 100);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, 56, 0, 100, {{0, kShell.lighter(0.3)}, {1, kShell.darker(0.2)}}), kInk,
               hero::kLine);
  hero::block(cr, 12, 74, 34, 10, 4, kInk, kInkSoft);
  hero::block(cr, 16, 77, 26, 4, 2, kGlow.lighter(0.4), kGlow);
  return c;
}

Canvas leg() {
  Canvas c(40, 68);
  cairo_t* cr = c.cr();
  hero::block(cr, 10, 2, 20, 40, 5, kFrame.lighter(0.2), kFrame.darker(0.2));
  ellipse(cr, 20, 36, 8, 8);
  hero::shade(cr, kSteelDark);
  hero::block(cr, 2, 48, 36, 18, 6, kShell.lighter(0.1), kShell.darker(0.3));
  return c;
}

// The right gun arm: shoulder at the pivot, the gun's face to the hero at the elbow; the left is its mirror.
constexpr int kArmW = 96, kArmH = 80;
constexpr Point kShoulder{18, 18};
constexpr Point kArmMuzzle{62, -34};

Canvas gunArm(int side) {
  Canvas c = sidedCanvas(kArmW, kArmH, side);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, kShoulder.x, kShoulder.y);
  cairo_line_to(cr, kShoulder.x + kArmMuzzle.x - 8, kShoulder.y - kArmMuzzle.y - 16);
  strokeOutlined(cr, kFrame.lighter(0.2), 16, kInk, hero::kLine);
  const double mx = kShoulder.x + kArmMuzzle.x, my = kShoulder.y - kArmMuzzle.y;
  plate(cr, mx - 18, my - 38, 36, 34, 6, kShell);
  barrelDown(cr, mx, my - 14, my + 12, 12, kSteel);
  ellipse(cr, kShoulder.x, kShoulder.y, 15, 15);
  hero::shade(cr, kSteelDark);
  return c;
}

Pivot armPivot(int side) { return {(side > 0 ? kShoulder.x : kArmW - kShoulder.x) / kArmW, 1 - kShoulder.y / kArmH}; }

Canvas launchPod() {
  Canvas c(50, 74);
  cairo_t* cr = c.cr();
  for (double x : {15.0, 35.0}) {
    hero::block(cr, x - 8, 2, 16, 30, 4, kSteelLight, kSteelDark);
    ellipse(cr, x, 7, 5, 3);
    fillPath(cr, kInk);
  }
  plate(cr, 3, 24, 44, 48, 8, kShell.darker(0.1));
  ellipse(cr, 25, 48, 8, 8);
  fillOutlined(cr, kGlow, kInk, 2);
  return c;
}

// The robot's parts, at `form` 0 packed inside the shell and at 1 unfolded.
Key legKey(const Pose& p, int side) {
  return Key{.x = side * mix(24, 34, p.form), .y = mix(96, 62, p.form), .scaleY = mix(0.4, 1, p.form)};
}

Pose robot() {
  Pose p;
  p.form = 1;
  p.open = 1;
  return p;
}

// Unfolding: the shell splits and swings aside, the robot stands up, and last the chest plate lifts.
Pose unfolding(double t) {
  Pose p;
  p.form = ramp(t, 0.2, 0.75);
  p.open = ramp(t, 0.88, 1.0);
  // Its guns glow as it stands: it fires as soon as it is up.
  p.charging = {0, 1, 2, 3, 4};
  p.charge = ramp(t, 0.7, 1.0);
  return p;
}

double shellOpen(const Pose& p) { return std::max(p.form, p.open); }

// The robot stands in front of its split shell, so packed away it must not show at all.
double unpacked(const Pose& p) { return clamp01(p.form / 0.2); }

}  // namespace

Look ball() {
  Look look;
  look.armature = "npc15";
  look.width = 300;
  for (int side : {-1, 1}) {
    Part pod{side < 0 ? "pod_l" : "pod_r", "root", {}, {0.5, 0}, [side](const Pose& p) {
               return Key{.x = side * mix(34, 112, p.form),
                          .y = mix(110, 198, p.form) - 6 * p.recoil * (p.firing.size() == 1 && p.firing[0] != 3)};
             }};
    pod.pictures.push_back(launchPod());
    look.parts.push_back(std::move(pod));
  }
  for (int side : {-1, 1}) {
    Part leg{side < 0 ? "leg_l" : "leg_r", "root", {}, {0.5, 1}, [side](const Pose& p) { return legKey(p, side); }};
    leg.pictures.push_back(boss::leg());
    look.parts.push_back(std::move(leg));
  }
  for (int side : {-1, 1}) {
    Part half{
        side < 0 ? "armour_l" : "armour_r", "root", {}, {side < 0 ? 1.0 : 0.0, 0.5}, [side](const Pose& p) {
          const double o = easeInOut(shellOpen(p));
          const bool rolling = p.stride >= 0 && p.frame / 4 % 2;
          return Key{
              .x = side * 86 * o, .y = kCoreY + 24 * o, .rotation = p.roll - side * 24 * o, .picture = rolling ? 1 : 0};
        }};
    half.pictures.push_back(shellHalf(side, 0));
    half.pictures.push_back(shellHalf(side, 1));
    look.parts.push_back(std::move(half));
  }
  look.parts.push_back({"core", "root", {}, {0.5, 0.5}, [](const Pose& p) {
                          return Key{.y = kCoreY - 2 * p.recoil, .opacity = unpacked(p)};
                        }});
  look.parts.back().pictures.push_back(chest());
  look.parts.push_back({"head", "root", {}, {0.5, 0}, [](const Pose& p) {
                          // Packed, it hides in the ball; the rolling shot pushes its tube out of the top.
                          const double pop = p.form < 1 && !p.firing.empty() ? 1 - ramp(p.frame, 18, 28) : 0;
                          return Key{.y = kCoreY + mix(-14, 44, p.form) + 70 * pop -
                                          5 * p.recoil * (p.firing == std::vector<int>{3}),
                                     .opacity = std::max(unpacked(p), pop)};
                        }});
  look.parts.back().pictures.push_back(head());
  for (int side : {-1, 1}) {
    Part arm{side < 0 ? "arm_l" : "arm_r", "core", {}, armPivot(side), [side](const Pose& p) {
               const bool armsFire = !p.firing.empty() && p.firing[0] == 0;
               return Key{.x = side * mix(14, 56, p.form),
                          .y = mix(0, 26, p.form),
                          .rotation = 16 * p.aim + side * (armsFire ? 10 * p.recoil : 0),
                          .scaleX = mix(0.6, 1, p.form),
                          .scaleY = mix(0.6, 1, p.form)};
             }};
    arm.pictures.push_back(gunArm(side));
    look.parts.push_back(std::move(arm));
  }
  look.parts.push_back({"armour_chest", "core", {}, {0.5, 0.5}, [](const Pose& p) {
                          return Key{
                              .y = 2 + 74 * easeInOut(p.open), .scaleY = 1 - 0.5 * p.open, .opacity = 1 - 0.4 * p.open};
                        }});
  look.parts.back().pictures.push_back(chestPlate());
  look.muzzles = {{"arm_l", {-kArmMuzzle.x, kArmMuzzle.y}},
                  {"arm_r", kArmMuzzle},
                  {"pod_l", {0, 70}},
                  {"head", {0, 100}},
                  {"pod_r", {0, 70}}};

  // A slow, lumbering roll, the shell rocking a little as it goes; the unfolding and the folding take most of a second
  // each; a robot volley every 0.4 s and a launch every half second.
  look.motions.push_back({"boss03_move_ballroll", 40, [](int f) {
                            Pose p;
                            p.stride = f / 40.0;
                            p.roll = 4 * std::sin(2 * kPi * f / 40);
                            p.y = 3 * std::abs(std::sin(2 * kPi * f / 40));
                            return p;
                          }});
  look.motions.push_back({"boss03_move_ballroll_fire", 30, [](int f) {
                            Pose p;
                            shotAt(p, f, 30, {3});
                            return p;
                          }});
  look.motions.push_back({"boss03_stop_torobot", 50, [](int f) { return unfolding(f / 49.0); }});
  look.motions.push_back({"boss03_stop_toball", 45, [](int f) {
                            const double t = f / 44.0;
                            Pose p;
                            p.open = 1 - ramp(t, 0, 0.12);
                            p.form = 1 - ramp(t, 0.15, 0.8);
                            return p;
                          }});
  const struct {
    const char* name;
    int frames;
    double aim;
    std::vector<int> muzzles;
  } volleys[] = {{"boss03_move_robotfire_left", 24, -1, {0, 1}}, {"boss03_move_robotfire_middle", 24, 0, {0, 1}},
                 {"boss03_move_robotfire_right", 24, 1, {0, 1}}, {"boss03_move_robotfireall_middle", 30, 0, {0, 1, 3}},
                 {"boss03_move_robotlaunch_left", 30, 0, {2}},   {"boss03_move_robotlaunch_middle", 30, 0, {3}},
                 {"boss03_move_robotlaunch_right", 30, 0, {4}}};
  for (const auto& v : volleys)
    look.motions.push_back({v.name, v.frames, [v](int f) {
                              Pose p = robot();
                              p.aim = v.aim;
                              shotAt(p, f, v.frames, v.muzzles);
                              return p;
                            }});
  look.motions.push_back({"boss03_hit", 20, [](int f) {
                            Pose p = robot();
                            hitAt(p, f, 20);
                            return p;
                          }});
  look.motions.push_back({"boss03_dead", 100, [](int f) {
                            Pose p = robot();
                            p.form = 1 - 0.4 * ramp(f, 30, 70);
                            dyingAt(p, f, 100);
                            return p;
                          }});
  return look;
}

}  // namespace assetgen::boss
