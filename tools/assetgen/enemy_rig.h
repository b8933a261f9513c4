#pragma once

#include "armature.h"
#include "canvas.h"
#include "draw.h"
#include "hero_rig.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// An enemy faces the hero, down the screen, its ground point at the origin. While it can be shot its body
// stands inside the hit box (x -50 .. +50, y +50 .. +150); riflemen duck below their cover's top, 47 above
// their origin. Every kind is parts with roles driven by poses, as the heroes are (enemies.cpp builds them).
namespace assetgen::enemy {

using hero::block;
using hero::kLine;
using hero::shade;

enum class Role {
  Leg,     // steps while walking, hidden when ducked deep in cover
  Body,    // sinks and squats with the duck
  Head,    // tucks in when ducking, turns to look
  Gun,     // swings with the aim, kicks with the recoil
  Wheel,   // swaps its two pictures while moving
  Flag,    // the surrender flag: raised with the hands
  Shield,  // held up in front while covered
  Slung,   // the shield on the back once it is lowered
  Sign,    // the hostage's placard: one picture per phase
};

struct Piece {
  std::string bone;    // also the picture name (with a number per extra picture)
  std::string parent;  // "root", "body" or another piece
  Role role = Role::Body;
  int side = 0;
  std::vector<Canvas> pictures;
  Pivot pivot;
  double x = 0, y = 0;
  double aimTurn = 0;   // guns: degrees turned at full aim
  double aimShift = 0;  // guns: units slid sideways at full aim
  int channel = 0;      // guns: which of the pose's two aims drives it
};

Piece piece(std::string bone, std::string parent, Role role, Canvas picture, Pivot pivot, double x, double y);

struct Figure {
  std::vector<Piece> pieces;  // drawing order, back to front
  double duckDrop = 0;        // how far the figure sinks at rise 0
  double squat = 0;           // share of the body's height lost at rise 0
  double headTuck = 0;        // how far the head sinks into the shoulders at rise 0
  double legsBelow = 0.8;     // legs are hidden below this rise
};

// Everything a movement says about the enemy at one frame.
struct Pose {
  double x = 0, y = 0, tilt = 0;
  double rise = 1;         // 1 standing, 0 ducked behind cover
  double aim[2] = {0, 0};  // -1 left .. +1 right, as seen on the screen
  double recoil = 0;
  double stride = -1;  // walking: phase of the step cycle (negative: standing)
  double look = 0;     // head turned -1 .. 1
  double hands = 0;    // surrender: 0 holding the gun, 1 hands and flag up
  double shield = 0;   // covered trooper: 1 shield up in front
  int sign = -1;       // hostage placard picture, -1 none
  double fade = 1;     // whole figure
  double flash = 0;    // muzzle flash strength at the step's muzzles
  double hit = 0;      // hit burst strength
  double popup = -1;   // score text: 0 .. 1 as it rises, negative none
  int frame = 0;
};

// One movement: its length, the muzzles (shot codes) that flash in it, the score text it shows.
struct Step {
  std::string name;
  int frames = 1;
  std::function<Pose(int frame)> pose;
  std::vector<int> muzzles = {};
  std::string popup = {};
  int facing = 1;  // -1 mirrors the figure: the "left" variant of a sided movement
};

struct Kind {
  std::string name;  // "npc01" ...
  Figure figure;
  std::map<int, Point> muzzles;  // shot code -> where the shot starts, from the origin
  Point hitAt{0, 100};           // where the hit burst shows
  std::vector<Step> steps;
};

// The clothes of a soldier: they tell the kinds apart at a glance.
struct Outfit {
  Color cloth, trousers, strap, hat;
  int hatStyle = 0;
  Color skin = Color::hex(0xD9A27A);
};

// A soldier's legs, torso and head, standing at the origin with its body at 52 .. 146; `coverDuck` gives it
// the duck of a soldier behind cover (its crown at the cover's top, its waist above the cover's foot).
Figure soldierFigure(const Outfit& o, bool legs, bool coverDuck);

// The kinds, one function per family file.
Kind rifleman(int kind);  // kinds 1 to 5
Kind surrenderer();       // kind 10
Kind hostage();           // kind 11
Kind shieldTrooper();     // kind 6
Kind walkingGunner();     // kind 7
Kind runner();            // kind 12
Kind launcherTruck();     // kind 8
Kind rocketCarrier();     // kind 9

// Poses every family shares (enemy_poses.cpp). Riflemen pop up from their cover and drop back into it;
// the walking kinds step along or brace to fire.
namespace poses {
Pose cover(int f, int frames);
Pose scout(int f, int frames);
Pose fire(int f, int frames, double aim);
Pose interval(int f, int frames);
Pose hit(int f, int frames);
Pose death(int f, int frames);
Pose walk(int f, int frames, double cycles);
Pose hold(int f, int frames, double aim);
Pose shoot(int f, int frames, double aim);
}  // namespace poses

// Sided movement names: "npc07_" + "left" + "_move_scout".
std::string sided(const std::string& kind, int facing, const std::string& rest);

// Shared pictures (enemy_parts.cpp).
Canvas popupText(const std::string& text);
Canvas enemyHead(Color skin, Color hat, int hatStyle);  // hat styles below
enum HatStyle { kHelmet = 0, kBeret = 1, kCap = 2, kHair = 3, kBandana = 4, kVisor = 5, kGoggles = 6 };
Canvas enemyTorso(int w, int h, Color cloth, Color strap);
Canvas enemyLeg(int w, int h, Color cloth, Color boot);

}  // namespace assetgen::enemy
