// The two vehicles: "npc08", a wheeled launcher truck with a machine-gun turret on the left and a rack of three
// rocket tubes on the right, and "npc09", a tracked carrier with a rocket pod on each side and a triple gun on
// top. Their hulls fill the hit box; the weapons reach out to where their shots start.
#include "enemy_rig.h"
#include "palette.h"

#include <string>

namespace assetgen::enemy {

using namespace palette;

namespace {

constexpr Color kTruck = Color::hex(0x56626E);
constexpr Color kCarrier = Color::hex(0x9A5A3E);

Canvas tyre(int variant) {
  constexpr int kW = 30, kH = 44;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  block(cr, 2, 2, kW - 4, kH - 4, 8, Color::hex(0x3A3E44), Color::hex(0x1E2226));
  for (double y = 6 + variant * 5; y < kH - 4; y += 10) {
    cairo_move_to(cr, 6, y);
    cairo_line_to(cr, kW - 6, y);
  }
  strokePath(cr, kInk, 2.5);
  return c;
}

// A hull from the front: armour plates, a slit window, headlights and a red stripe, the enemy's mark.
Canvas hullFront(int w, int h, Color paint, bool cab) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  polygon(cr, {{6, h - 3.0}, {w - 6.0, h - 3.0}, {w - 3.0, h * 0.35}, {w - 14.0, 4}, {14, 4}, {3, h * 0.35}});
  fillOutlined(cr, Gradient::linear(0, 0, 0, h, {{0, paint.lighter(0.2)}, {1, paint.darker(0.3)}}), kInk, kLine);
  if (cab) {
    roundedRect(cr, w * 0.22, 12, w * 0.56, h * 0.26, 5);
    fillOutlined(cr, Gradient::linear(0, 12, 0, 12 + h * 0.26, {{0, Color::hex(0x9FD0E8)}, {1, Color::hex(0x3A6A8A)}}),
                 kInk, 2.5);
  } else {
    block(cr, w * 0.3, 14, w * 0.4, 9, 3, kInkSoft, kInk);
  }
  block(cr, 4, h * 0.5, w - 8, 9, 2, kRed, kRedDark);
  for (double x : {w * 0.18, w * 0.82}) {
    ellipse(cr, x, h * 0.72, 7, 6);
    shade(cr, kGoldLight);
  }
  block(cr, w * 0.35, h * 0.64, w * 0.3, h * 0.22, 3, paint.darker(0.35), paint.darker(0.55));
  return c;
}

// Bores facing the viewer along a box: a rocket rack, a gun pod.
Canvas tubeBox(int w, int h, int tubes, double bore, Color paint) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  block(cr, 3, 3, w - 6, h - 6, 6, paint.lighter(0.2), paint.darker(0.25));
  for (int i = 0; i < tubes; ++i) {
    const double x = tubes == 1 ? w / 2.0 : 3 + bore + 4 + i * (w - 2 * (bore + 7)) / (tubes - 1.0);
    ellipse(cr, x, h / 2.0, bore + 3, bore + 3);
    shade(cr, kSteel);
    ellipse(cr, x, h / 2.0, bore, bore);
    fillPath(cr, kInk);
  }
  return c;
}

Piece weapon(std::string bone, Canvas picture, Pivot pivot, double x, double y, double turn, double shift,
             int channel) {
  Piece p = piece(std::move(bone), "body", Role::Gun, std::move(picture), pivot, x, y);
  p.aimTurn = turn;
  p.aimShift = shift;
  p.channel = channel;
  return p;
}

void addVehicleSteps(Kind& k, const std::string& popup) {
  using namespace poses;
  const std::string& n = k.name;
  for (const char* side : {"_left", "_right"})
    k.steps.push_back({n + "_move_scout" + side, 50, [](int f) { return walk(f, 50, 2); }});
  k.steps.push_back({n + "_hit", 24, [](int f) { return hit(f, 24); }});
  k.steps.push_back({n + "_dead",
                     60,
                     [](int f) {
                       Pose p = death(f, 60);
                       p.tilt *= 0.4;
                       return p;
                     },
                     {},
                     popup});
}

}  // namespace

Kind launcherTruck() {
  Figure fig{.pieces = {}, .duckDrop = 0, .squat = 0.12, .headTuck = 0, .legsBelow = -1};
  for (int side : {-1, 1}) {
    Piece w = piece(side < 0 ? "wheel_l" : "wheel_r", "root", Role::Wheel, tyre(0), {0.5, 0}, side * 46, 0);
    w.pictures.push_back(tyre(1));
    fig.pieces.push_back(std::move(w));
  }
  fig.pieces.push_back(piece("body", "root", Role::Body, hullFront(100, 92, kTruck, true), {0.5, 0}, 0, 30));
  // Gun pod on a post at the left, its bores turning from 100 left to 20 right; the rack on the right holds
  // its tubes at 0, 60 and 120.
  Canvas pod(40, 62);
  {
    block(pod.cr(), 15, 26, 10, 34, 3, kSteel, kSteelDark);
    pod.place(tubeBox(40, 30, 2, 5, kTruck.darker(0.2)), 0, 0);
  }
  fig.pieces.push_back(weapon("gun", std::move(pod), {0.5, 0}, -45, 75, -42, 27, 0));
  fig.pieces.push_back(weapon("rack", tubeBox(150, 44, 3, 9, kOliveDark), {0.4, 0.3}, 44, 111, -4, 0, 1));
  Kind k{.name = "npc08",
         .figure = std::move(fig),
         .muzzles = {{1, {-100, 150}}, {2, {-60, 150}}, {3, {20, 150}}, {4, {0, 150}}, {5, {60, 150}}, {6, {120, 150}}},
         .hitAt = {0, 90},
         .steps = {}};

  using namespace poses;
  // A hold of five sixths of a second shows where the next volley goes; a rocket every half second, a round
  // every third of a second.
  const char* holds[] = {"L", "M", "R"};
  const char* sides[] = {"_left", "_middle", "_right"};
  for (int i = 0; i < 3; ++i) {
    const double aim = i - 1.0;
    k.steps.push_back({"npc08_stop_holdfire" + std::string(holds[i]), 50, [aim](int f) { return hold(f, 50, aim); }});
    k.steps.push_back(
        {"npc08_stop_launch" + std::string(sides[i]), 30, [aim](int f) { return shoot(f, 30, aim); }, {i + 4}});
    k.steps.push_back(
        {"npc08_stop_fire" + std::string(sides[i]), 20, [aim](int f) { return shoot(f, 20, aim); }, {i + 1}});
  }
  addVehicleSteps(k, "+5");
  return k;
}

Kind rocketCarrier() {
  Figure fig{.pieces = {}, .duckDrop = 0, .squat = 0.12, .headTuck = 0, .legsBelow = -1};
  for (int side : {-1, 1}) {
    Piece t = piece(side < 0 ? "track_l" : "track_r", "root", Role::Wheel, hero::trackPicture(34, 50, 2, 7, 0),
                    {0.5, 0}, side * 44, 0);
    t.pictures.push_back(hero::trackPicture(34, 50, 2, 7, 1));
    fig.pieces.push_back(std::move(t));
  }
  // Pods on arms either side at 80 out; a triple gun on the roof sweeps 30 either way.
  for (int side : {-1, 1}) {
    Canvas arm(60, 14);
    block(arm.cr(), 2, 2, 56, 10, 4, kSteel, kSteelDark);
    fig.pieces.push_back(piece(side < 0 ? "arm_l" : "arm_r", "root", Role::Body, std::move(arm),
                               {side < 0 ? 1.0 : 0.0, 0.5}, side * 30, 134));
  }
  fig.pieces.push_back(piece("body", "root", Role::Body, hullFront(100, 100, kCarrier, false), {0.5, 0}, 0, 26));
  for (int side : {-1, 1})
    fig.pieces.push_back(piece(side < 0 ? "pod_l" : "pod_r", "root", Role::Body, tubeBox(44, 52, 1, 10, kOliveDark),
                               {0.5, 0.5}, side * 80, 150));
  fig.pieces.push_back(weapon("gun", tubeBox(60, 28, 3, 5, kSteelDark), {0.5, 0.3}, 0, 118, 0, 30, 0));
  Kind k{.name = "npc09",
         .figure = std::move(fig),
         .muzzles = {{1, {-30, 150}}, {2, {0, 150}}, {3, {30, 150}}, {4, {80, 150}}, {5, {-80, 150}}},
         .hitAt = {0, 90},
         .steps = {}};

  using namespace poses;
  for (int facing : {-1, 1})
    k.steps.push_back({facing < 0 ? "npc09_move_launcher_left" : "npc09_move_launcher_right",
                       50,
                       [](int f) {
                         Pose p = walk(f, 50, 2);
                         p.flash = f <= 6 ? 1 - f / 7.0 : 0;
                         return p;
                       },
                       {4, 5}});
  const char* sides[] = {"_left", "_middle", "_right"};
  for (int i = 0; i < 3; ++i) {
    const double aim = i - 1.0;
    k.steps.push_back(
        {"npc09_stop_fire" + std::string(sides[i]), 24, [aim](int f) { return shoot(f, 24, aim); }, {i + 1}});
  }
  addVehicleSteps(k, "+6");
  return k;
}

}  // namespace assetgen::enemy
