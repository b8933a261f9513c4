// Boss 5 ("npc17"): a heavy suit of black iron and gold that hides its weapons. Shown, miniguns rise over its
// shoulders, a rocket rack over its back and a triple gun slides out under its chest, whose plates part on a
// blue reactor while the weapons are out.
#include "boss_rig.h"
#include "hero_rig.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace assetgen::boss {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kIron = Color::hex(0x34373F);
constexpr Color kReactor = Color::hex(0x6FC8FF);
constexpr double kTubes[] = {-70, -42, -14, 14, 42, 70};
constexpr double kRifleBarrels[] = {-50, 0, 50};

Canvas torso() {
  Canvas c(196, 156);
  cairo_t* cr = c.cr();
  polygon(cr, {{6, 22}, {40, 4}, {156, 4}, {190, 22}, {176, 118}, {140, 152}, {56, 152}, {20, 118}});
  fillOutlined(cr, Gradient::linear(0, 4, 0, 152, {{0, kIron.lighter(0.3)}, {1, kIron.darker(0.3)}}), kInk,
               hero::kLine);
  // Gold trim round the chest opening, and a belt.
  roundedRect(cr, 50, 20, 96, 96, 14);
  strokeOutlined(cr, kGold, 5, kInk, 9);
  hero::block(cr, 40, 126, 116, 16, 5, kGoldDark, kGoldDark.darker(0.3));
  rivets(cr, 28, 40, 28, 100, 4);
  rivets(cr, 168, 40, 168, 100, 4);
  return c;
}

Canvas reactor() {
  Canvas c(static_cast<int>(kCoreSize), static_cast<int>(kCoreSize));
  cairo_t* cr = c.cr();
  hero::block(cr, 3, 3, 78, 78, 12, kInkSoft, kInk);
  glowCore(cr, 42, 42, 30, kReactor);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    cairo_move_to(cr, 42 + 12 * std::cos(a), 42 + 12 * std::sin(a));
    cairo_line_to(cr, 42 + 22 * std::cos(a), 42 + 22 * std::sin(a));
  }
  strokePath(cr, kWhite.withAlpha(0.7), 2);
  return c;
}

// One chest plate, the right one or its mirror image.
Canvas chestPlate(int side) {
  Canvas c = sidedCanvas(46, 88, side);
  cairo_t* cr = c.cr();
  plate(cr, 2, 2, 42, 84, 6, kIron.lighter(0.12));
  hero::block(cr, 8, 36, 30, 14, 3, kGold, kGoldDark);
  rivets(cr, 6, 8, 6, 80, 6);
  return c;
}

Canvas pauldron(int side) {
  Canvas c = sidedCanvas(80, 64, side);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 4, 60);
  cairo_curve_to(cr, 2, 8, 50, 0, 76, 20);
  cairo_line_to(cr, 76, 60);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, 2, 0, 60, {{0, kIron.lighter(0.35)}, {1, kIron.darker(0.2)}}), kInk,
               hero::kLine);
  cairo_move_to(cr, 10, 34);
  cairo_curve_to(cr, 20, 16, 48, 12, 72, 26);
  strokeOutlined(cr, kGold, 4, kInk, 7);
  return c;
}

Canvas arm() {
  Canvas c(52, 116);
  cairo_t* cr = c.cr();
  plate(cr, 8, 2, 36, 60, 10, kIron);
  plate(cr, 4, 56, 44, 34, 8, kIron.lighter(0.1));
  hero::block(cr, 6, 86, 40, 28, 10, kGoldDark, kGoldDark.darker(0.35));
  return c;
}

Canvas leg() {
  Canvas c(54, 72);
  cairo_t* cr = c.cr();
  plate(cr, 8, 2, 38, 44, 8, kIron);
  hero::block(cr, 2, 44, 50, 26, 8, kIron.lighter(0.15), kIron.darker(0.35));
  hazard(cr, 8, 50, 38, 7, kInk);
  return c;
}

Canvas helmet() {
  Canvas c(64, 58);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 6, 54);
  cairo_curve_to(cr, 2, 2, 62, 2, 58, 54);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, 4, 0, 54, {{0, kIron.lighter(0.35)}, {1, kIron.darker(0.2)}}), kInk,
               hero::kLine);
  polygon(cr, {{12, 28}, {52, 28}, {46, 40}, {18, 40}});
  fillOutlined(cr, kReactor, kInk, 2.5);
  hero::block(cr, 28, 4, 8, 20, 2, kGold, kGoldDark);
  return c;
}

// A minigun seen down its barrels, on its mount; the pivot is the mount's foot.
Canvas minigun() {
  Canvas c(56, 70);
  cairo_t* cr = c.cr();
  hero::block(cr, 18, 36, 20, 32, 4, kSteel, kSteelDark);
  ellipse(cr, 28, 24, 22, 20);
  fillOutlined(cr, kSteelDark, kInk, hero::kLine);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + 0.3;
    ellipse(cr, 28 + 12 * std::cos(a), 24 + 11 * std::sin(a), 4, 3.6);
    fillOutlined(cr, kInk, kSteelLight, 1);
  }
  ellipse(cr, 28, 24, 4, 4);
  fillPath(cr, kGold);
  return c;
}

Canvas rifle() {
  Canvas c(136, 34);
  cairo_t* cr = c.cr();
  plate(cr, 8, 2, 120, 16, 6, kIron.lighter(0.1));
  for (double x : kRifleBarrels) barrelDown(cr, 68 + x, 10, 32, 8, kSteel);
  return c;
}

Canvas rack() {
  Canvas c(184, 72);
  cairo_t* cr = c.cr();
  plate(cr, 4, 30, 176, 40, 10, kIron.darker(0.1));
  for (double x : kTubes) {
    hero::block(cr, 92 + x - 12, 4, 24, 40, 4, kGold, kGoldDark);
    ellipse(cr, 92 + x, 10, 7, 4);
    fillPath(cr, kInk);
  }
  return c;
}

Pose armed() {
  Pose p;
  p.form = 1;
  p.open = 1;
  p.spread = 1;
  return p;
}

}  // namespace

Look suit() {
  Look look;
  look.armature = "npc17";
  look.width = 300;
  look.parts.push_back({"rack", "root", {}, {0.5, 0}, [](const Pose& p) {
                          return Key{.y = mix(120, 186, easeOut(p.form)) + stepBob(p) -
                                          4 * p.recoil * !p.rockets.empty()};
                        }});
  look.parts.back().pictures.push_back(rack());
  for (int side : {-1, 1}) {
    Part gun{side < 0 ? "gun_l" : "gun_r", "root", {}, {0.5, 0}, [side](const Pose& p) {
               const double out = mix(80, 120, p.spread);
               const double kick = p.firing.size() == 2 && p.firing[0] == 0 ? 4 * p.recoil : 0;
               return Key{.x = side * mix(62, out, p.form),
                          .y = mix(120, 172, easeOut(p.form)) + stepBob(p) - kick,
                          .rotation = side * 12 * (1 - 2 * p.spread) * p.form};
             }};
    gun.pictures.push_back(minigun());
    look.parts.push_back(std::move(gun));
  }
  for (int side : {-1, 1}) {
    Part leg{side < 0 ? "leg_l" : "leg_r", "root", {}, {0.5, 1}, [side](const Pose& p) {
               const double up = footLift(p, side);
               return Key{.x = side * 40.0, .y = 66 + 10 * up, .scaleY = 1 - 0.15 * up};
             }};
    leg.pictures.push_back(boss::leg());
    look.parts.push_back(std::move(leg));
  }
  look.parts.push_back({"torso", "root", {}, {0.5, 0}, [](const Pose& p) { return Key{.y = 46 + stepBob(p)}; }});
  look.parts.back().pictures.push_back(torso());
  for (int side : {-1, 1}) {
    Part a{side < 0 ? "arm_l" : "arm_r", "root", {}, {0.5, 1}, [side](const Pose& p) {
             const double swing = p.stride < 0 ? 0 : 6 * std::sin(2 * kPi * p.stride);
             return Key{.x = side * 112.0, .y = 180 + stepBob(p), .rotation = side * (4 + swing + 10 * p.form)};
           }};
    a.pictures.push_back(arm());
    look.parts.push_back(std::move(a));
  }
  look.parts.push_back({"core", "root", {}, {0.5, 0.5}, [](const Pose& p) { return Key{.y = kCoreY + stepBob(p)}; }});
  look.parts.back().pictures.push_back(reactor());
  for (int side : {-1, 1}) {
    Part plate{side < 0 ? "armour_l" : "armour_r", "core", {}, {0.5, 0.5}, [side](const Pose& p) {
                 return Key{.x = side * (21 + 50 * easeInOut(p.open))};
               }};
    plate.pictures.push_back(chestPlate(side));
    look.parts.push_back(std::move(plate));
  }
  look.parts.push_back({"rifle", "root", {}, {0.5, 0.5}, [](const Pose& p) {
                          const double kick = p.firing.size() == 3 ? 3 * p.recoil : 0;
                          return Key{.y = mix(90, 70, easeOut(p.form)) + stepBob(p) + kick,
                                     .opacity = clamp01(p.form * 2)};
                        }});
  look.parts.back().pictures.push_back(rifle());
  look.parts.push_back({"head", "root", {}, {0.5, 0}, [](const Pose& p) {
                          return Key{.y = 184 + stepBob(p), .rotation = -0.5 * p.tilt};
                        }});
  look.parts.back().pictures.push_back(helmet());
  for (int side : {-1, 1}) {
    Part pad{side < 0 ? "pauldron_l" : "pauldron_r", "root", {}, {0.5, 0.3}, [side](const Pose& p) {
               return Key{.x = side * 86.0, .y = 176 + stepBob(p), .rotation = -side * 14 * easeOut(p.form)};
             }};
    pad.pictures.push_back(pauldron(side));
    look.parts.push_back(std::move(pad));
  }
  look.muzzles = {{"gun_l", {0, 46}}, {"gun_r", {0, 46}}};
  for (double x : kRifleBarrels) look.muzzles.push_back({"rifle", {x, 17 - (32 - 8 * 0.7)}});
  for (double x : kTubes) look.muzzles.push_back({"rack", {x, 62}});
  for (double x : {-66.0, -22.0, 22.0, 66.0}) look.rockets.push_back({{x, 230}, 480});

  // A slow, heavy stride; the weapons take most of a second to come out and go away again; the miniguns
  // spin up fast between shots, the rack fires every 0.6 s and the full launch takes two thirds of a second.
  for (int side : {-1, 1})
    look.motions.push_back({side < 0 ? "boss05_move_left" : "boss05_move_right", 60, [side](int f) {
                              Pose p;
                              p.stride = f / 30.0;
                              p.tilt = -side * 0.8;
                              return p;
                            }});
  look.motions.push_back({"boss05_stop_showweapon", 50, [](int f) {
                            Pose p;
                            p.form = ramp(f, 4, 36);
                            p.spread = 0;
                            p.open = ramp(f, 42, 49);
                            p.charging = {0, 1, 5, 6, 7, 8, 9, 10};
                            p.charge = ramp(f, 34, 49);
                            return p;
                          }});
  look.motions.push_back({"boss05_stop_hideweapon", 45, [](int f) {
                            Pose p;
                            p.open = 1 - ramp(f, 0, 6);
                            p.form = 1 - ramp(f, 8, 38);
                            p.spread = 1 - ramp(f, 0, 10);
                            return p;
                          }});
  const struct {
    const char* name;
    int frames;
    double spread;
    std::vector<int> muzzles;
    bool rockets;
  } volleys[] = {{"boss05_stop_mingunfireinside", 24, 0, {0, 1}, false},
                 {"boss05_stop_mingunfiremiddle", 24, 0.5, {0, 1}, false},
                 {"boss05_stop_mingunfireoutside", 24, 1, {0, 1}, false},
                 {"boss05_stop_riflefiremiddle", 30, 1, {2, 3, 4}, false},
                 {"boss05_stop_launchleft", 36, 1, {5, 8}, false},
                 {"boss05_stop_launchmiddle", 36, 1, {6, 9}, false},
                 {"boss05_stop_launchright", 36, 1, {7, 10}, false},
                 {"boss05_stop_launchall", 40, 1, {5, 6, 7, 8, 9, 10}, true}};
  for (const auto& v : volleys)
    look.motions.push_back({v.name, v.frames, [v](int f) {
                              Pose p = armed();
                              p.spread = v.spread;
                              shotAt(p, f, v.frames, v.muzzles);
                              if (v.rockets) {
                                p.rockets = {0, 1, 2, 3};
                                p.launch = f / 16.0;
                                p.charge = 0;
                              }
                              return p;
                            }});
  look.motions.push_back({"boss05_hit", 20, [](int f) {
                            Pose p = armed();
                            hitAt(p, f, 20);
                            return p;
                          }});
  look.motions.push_back({"boss05_dead", 100, [](int f) {
                            Pose p = armed();
                            dyingAt(p, f, 100);
                            return p;
                          }});
  return look;
}

}  // namespace assetgen::boss
