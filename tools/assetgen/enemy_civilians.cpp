// The two who must be read before they are shot: "npc10", the soldier who fires a few rounds and then waves a
// white flag (shooting him then costs points), and "npc11", the civilian hostage with a placard that says when
// a shot is wrong and when it frees him.
#include "enemy_rig.h"
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::enemy {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;

// Both arms raised, open hands; with a flag the right hand holds a white flag on a stick.
Canvas raisedArms(Color sleeve, Color skin, bool flag) {
  constexpr int kW = 100, kH = 96;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  if (flag) {
    cairo_move_to(cr, 84, kH - 40);
    cairo_line_to(cr, 84, 4);
    strokeOutlined(cr, Color::hex(0x8A5A2E), 4, kInk, 2);
    cairo_move_to(cr, 84, 6);
    cairo_curve_to(cr, 66, 0, 56, 14, 40, 8);
    cairo_line_to(cr, 42, 40);
    cairo_curve_to(cr, 58, 46, 68, 32, 84, 38);
    cairo_close_path(cr);
    fillOutlined(cr, kWhite, kInk, kLine);
  }
  for (int s : {-1, 1}) {
    const double x = 50 + s * 32;
    polygon(cr, {{x - 7, kH - 2}, {x + 7, kH - 2}, {x + 6 + s * 4, kH - 46}, {x - 6 + s * 4, kH - 46}});
    fillOutlined(cr, Gradient::linear(0, kH - 46, 0, kH, {{0, sleeve.lighter(0.15)}, {1, sleeve.darker(0.2)}}), kInk,
                 kLine);
    ellipse(cr, x + s * 4, kH - 52, 8, 9);
    shade(cr, skin);
  }
  return c;
}

// A shirt and braces, a rope around the chest and the arms tied in front.
Canvas civilianTorso() {
  constexpr int kW = 64, kH = 60;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const Color shirt = Color::hex(0xF2EEE2);
  polygon(cr, {{16, kH - 3}, {48, kH - 3}, {56, 18}, {45, 6}, {19, 6}, {8, 18}});
  fillOutlined(cr, Gradient::linear(0, 0, 0, kH, {{0, shirt}, {1, shirt.darker(0.15)}}), kInk, kLine);
  polygon(cr, {{26, 6}, {32, 16}, {38, 6}});
  shade(cr, Color::hex(0x4A8AD0));
  for (int s : {-1, 1}) {
    block(cr, s < 0 ? 3 : kW - 15, 12, 12, 34, 6, shirt, shirt.darker(0.2));
    ellipse(cr, 32 + s * 8, 44, 6, 5.5);
    shade(cr, Color::hex(0xE8B48A));
  }
  for (double y : {30.0, 40.0}) {
    cairo_move_to(cr, 4, y);
    cairo_curve_to(cr, 22, y + 5, 42, y + 5, 60, y);
  }
  strokeOutlined(cr, Color::hex(0xC8A060), 4, kInk, 1.5);
  return c;
}

// The placard: a red "no" over a bullet while a shot would hurt him, a green target while a shot frees him.
Canvas placard(bool canBeShot) {
  constexpr int kW = 64, kH = 56;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, kW - 6, kH - 6, 6);
  fillOutlined(cr, kWhite, kInk, kLine);
  const double cx = kW / 2.0, cy = kH / 2.0;
  if (!canBeShot) {
    polygon(cr, {{cx - 4, cy + 12}, {cx + 4, cy + 12}, {cx + 4, cy - 4}, {cx, cy - 13}, {cx - 4, cy - 4}});
    fillOutlined(cr, kGold, kInk, 2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 19, 0, 2 * kPi);
    strokePath(cr, kRed, 6);
    cairo_move_to(cr, cx - 13, cy - 13);
    cairo_line_to(cr, cx + 13, cy + 13);
    strokePath(cr, kRed, 6);
  } else {
    const Color green = Color::hex(0x2FA84A);
    for (double r : {20.0, 12.0}) {
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
      strokePath(cr, green, 5);
    }
    ellipse(cr, cx, cy, 4.5, 4.5);
    fillPath(cr, green);
  }
  return c;
}

}  // namespace

Kind surrenderer() {
  const Outfit o{Color::hex(0xA8A490), Color::hex(0x7E7A66), Color::hex(0x5A4A30), Color::hex(0x6E6A56), kCap};
  Kind k{.name = "npc10",
         .figure = soldierFigure(o, true, true),
         .muzzles = {{1, {0, 50}}},
         .hitAt = {0, 110},
         .steps = {}};
  Canvas rifle(26, 54);
  {
    cairo_t* cr = rifle.cr();
    polygon(cr, {{5, 4}, {21, 4}, {17, 42}, {9, 42}});
    fillOutlined(cr, Gradient::linear(0, 0, 0, 54, {{0, Color::hex(0x8A6A44)}, {1, Color::hex(0x5A4028)}}), kInk,
                 kLine);
    ellipse(cr, 13, 46, 7, 6);
    shade(cr, kSteel);
    ellipse(cr, 13, 46, 3.5, 3);
    fillPath(cr, kInk);
    for (int s : {-1, 1}) {
      ellipse(cr, 13 + s * 8, 9, 6.5, 6);
      shade(cr, o.skin);
    }
  }
  k.figure.pieces.push_back(piece("gun", "body", Role::Gun, std::move(rifle), {0.5, 1}, 0, 46));
  k.figure.pieces.push_back(piece("flag", "body", Role::Flag, raisedArms(o.cloth, o.skin, true), {0.5, 0}, 0, 36));

  using namespace poses;
  // Walks 90 units a step at its 3 a frame; the flag stays up a second and a half, long enough to stop firing.
  k.steps.push_back({"npc10_cover", 60, [](int f) { return cover(f, 60); }});
  k.steps.push_back({"npc10_scout", 60, [](int f) { return scout(f, 60); }});
  for (int facing : {-1, 1})
    k.steps.push_back({facing < 0 ? "npc10_move_left" : "npc10_move_right",
                       30,
                       [](int f) { return walk(f, 30, 1); },
                       {},
                       {},
                       facing});
  for (const char* n : {"npc10_fire01", "npc10_fire02", "npc10_fire03"})
    k.steps.push_back({n, 30, [](int f) { return fire(f, 30, 0); }, {1}});
  k.steps.push_back({"npc10_surrender", 90, [](int f) {
                       Pose p = scout(f, 90);
                       p.aim[0] = 0;
                       p.look = 0.3 * std::sin(f * 0.2);
                       p.hands = std::min(1.0, f / 8.0);
                       return p;
                     }});
  k.steps.push_back({"npc10_hit", 24, [](int f) { return hit(f, 24); }});
  k.steps.push_back({"npc10_hit_+4", 60, [](int f) { return death(f, 60); }, {}, "+4"});
  k.steps.push_back({"npc10_hit_-4",
                     60,
                     [](int f) {
                       Pose p = death(f, 60);
                       p.hands = 1;
                       return p;
                     },
                     {},
                     "-4"});
  return k;
}

Kind hostage() {
  Figure fig{.pieces = {}, .duckDrop = 73, .squat = 0.2, .headTuck = 14, .legsBelow = 0.8};
  for (int side : {-1, 1}) {
    Piece leg = piece(side < 0 ? "leg_l" : "leg_r", "root", Role::Leg,
                      enemyLeg(22, 56, Color::hex(0x3A5A9A), Color::hex(0x5A3A24)), {0.5, 1}, side * 10, 55);
    leg.side = side;
    fig.pieces.push_back(std::move(leg));
  }
  fig.pieces.push_back(piece("body", "root", Role::Body, civilianTorso(), {0.5, 0}, 0, 52));
  fig.pieces.push_back(piece("head", "body", Role::Head, enemyHead(Color::hex(0xE8B48A), Color::hex(0x6A4020), kHair),
                             {0.5, 0.06}, 0, 49));
  fig.pieces.push_back(piece("freed", "body", Role::Flag, raisedArms(Color::hex(0xF2EEE2), Color::hex(0xE8B48A), false),
                             {0.5, 0}, 0, 36));
  Piece sign = piece("sign", "body", Role::Sign, placard(false), {0.5, 0.5}, 0, 26);
  sign.pictures.push_back(placard(true));
  fig.pieces.push_back(std::move(sign));
  Kind k{.name = "npc11", .figure = std::move(fig), .muzzles = {}, .hitAt = {0, 100}, .steps = {}};

  using namespace poses;
  // A second and a half when a shot is wrong, then a second when it frees him.
  k.steps.push_back({"npc11_cover", 60, [](int f) { return cover(f, 60); }});
  k.steps.push_back({"npc11_donotshoot", 90, [](int f) {
                       Pose p = scout(f, 90);
                       p.x = 1.5 * std::sin(f * 1.7);  // trembling
                       p.sign = 0;
                       return p;
                     }});
  k.steps.push_back({"npc11_canbeshoot", 60, [](int f) {
                       Pose p = scout(f, 60);
                       p.sign = 1;
                       return p;
                     }});
  k.steps.push_back({"npc11_hit_failed",
                     60,
                     [](int f) {
                       Pose p = death(f, 60);
                       p.sign = 0;
                       return p;
                     },
                     {},
                     "-10"});
  k.steps.push_back({"npc11_hit_saved",
                     60,
                     [](int f) {
                       const double jump = f < 30 ? 24 * std::sin(kPi * f / 30) : 0;
                       const double fade = f < 40 ? 1 : 1 - (f - 40) / 20.0;
                       return Pose{.y = jump, .hands = 1, .fade = fade, .popup = f / 60.0, .frame = f};
                     },
                     {},
                     "+10"});
  return k;
}

}  // namespace assetgen::enemy
