// The hero armatures "pc01" ... "pc06": the parts of each look driven by one set of movements.
#include "armature.h"
#include "hero_rig.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

using namespace hero;

constexpr double kPi = std::numbers::pi;

// Everything a movement says about the hero at one frame.
struct Pose {
  double x = 0, y = 0, tilt = 0;  // the whole figure
  double crouch = 0;              // 0 standing, 1 down behind the sandbags
  double raise = 1;               // guns: 0 lowered, 1 aimed up the screen
  double recoil = 0;              // guns kicked back
  double stride = -1;             // running: phase of the step cycle (negative: not running)
  double breathe = 0;             // -1 .. 1
  double flash = 0;               // muzzle flash strength
  double hit = 0;                 // hit burst strength
  double cheer = 0;               // victory sparkle strength
  double wave = 0;                // victory: guns swing outward
  int frame = 0;
};

struct Motion {
  std::string name;
  int frames;
  bool cover;  // the sandbag pile stands behind the hero
  std::function<Pose(int frame)> pose;
};

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

// Lengths set the pace of a battle: a run step, the ready check, a second in cover between pop-outs, a quick
// pop-out so the hero is exposed for a fair moment, five bursts a second, a half-second stagger when hit.
std::vector<Motion> motions() {
  std::vector<Motion> list;
  list.push_back({"pc_moving_stand", 24, false, [](int f) {
                    return Pose{
                        .y = 4 * std::abs(std::sin(2 * kPi * f / 24)), .raise = 0.6, .stride = f / 24.0, .frame = f};
                  }});
  list.push_back({"pc_stop_ready", 30, false, [](int f) {
                    const double t = clamp01(f / 14.0);
                    double raise = 0.3 + 0.8 * easeOut(t);
                    if (f > 14) raise = 1.1 - 0.1 * clamp01((f - 14) / 6.0);
                    const double clack = f >= 20 && f < 26 ? 1 - (f - 20) / 6.0 : 0;
                    return Pose{.raise = raise, .recoil = 0.5 * clack, .frame = f};
                  }});
  for (int side : {-1, 1}) {
    const std::string suffix = side < 0 ? "_left" : "_right";
    list.push_back({"pc_stop_cover" + suffix, 60, true, [side](int f) {
                      return Pose{.x = side * 10.0,
                                  .tilt = -side * 4.0,
                                  .crouch = 1,
                                  .raise = 0.15,
                                  .breathe = std::sin(2 * kPi * f / 60),
                                  .frame = f};
                    }});
    list.push_back({"pc_moving_cover" + suffix, 12, true, [side](int f) {
                      const double t = easeOut(f / 11.0);
                      return Pose{.x = side * 10.0 * (1 - t),
                                  .tilt = -side * 4.0 * (1 - t),
                                  .crouch = 1 - t,
                                  .raise = 0.15 + 0.85 * t,
                                  .frame = f};
                    }});
  }
  list.push_back({"pc_moving_shoot_left", 12, true, [](int f) {
                    const double recoil = f < 2 ? 1.0 : clamp01(1 - (f - 1) / 7.0);
                    return Pose{.y = -recoil, .recoil = recoil, .flash = f <= 3 ? 1 - f / 4.0 : 0, .frame = f};
                  }});
  list.push_back({"pc_stop_hit", 30, true, [](int f) {
                    const double fade = 1 - f / 30.0;
                    return Pose{.x = 6 * std::sin(f * 1.9) * fade,
                                .tilt = 8 * std::sin(f * 1.3) * fade,
                                .crouch = 0.3 * (1 - fade),
                                .raise = 0.5,
                                .hit = f < 12 ? 1 - f / 12.0 : 0,
                                .frame = f};
                  }});
  list.push_back({"pc_stop_victory", 60, false, [](int f) {
                    double y = 0;
                    if (f < 24)
                      y = 34 * std::sin(kPi * f / 24);
                    else if (f < 40)
                      y = 12 * std::sin(kPi * (f - 24) / 16);
                    const double cheer = clamp01(std::min((f - 8) / 6.0, (56 - f) / 8.0));
                    return Pose{.y = y, .cheer = cheer, .wave = std::sin(2 * kPi * f / 30), .frame = f};
                  }});
  return list;
}

Key partKey(const Look& look, const Part& p, const Pose& pose) {
  const double sink = pose.crouch * look.crouchDrop;
  Key k{.x = p.x, .y = p.y};
  switch (p.role) {
    case Role::Leg:
      if (look.legs == Legs::Walk) {
        const double lift =
            pose.stride < 0 ? 0 : std::max(0.0, std::sin(2 * kPi * pose.stride + (p.side < 0 ? 0 : kPi)));
        k.y = p.y - sink;
        k.scaleY = (p.y - sink) / p.y * (1 - 0.22 * lift);
        k.rotation = -p.side * 7 * pose.crouch;
      } else if (look.legs == Legs::Track) {
        // Tracks roll by swapping their two pictures.
        k.picture = pose.stride >= 0 && (pose.frame / 3) % 2 ? 1 : 0;
      } else {
        const double flicker = 0.5 + 0.5 * std::sin(pose.frame * 2.3 + p.side);
        k.y = p.y - sink * 0.6;
        k.scaleY = (1 - 0.6 * pose.crouch) * (0.8 + 0.3 * flicker);
        k.opacity = 0.75 + 0.25 * flicker;
      }
      break;
    case Role::Body:
      k.y = p.y - sink + 1.2 * pose.breathe - 2 * pose.recoil;
      k.scaleY = 1 + 0.015 * pose.breathe;
      break;
    case Role::Head:
      k.y = p.y + 0.8 * pose.breathe;
      k.rotation = -0.5 * pose.tilt;
      break;
    case Role::Gun:
      // Side guns swing out and down when lowered; a middle gun sinks instead.
      k.rotation = -p.side * (40 * (1 - pose.raise) + 14 * pose.wave * (pose.wave > 0 ? 1 : 0.3));
      k.y = p.y - 7 * pose.recoil - (p.side == 0 ? 12 * (1 - pose.raise) : 0);
      break;
  }
  return k;
}

std::string pictureName(const Part& p, std::size_t i) { return i == 0 ? p.bone : p.bone + "_" + std::to_string(i + 1); }

void build(Armature& a, Look look) {
  a.addPicture("shadow", groundShadow());
  a.addPicture("cover", coverPile(), {0.5, 0});
  // The flash's core sits just above the muzzle.
  a.addPicture("flash1", muzzleFlash(0), {0.5, 0.15});
  a.addPicture("flash2", muzzleFlash(1), {0.5, 0.15});
  a.addPicture("hit", hitBurst());
  a.addPicture("cheer", victorySparkle());
  a.addBone("shadow", "", 0, {"shadow"});
  a.addBone("cover", "", 1, {"cover"});
  a.addBone("root", "", 2, {});

  struct Flash {
    std::string bone;
    Point at;
    int variant;
  };
  std::vector<Flash> flashes;
  int z = 10;
  for (const Part& p : look.parts) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < p.pictures.size(); ++i) names.push_back(pictureName(p, i));
    a.addBone(p.bone, p.parent, z++, names);
    for (const Point& m : p.muzzles) {
      const int n = static_cast<int>(flashes.size());
      flashes.push_back({"flash" + std::to_string(n + 1) + "_bone", m, n % 2});
      a.addBone(flashes.back().bone, p.bone, 50 + n, {"flash1", "flash2"});
    }
  }
  a.addBone("hit", "root", 60, {"hit"});
  a.addBone("cheer", "root", 61, {"cheer"});
  for (Part& p : look.parts)
    for (std::size_t i = 0; i < p.pictures.size(); ++i)
      a.addPicture(pictureName(p, i), std::move(p.pictures[i]), p.pivot);

  for (const Motion& motion : motions()) {
    Movement& m = a.addMovement(motion.name, motion.frames, false);
    const int step = motion.frames <= 12 ? 1 : 2;
    auto pose = motion.pose;
    if (motion.cover) m.key("cover", {});
    m.sampled("shadow", step, [&](int f) {
      const Pose p = pose(f);
      const double s = 1 - p.y / 120;
      return Key{.x = p.x, .scaleX = s, .scaleY = s, .opacity = 0.9};
    });
    m.sampled("root", step, [&](int f) {
      const Pose p = pose(f);
      return Key{.x = p.x, .y = p.y, .rotation = p.tilt};
    });
    for (const Part& part : look.parts) m.sampled(part.bone, step, [&](int f) { return partKey(look, part, pose(f)); });
    for (const Flash& flash : flashes)
      m.sampled(flash.bone, step, [&](int f) {
        const Pose p = pose(f);
        const double s = 0.7 + 0.5 * p.flash;
        return Key{.x = flash.at.x,
                   .y = flash.at.y,
                   .scaleX = s,
                   .scaleY = s,
                   .opacity = p.flash,
                   .picture = (flash.variant + f / 2) % 2};
      });
    if (motion.name == "pc_stop_hit")
      m.sampled("hit", step, [&](int f) {
        const Pose p = pose(f);
        const double s = 0.7 + 0.5 * (1 - p.hit);
        return Key{.y = 100, .scaleX = s, .scaleY = s, .opacity = p.hit};
      });
    if (motion.name == "pc_stop_victory")
      m.sampled("cheer", step, [&](int f) {
        const Pose p = pose(f);
        return Key{.y = 190, .rotation = -3.0 * f, .opacity = p.cheer};
      });
  }
}

}  // namespace

Look hero::lookOf(int kind) {
  switch (kind) {
    case 1: return soldier();
    case 2: return gunner();
    case 3: return tank();
    case 4: return saucer();
    case 5: return walker();
    case 6: return ironSuit();
  }
  throw std::out_of_range("no hero kind " + std::to_string(kind));
}

void hero::paintLook(cairo_t* cr, const Look& look, double x, double y, double scale, double crouch) {
  // Bone transforms as the engine composes them (y up), then flipped into the picture's pixels.
  const Pose pose{.crouch = crouch, .raise = 1 - 0.85 * crouch};
  std::map<std::string, cairo_matrix_t> world;
  cairo_matrix_t root;
  cairo_matrix_init(&root, scale, 0, 0, -scale, x, y);
  world["root"] = root;
  for (const Part& p : look.parts) {
    const Key k = partKey(look, p, pose);
    cairo_matrix_t local, bone;
    cairo_matrix_init_translate(&local, k.x, k.y);
    cairo_matrix_rotate(&local, k.rotation * kPi / 180);
    cairo_matrix_scale(&local, k.scaleX, k.scaleY);
    cairo_matrix_multiply(&bone, &local, &world.at(p.parent));
    world[p.bone] = bone;
    const Canvas& picture = p.pictures.front();
    cairo_matrix_t placed = bone;
    cairo_matrix_translate(&placed, -p.pivot.x * picture.width(), (1 - p.pivot.y) * picture.height());
    cairo_matrix_scale(&placed, 1, -1);
    cairo_save(cr);
    cairo_set_matrix(cr, &placed);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

void writeHero(OutputTree& out, int kind) {
  Armature a("pc0" + std::to_string(kind));
  build(a, hero::lookOf(kind));
  a.write(out);
}

}  // namespace assetgen
