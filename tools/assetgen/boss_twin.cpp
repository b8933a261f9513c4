// Boss 2 ("npc14"): twin half-tanks in steel and orange with an armoured command pod between them. Apart, the
// pod's doors are shut and only its top cannon fires; the halves close in on it to fire their turrets, and the
// doors open on the glowing pod while they do.
#include "boss_rig.h"
#include "hero_rig.h"
#include "palette.h"

#include <cmath>
#include <numbers>

namespace assetgen::boss {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kHull = Color::hex(0x4E5A6A);
constexpr Color kTrim = Color::hex(0xF07A22);
constexpr double kApart = 130, kTogether = 98;  // hull centres from the middle
constexpr int kHullW = 120, kHullH = 164;
constexpr double kCab = 38;  // the raised cab over the hull, which carries the turret

double hullX(const Pose& p) { return kApart + (kTogether - kApart) * p.form; }
double bob(const Pose& p) { return p.stride < 0 ? 0 : 1.5 * std::sin(4 * kPi * p.stride); }

// The right half seen from the front; the left half is its mirror image. Its track rolls by swapping pictures.
Canvas hull(int side, int variant) {
  Canvas c = sidedCanvas(kHullW, kHullH, side);
  cairo_t* cr = c.cr();
  plate(cr, 30, 4, 76, kCab + 16, 8, kTrim.darker(0.15));
  for (double x : {44.0, 68.0}) hero::block(cr, x, 18, 18, 7, 2, kInk, kInkSoft);
  cairo_translate(cr, 0, kCab);
  hero::block(cr, 62, 76, 50, 48, 8, Color::hex(0x3A3F46), Color::hex(0x22262B));
  cairo_save(cr);
  roundedRect(cr, 64, 78, 46, 44, 7);
  cairo_clip(cr);
  for (double y = 78 + variant * 5; y < kHullH - kCab; y += 10) {
    cairo_move_to(cr, 62, y);
    cairo_line_to(cr, 112, y);
  }
  strokePath(cr, kInk, 3);
  cairo_restore(cr);
  polygon(cr, {{6, 92}, {4, 30}, {20, 10}, {104, 10}, {116, 30}, {116, 84}, {104, 96}, {18, 100}});
  fillOutlined(cr, Gradient::linear(0, 10, 0, 100, {{0, kHull.lighter(0.3)}, {1, kHull.darker(0.35)}}), kInk,
               hero::kLine);
  cairo_move_to(cr, 4, 30);
  cairo_line_to(cr, 116, 30);
  strokePath(cr, kInk, 2.5);
  plate(cr, 14, 38, 44, 34, 6, kHull.lighter(0.05));
  hazard(cr, 64, 40, 44, 10, kInk);
  ellipse(cr, 90, 64, 9, 8);
  fillOutlined(cr, Color::hex(0xFFF1A8), kInk, 2.5);
  // The inner edge carries the clamps that lock onto the pod.
  for (double y : {44.0, 76.0}) hero::block(cr, 0, y, 14, 12, 3, kTrim.lighter(0.2), kTrim.darker(0.3));
  rivets(cr, 24, 20, 100, 20, 6);
  return c;
}

constexpr int kTurretW = 78, kTurretH = 60;
constexpr double kBarrel = 15;  // barrels either side of the turret's middle

Canvas turret() {
  Canvas c(kTurretW, kTurretH);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 4, 40);
  cairo_curve_to(cr, 4, 2, 74, 2, 74, 40);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, 4, 0, 40, {{0, kHull.lighter(0.35)}, {1, kHull.darker(0.2)}}), kInk,
               hero::kLine);
  hero::block(cr, 18, 14, 42, 8, 3, kTrim, kTrim.darker(0.3));
  for (double x : {39 - kBarrel, 39 + kBarrel}) barrelDown(cr, x, 28, 58, 9, kSteel);
  return c;
}

Canvas pod(bool open) {
  Canvas c(static_cast<int>(kCoreSize), static_cast<int>(kCoreSize));
  cairo_t* cr = c.cr();
  plate(cr, 3, 3, 78, 78, 10, kHull.darker(0.2));
  if (open) {
    hero::block(cr, 12, 12, 60, 60, 8, kInk, kInkSoft);
    glowCore(cr, 42, 42, 24, kTrim);
    for (double y : {16.0, 68.0}) {
      cairo_move_to(cr, 16, y);
      cairo_line_to(cr, 68, y);
    }
    strokePath(cr, kTrim.withAlpha(0.6), 2);
  }
  return c;
}

// One door of the pod; the right one, or its mirror image.
Canvas door(int side) {
  Canvas c = sidedCanvas(44, 78, side);
  cairo_t* cr = c.cr();
  plate(cr, 2, 2, 40, 74, 5, kHull.lighter(0.1));
  hazard(cr, 6, 32, 32, 12, kInk);
  rivets(cr, 36, 10, 36, 68, 5);
  return c;
}

Canvas podTrack() {
  Canvas c(62, 56);
  cairo_t* cr = c.cr();
  hero::block(cr, 6, 18, 50, 36, 8, Color::hex(0x3A3F46), Color::hex(0x22262B));
  hero::block(cr, 14, 2, 34, 22, 4, kSteel, kSteelDark);
  return c;
}

// The pod's cannon, raised on a neck so it fires over the halves.
constexpr int kCannonH = 100;
Canvas cannon() {
  Canvas c(56, kCannonH);
  cairo_t* cr = c.cr();
  hero::block(cr, 18, 40, 20, kCannonH - 42, 4, kSteel, kSteelDark);
  cairo_move_to(cr, 4, 34);
  cairo_curve_to(cr, 4, 2, 52, 2, 52, 34);
  cairo_close_path(cr);
  fillOutlined(cr, Gradient::linear(0, 4, 0, 34, {{0, kTrim.lighter(0.2)}, {1, kTrim.darker(0.3)}}), kInk, hero::kLine);
  barrelDown(cr, 28, 22, 56, 13, kSteelDark);
  return c;
}

Pose merged() {
  Pose p;
  p.form = 1;
  p.open = 1;
  return p;
}

Pose walking(int f, int frames, int side) {
  Pose p;
  p.stride = static_cast<double>(f) / frames;
  p.tilt = -side * 0.8;
  return p;
}

}  // namespace

Look twin() {
  Look look;
  look.armature = "npc14";
  look.width = 380;
  look.parts.push_back({"pod_track", "root", {}, {0.5, 0}, [](const Pose& p) { return Key{.y = -bob(p)}; }});
  look.parts.back().pictures.push_back(podTrack());
  look.parts.push_back(
      {"core", "root", {}, {0.5, 0.5}, [](const Pose& p) { return Key{.y = kCoreY + bob(p) - 2 * p.recoil}; }});
  look.parts.back().pictures.push_back(pod(true));
  for (int side : {-1, 1}) {
    Part d{side < 0 ? "armour_l" : "armour_r", "core", {}, {0.5, 0.5}, [side](const Pose& p) {
             return Key{.x = side * (21 + 44 * easeInOut(p.open))};
           }};
    d.pictures.push_back(door(side));
    look.parts.push_back(std::move(d));
  }
  look.parts.push_back({"cannon", "core", {}, {0.5, 0}, [](const Pose& p) {
                          return Key{.y = 34 - 4 * p.recoil * (p.firing == std::vector<int>{4})};
                        }});
  look.parts.back().pictures.push_back(cannon());
  for (int side : {-1, 1}) {
    const std::string name = side < 0 ? "hull_l" : "hull_r";
    Part h{name, "root", {}, {0.5, 0}, [side](const Pose& p) {
             const double rolling = p.stride >= 0 ? 1 : 0;
             return Key{.x = side * hullX(p),
                        .y = bob(p) * (side < 0 ? 1 : -1),
                        .picture = rolling > 0 && p.frame / 3 % 2 ? 1 : 0};
           }};
    h.pictures.push_back(hull(side, 0));
    h.pictures.push_back(hull(side, 1));
    look.parts.push_back(std::move(h));
    Part t{side < 0 ? "turret_l" : "turret_r", name, {}, {0.5, 0.3}, [side](const Pose& p) {
             const bool fired = !p.firing.empty() && p.firing != std::vector<int>{4};
             return Key{.x = side * 18.0, .y = kHullH + 4 - (fired ? 4 * p.recoil : 0), .rotation = 14 * p.aim};
           }};
    t.pictures.push_back(turret());
    look.parts.push_back(std::move(t));
  }
  // Outer and inner barrels of each turret (seen from the front, left to right), then the pod's cannon.
  const double barrelY = kTurretH * 0.7 - (58 - 9 * 0.7);
  look.muzzles = {{"turret_l", {-kBarrel, barrelY}},
                  {"turret_l", {kBarrel, barrelY}},
                  {"turret_r", {-kBarrel, barrelY}},
                  {"turret_r", {kBarrel, barrelY}},
                  {"cannon", {0, kCannonH - (56 - 13 * 0.7)}}};

  // Short drives, so the pair stays on the field a while; a slow merge and split the player can watch; half a
  // second between volleys.
  for (int side : {-1, 1})
    look.motions.push_back({side < 0 ? "boss02_move_left_scout" : "boss02_move_right_scout", 40,
                            [side](int f) { return walking(f, 40, side); }});
  look.motions.push_back({"boss02_move_separate_cannonmiddle", 40, [](int f) {
                            Pose p = walking(f, 40, 0);
                            shotAt(p, f, 40, {4});
                            return p;
                          }});
  look.motions.push_back({"boss02_stop_merger", 44, [](int f) {
                            Pose p;
                            p.form = ramp(f, 0, 28);
                            p.y = f >= 28 && f < 34 ? -2 : 0;
                            p.open = ramp(f, 36, 43);
                            // Every barrel warms up: a volley is coming.
                            p.charging = {0, 1, 2, 3};
                            p.charge = ramp(f, 28, 43);
                            return p;
                          }});
  look.motions.push_back({"boss02_stop_separate", 40, [](int f) {
                            Pose p;
                            p.open = 1 - ramp(f, 0, 6);
                            p.form = 1 - ramp(f, 10, 36);
                            return p;
                          }});
  const struct {
    const char* name;
    double aim;
    std::vector<int> muzzles;
  } volleys[] = {{"boss02_stop_merger_fireleft", -1, {0, 2}},
                 {"boss02_stop_merger_firemiddle", 0, {0, 3}},
                 {"boss02_stop_merger_fireright", 1, {1, 3}},
                 {"boss02_stop_merger_firemiddltwo", 0, {1, 2}}};
  for (const auto& v : volleys)
    look.motions.push_back({v.name, 30, [aim = v.aim, muzzles = v.muzzles](int f) {
                              Pose p = merged();
                              p.aim = aim;
                              shotAt(p, f, 30, muzzles);
                              return p;
                            }});
  look.motions.push_back({"boss02_hit", 20, [](int f) {
                            Pose p = merged();
                            hitAt(p, f, 20);
                            return p;
                          }});
  look.motions.push_back({"boss02_dead", 100, [](int f) {
                            Pose p = merged();
                            p.form = 1 - 0.5 * ramp(f, 20, 60);
                            dyingAt(p, f, 100);
                            return p;
                          }});
  return look;
}

}  // namespace assetgen::boss
