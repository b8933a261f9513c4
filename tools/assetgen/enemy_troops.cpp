// The troops who walk across the field: "npc06" behind a riot shield (a shot at the shield is wrong), who
// lowers it to fire a volley from the three tubes on his shoulders; "npc07", a heavy gunner with a cannon
// over his shoulder; "npc12", a runner firing from the hip.
#include "enemy_rig.h"
#include "palette.h"

#include <cmath>
#include <string>

namespace assetgen::enemy {

using namespace palette;

namespace {

// A tall steel shield with a window; it covers the walker from the knees to the eyes.
Canvas riotShield(bool slung) {
  const int w = 86, h = slung ? 40 : 104;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, w - 6, (slung ? 104 : h) - 6, 12);
  fillOutlined(cr, Gradient::linear(0, 0, w, 0, {{0, kSteelLight}, {0.5, Color::hex(0xD8E0E8)}, {1, kSteel}}), kInk,
               kLine);
  if (!slung) {
    roundedRect(cr, 18, 14, w - 36, 16, 5);
    fillOutlined(cr, Color::hex(0x2A3440, 0.85), kInk, 2.5);
    // Painted chevrons: a shield, not a body.
    for (double y : {52.0, 72.0}) {
      cairo_move_to(cr, 16, y + 10);
      cairo_line_to(cr, w / 2.0, y);
      cairo_line_to(cr, w - 16, y + 10);
    }
    strokePath(cr, Color::hex(0xF2C230), 6);
  }
  return c;
}

// Three tubes on a yoke over the shoulders, their bores facing the hero at the height the shots start.
Canvas tubeYoke() {
  constexpr int kW = 128, kH = 40;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  block(cr, 10, 20, kW - 20, 12, 4, kSteelDark.lighter(0.2), kSteelDark);
  for (double x : {14.0, 64.0, 114.0}) {
    ellipse(cr, x, 18, 12, 12);
    shade(cr, kSteel);
    ellipse(cr, x, 18, 6, 6);
    fillPath(cr, kInk);
  }
  return c;
}

// A short cannon from its bore end, the bore at the top, the pivot at its foot behind the shoulder.
Canvas shoulderCannon() {
  constexpr int kW = 46, kH = 58;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  block(cr, 11, 16, 24, 40, 5, kSteelLight, kSteel);
  block(cr, 11, 30, 24, 8, 2, kRed, kRedDark);
  ellipse(cr, 23, 17, 19, 15);
  shade(cr, kSteelLight.lighter(0.2));
  ellipse(cr, 23, 17, 10, 8);
  fillPath(cr, kInk);
  return c;
}

Canvas hipGun(Color skin) {
  constexpr int kW = 24, kH = 34;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  polygon(cr, {{4, 4}, {20, 4}, {16, 26}, {8, 26}});
  fillOutlined(cr, Gradient::linear(0, 0, 0, kH, {{0, kSteelLight}, {1, kSteelDark}}), kInk, kLine);
  ellipse(cr, 12, 27, 6, 5);
  shade(cr, kSteelDark);
  ellipse(cr, 12, 27, 3, 2.5);
  fillPath(cr, kInk);
  ellipse(cr, 12, 7, 7, 6);
  shade(cr, skin);
  return c;
}

void addSided(Kind& k, const std::string& rest, int frames, const std::function<Pose(int, int facing)>& pose,
              const std::vector<int>& muzzles = {}, const std::string& popup = {}) {
  for (int facing : {-1, 1})
    k.steps.push_back({sided(k.name, facing, rest), frames, [pose, facing](int f) { return pose(f, facing); }, muzzles,
                       popup, facing});
}

}  // namespace

Kind shieldTrooper() {
  const Outfit o{Color::hex(0x3E5C7A), Color::hex(0x2E4660), Color::hex(0x22303E), Color::hex(0x2E4660), kVisor};
  Kind k{.name = "npc06",
         .figure = soldierFigure(o, true, false),
         .muzzles = {{1, {-50, 150}}, {2, {0, 150}}, {3, {50, 150}}},
         .hitAt = {0, 100},
         .steps = {}};
  auto& pieces = k.figure.pieces;
  pieces.insert(pieces.begin(), piece("slung", "root", Role::Slung, riotShield(true), {0.5, 1}, 0, 108));
  // The yoke sits behind the head, the middle bore just over the helmet.
  pieces.insert(pieces.end() - 1, piece("gun", "body", Role::Gun, tubeYoke(), {0.5, 0.55}, 0, 76));
  pieces.push_back(piece("shield", "root", Role::Shield, riotShield(false), {0.5, 0}, 0, 26));

  using namespace poses;
  // At 2 units a frame a step of 45 frames carries him 90 units.
  addSided(k, "_move_cover", 45, [](int f, int) {
    Pose p = walk(f, 45, 1);
    p.shield = 1;
    return p;
  });
  addSided(k, "_move_scout", 45, [](int f, int) { return walk(f, 45, 1); });
  addSided(k, "_stop_coveroff", 40, [](int f, int) {
    Pose p = hold(f, 40, 0);
    p.shield = f < 16 ? 1 : 0;
    return p;
  });
  addSided(k, "_stop_fire", 30, [](int f, int) { return shoot(f, 30, 0); }, {1, 2, 3});
  addSided(k, "_hit", 24, [](int f, int) { return hit(f, 24); });
  addSided(k, "_wronghit", 24, [](int f, int) {
    Pose p = hit(f, 24);
    p.shield = 1;
    return p;
  });
  addSided(
      k, "_dead", 60, [](int f, int) { return death(f, 60); }, {}, "+3");
  addSided(
      k, "_dead_-10", 60,
      [](int f, int) {
        Pose p = death(f, 60);
        p.shield = 1;
        return p;
      },
      {}, "-10");
  return k;
}

Kind walkingGunner() {
  const Outfit o{Color::hex(0x4A3A40), Color::hex(0x34282E), Color::hex(0x8E1A15), Color::hex(0x2A2226), kGoggles};
  Kind k{.name = "npc07",
         .figure = soldierFigure(o, true, false),
         .muzzles = {{1, {-50, 150}}, {2, {0, 150}}, {3, {50, 150}}},
         .hitAt = {0, 100},
         .steps = {}};
  // A heavy: broad in the chest.
  for (Piece& p : k.figure.pieces)
    if (p.bone == "body") p.pictures.front() = enemyTorso(86, 62, o.cloth, o.strap);
  // The cannon turns about its foot and slides, so its bore reaches 50 to either side at 150.
  Piece cannon = piece("gun", "body", Role::Gun, shoulderCannon(), {0.5, 0.05}, 0, 58);
  cannon.aimTurn = -35;
  cannon.aimShift = 30;
  auto& pieces = k.figure.pieces;
  pieces.insert(pieces.end() - 1, std::move(cannon));

  using namespace poses;
  // A step of 40 frames is 80 units; the hold shows the aim for three quarters of a second before the
  // three shots of a third of a second each.
  addSided(k, "_move_scout", 40, [](int f, int) { return walk(f, 40, 1); });
  const char* holds[] = {"L", "M", "R"};
  const char* fires[] = {"_left", "_middle", "_right"};
  for (int i = 0; i < 3; ++i) {
    const double aim = i - 1.0;
    addSided(k, std::string("_stop_holdfire") + holds[i], 45, [aim](int f, int) { return hold(f, 45, aim); });
    addSided(k, std::string("_stop_fire") + fires[i], 20, [aim](int f, int) { return shoot(f, 20, aim); }, {i + 1});
  }
  addSided(k, "_hit", 24, [](int f, int) { return hit(f, 24); });
  addSided(
      k, "_dead", 60, [](int f, int) { return death(f, 60); }, {}, "+4");
  return k;
}

Kind runner() {
  const Outfit o{Color::hex(0xA83A2E), Color::hex(0x4A3A34), Color::hex(0x2A2220), Color::hex(0xF2C230), kBandana};
  Kind k{.name = "npc12",
         .figure = soldierFigure(o, true, false),
         .muzzles = {{1, {0, 50}}},
         .hitAt = {0, 100},
         .steps = {}};
  k.figure.pieces.push_back(piece("gun", "body", Role::Gun, hipGun(o.skin), {0.5, 1}, 0, 26));
  // Hunched into the run: the leaning head stays under the hit box's top.
  for (Piece& p : k.figure.pieces)
    if (p.bone == "head") p.y -= 3;

  using namespace poses;
  // Leans into the run; half a second a stride, a shot at the start of each firing stride.
  auto run = [](int f, int facing) {
    Pose p = walk(f, 30, 1.5);
    p.tilt = -5.0 * facing;
    return p;
  };
  addSided(k, "_move_scout", 30, run);
  addSided(k, "_move_fire", 30,
           [run](int f, int facing) {
             Pose p = run(f, facing);
             p.flash = f <= 6 ? 1 - f / 7.0 : 0;
             p.recoil = f < 6 ? 1 - f / 6.0 : 0;
             return p;
           },
           {1});
  addSided(k, "_hit", 24, [](int f, int) { return hit(f, 24); });
  addSided(
      k, "_dead", 60, [](int f, int) { return death(f, 60); }, {}, "+2");
  return k;
}

}  // namespace assetgen::enemy
