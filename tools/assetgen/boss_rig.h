#pragma once

#include "armature.h"
#include "canvas.h"
#include "draw.h"
#include "output_tree.h"

#include <functional>
#include <string>
#include <vector>

// A boss faces the hero down the screen, its ground point at the origin. Whatever it does, the body that can be
// hit (the bone "core") stays inside the battle's hit box, x -50 .. +50 and y +50 .. +150; bones named
// "armour..." cover the core's middle while the boss cannot be hurt and stand clear of it while it can.
namespace assetgen::boss {

// The hit box the core must stay in, and the size of a core picture that leaves room for the body's bob.
constexpr double kCoreY = 100;
constexpr double kCoreSize = 84;

// Everything a movement says about a boss at one frame. Each look reads the fields it has a use for.
struct Pose {
  double x = 0, y = 0, tilt = 0;      // the whole figure; kept small so the core stays in its box
  double stride = -1;                 // walking: phase of the step cycle (negative: standing)
  double open = 0;                    // armour: 0 shut over the core, 1 open
  double form = 0;                    // 0 travelling shape, 1 fighting shape (merged, unfolded, weapons out)
  double aim = 0;                     // guns: -1 left, 0 straight down the screen, 1 right
  double spread = 0;                  // guns that swing out: 0 inside, 1 outside
  double recoil = 0;                  // 0 .. 1, just after a shot
  double flash = 0;                   // strength of the flashes at `firing`
  double charge = 0;                  // glow at `charging`: the next shot is coming
  std::vector<int> firing, charging;  // indices into Look::muzzles
  double launch = -1;                 // rockets of `rockets` leaving: 0 .. 1; negative: none
  std::vector<int> rockets;           // indices into Look::rockets
  double roll = 0;                    // degrees, a rolling shell
  double hit = 0;                     // hit burst strength
  double dying = -1;                  // 0 .. 1 through the death; negative: alive
  int frame = 0;
};

// One bone with its pictures; `at` gives its key (relative to its parent) for a pose.
struct Part {
  std::string bone, parent;  // parent "root" or an earlier part
  std::vector<Canvas> pictures;
  Pivot pivot;
  std::function<Key(const Pose&)> at;
};

// A point where shots leave, on a part, in the part's frame.
struct Muzzle {
  std::string part;
  Point at;
};

// A rocket that leaves from a point of the root's frame, straight up and out of sight.
struct Rocket {
  Point from;
  double rise = 420;
};

struct Motion {
  std::string name;
  int frames;
  std::function<Pose(int frame)> pose;
};

struct Look {
  std::string armature;     // "npc13" ...
  std::vector<Part> parts;  // back to front; one of them is "core"
  std::vector<Muzzle> muzzles;
  std::vector<Rocket> rockets;
  std::vector<Motion> motions;
  double width = 260;  // for the shadow and the blasts of the death
};

// The five bosses: a heavy gunner, a vehicle that splits and merges, a ball that unfolds into a robot, a
// shielded walker and a heavy suit with hidden weapons.
Look gunner();
Look twin();
Look ball();
Look walker();
Look suit();

// Writes the armature: the look's parts, its muzzle flashes and rockets, a hit burst, and the blasts and smoke
// of its death, driven by its motions.
void write(OutputTree& out, Look look);

// Motion building blocks ----------------------------------------------------------------------------------

double clamp01(double t);
double easeOut(double t);
double easeInOut(double t);
// 0 before `from`, 1 after `to`, eased in between.
double ramp(double frame, double from, double to);
double mix(double a, double b, double t);
// A walker's step: how far each foot is lifted (0 .. 1, the feet half a step apart), and the body's dip as
// each foot comes down. Both 0 while standing.
double footLift(const Pose& p, int side);
double stepBob(const Pose& p);

// A shot at frame 0: flash and recoil die away over the first frames; the same muzzles glow again over the
// last third, so a repeated shot is seen coming.
void shotAt(Pose& p, int frame, int frames, std::vector<int> muzzles);
// A hit: the burst fades and the figure shudders (little enough that the core keeps to its box).
void hitAt(Pose& p, int frame, int frames);
// The death: shaking, sinking, tilting, then fading out before the boss is removed.
void dyingAt(Pose& p, int frame, int frames);

// Shared pictures (boss_parts.cpp) ------------------------------------------------------------------------

// A picture of one of a pair, the right one or (side < 0) its mirror image, drawn as the right one is.
Canvas sidedCanvas(int width, int height, int side);
// A riveted armour plate with a top-to-bottom gradient.
void plate(cairo_t* cr, double x, double y, double w, double h, double radius, Color face);
// A row of rivets between two points.
void rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int count);
// Diagonal warning stripes inside a rectangle.
void hazard(cairo_t* cr, double x, double y, double w, double h, Color stripe);
// A gun barrel pointing at the viewer: a short foreshortened tube with its dark bore at the bottom, centred
// on x; `top` and `bottom` are pixel rows.
void barrelDown(cairo_t* cr, double x, double top, double bottom, double radius, Color metal);
// A glowing round core: dark socket, hot light.
void glowCore(cairo_t* cr, double cx, double cy, double radius, Color glow);
// A muzzle flash pointing down the screen (its hot core at the pivot), and the glow of a gun about to fire.
Canvas flashDown(int variant);
Canvas chargeGlow();
Canvas rocketUp(Color body);
Canvas smokePuff();

}  // namespace assetgen::boss
