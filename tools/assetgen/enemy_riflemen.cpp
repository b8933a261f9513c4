// The riflemen "npc01" ... "npc05", who pop up from behind cover: a rifleman, a twin-gun trooper, a
// machine gunner who sweeps, a bazooka man and a grenadier who sweeps. Their guns point down at the hero,
// the muzzles low at the cover's top where the shots start.
#include "enemy_rig.h"
#include "palette.h"

#include <cstdio>
#include <map>
#include <string>

namespace assetgen::enemy {

using namespace palette;

namespace {

constexpr Color kGunMetal = Color::hex(0x2E3036);

// A gun seen from its muzzle end: hands at the top, the barrel coming at the viewer, the bore at the bottom.
// `bore` is the muzzle's radius; the pivot (the hands) is at the top.
Canvas frontGun(int w, int h, double bore, Color body, Color skin, int magazine) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double cx = w / 2.0;
  if (magazine > 0) block(cr, cx + 2, h * 0.3, w / 2.0 - 4, h * 0.22, 2, body.lighter(0.2), body.darker(0.2));
  if (magazine < 0) {
    ellipse(cr, cx - w * 0.22, h * 0.42, w * 0.26, w * 0.26);  // a drum beside the barrel
    shade(cr, kOliveDark);
  }
  polygon(
      cr,
      {{cx - w * 0.32, 4}, {cx + w * 0.32, 4}, {cx + bore + 3, h - bore * 2 - 2}, {cx - bore - 3, h - bore * 2 - 2}});
  fillOutlined(cr, Gradient::linear(0, 0, 0, h, {{0, body.lighter(0.3)}, {1, body.darker(0.2)}}), kInk, kLine);
  ellipse(cr, cx, h - bore - 3, bore + 2.5, bore + 1.5);
  shade(cr, body.lighter(0.35));
  ellipse(cr, cx, h - bore - 3, bore * 0.6, bore * 0.5);
  fillPath(cr, kInk);
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * w * 0.3, 9, 6.5, 6);
    shade(cr, skin);
  }
  return c;
}

struct Rifleman {
  Outfit outfit;
  std::map<int, Point> muzzles;
  bool sweeps;
  int fireFrames;
};

Rifleman riflemanOf(int kind) {
  switch (kind) {
    case 1:  // slate grey, helmet, a plain rifle
      return {{Color::hex(0x5C6A80), Color::hex(0x46526A), Color::hex(0x3A2E28), Color::hex(0x49566B), kHelmet},
              {{1, {0, 50}}},
              false,
              30};
    case 2:  // teal, red beret, two guns
      return {{Color::hex(0x2F7A76), Color::hex(0x24605C), Color::hex(0x2A2E28), kRed, kBeret},
              {{1, {-30, 50}}, {2, {30, 50}}},
              false,
              30};
    case 3:  // navy with goggles, a belt-fed machine gun swept side to side
      return {{Color::hex(0x3A4A8A), Color::hex(0x2C3868), Color::hex(0xB08A30), Color::hex(0x2C3868), kGoggles},
              {{1, {-30, 50}}, {2, {0, 50}}, {3, {30, 50}}},
              true,
              24};
    case 4:  // brown with a cap, a bazooka
      return {{Color::hex(0x8A5A36), Color::hex(0x6A4428), Color::hex(0x3A2E28), Color::hex(0x4A3420), kCap},
              {{1, {0, 50}}},
              false,
              36};
    case 5:  // plum armour with a red visor, a drum grenade launcher swept side to side
      return {{Color::hex(0x74406E), Color::hex(0x5A3056), Color::hex(0x2A2228), Color::hex(0x4A3048), kVisor},
              {{1, {-30, 50}}, {2, {0, 50}}, {3, {30, 50}}},
              true,
              28};
  }
  return {};
}

}  // namespace

Kind rifleman(int kind) {
  char name[8];
  std::snprintf(name, sizeof name, "npc%02d", kind);
  const std::string n = name;
  const Rifleman r = riflemanOf(kind);
  Kind k{
      .name = n, .figure = soldierFigure(r.outfit, false, true), .muzzles = r.muzzles, .hitAt = {0, 110}, .steps = {}};

  // The hands sit 46 above the body's foot, 98 above the origin; each bore comes out at the muzzle's height.
  const Color skin = r.outfit.skin;
  if (kind == 2) {
    for (int side : {-1, 1}) {
      Piece gun = piece(side < 0 ? "gun_l" : "gun_r", "body", Role::Gun, frontGun(20, 54, 5, kGunMetal, skin, side),
                        {0.5, 1}, side * 30, 46);
      gun.side = side;
      k.figure.pieces.push_back(std::move(gun));
    }
  } else {
    Canvas gun = kind == 4   ? frontGun(40, 58, 13, Color::hex(0x5A6A3A), skin, 0)
                 : kind == 5 ? frontGun(34, 54, 9, Color::hex(0x4A4A52), skin, -1)
                 : kind == 3 ? frontGun(30, 54, 6, kGunMetal, skin, 1)
                             : frontGun(24, 54, 5, Color::hex(0x6A4A2E), skin, 1);
    Piece p = piece("gun", "body", Role::Gun, std::move(gun), {0.5, 1}, 0, 46);
    // A swept gun turns about the hands and slides, so its bore reaches 30 to either side.
    if (r.sweeps) {
      p.aimTurn = 22;
      p.aimShift = 12;
    }
    k.figure.pieces.push_back(std::move(p));
  }

  using namespace poses;
  std::vector<int> codes;
  for (const auto& [code, at] : r.muzzles) codes.push_back(code);
  // A second in cover, a second looking out, a quick burst, two thirds of a second to work the gun.
  k.steps.push_back({n + "_cover", 60, [](int f) { return cover(f, 60); }});
  k.steps.push_back({n + "_scout", 60, [](int f) { return scout(f, 60); }});
  if (r.sweeps) {
    const char* sides[] = {"_left", "_middle", "_right"};
    for (int i = 0; i < 3; ++i) {
      const int frames = r.fireFrames;
      k.steps.push_back(
          {n + "_fire" + sides[i], frames, [i, frames](int f) { return fire(f, frames, i - 1.0); }, {i + 1}});
    }
  } else {
    const int frames = r.fireFrames;
    k.steps.push_back({n + "_fire", frames, [frames](int f) { return fire(f, frames, 0); }, codes});
    k.steps.push_back({n + "_fire_interval", 40, [](int f) { return interval(f, 40); }});
  }
  k.steps.push_back({n + "_hit", 24, [](int f) { return hit(f, 24); }});
  for (const char* score : {"+1", "-2", "+2"})
    k.steps.push_back({n + "_hit_" + score, 60, [](int f) { return death(f, 60); }, {}, score});
  return k;
}

}  // namespace assetgen::enemy
