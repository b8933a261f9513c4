// The boss armatures "npc13" ... "npc17": each look's parts driven by its motions, with the flashes, rockets,
// hit burst and death blasts every boss shares.
#include "boss_rig.h"
#include "hero_rig.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen {

namespace boss {

namespace {

constexpr double kPi = std::numbers::pi;

bool has(const std::vector<int>& list, int i) { return std::find(list.begin(), list.end(), i) != list.end(); }

// Where the blasts of a death go off, as fractions of the look's half width and heights, and when.
struct Blast {
  double x, y;
  double start;  // share of the death
  double size;
};
constexpr Blast kBlasts[] = {{-0.5, 150, 0.0, 1.0}, {0.55, 90, 0.12, 0.9}, {0.1, 190, 0.25, 1.2},
                             {-0.3, 60, 0.38, 1.0}, {0.35, 170, 0.5, 1.1}, {0, 110, 0.62, 1.6}};
constexpr double kBlastShare = 0.3;

std::string pictureName(const Part& p, std::size_t i) { return i == 0 ? p.bone : p.bone + "_" + std::to_string(i + 1); }

bool sameKey(const Key& a, const Key& b) {
  return a.x == b.x && a.y == b.y && a.rotation == b.rotation && a.scaleX == b.scaleX && a.scaleY == b.scaleY &&
         a.opacity == b.opacity && a.picture == b.picture && a.ease == b.ease;
}

// Drops keys that only repeat their neighbours: a bone standing still needs its first and last key alone, and
// the files stay small to read when a battle starts.
void thin(Movement& m) {
  for (Track& t : m.tracks) {
    std::vector<Key> kept;
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
      const bool inner = i > 0 && i + 1 < t.keys.size();
      if (inner && sameKey(kept.back(), t.keys[i]) && sameKey(t.keys[i], t.keys[i + 1])) continue;
      kept.push_back(t.keys[i]);
    }
    t.keys = std::move(kept);
  }
}

}  // namespace

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
double ramp(double frame, double from, double to) { return easeInOut(clamp01((frame - from) / (to - from))); }
double mix(double a, double b, double t) { return a + (b - a) * t; }

double footLift(const Pose& p, int side) {
  return p.stride < 0 ? 0 : std::max(0.0, std::sin(2 * kPi * p.stride + (side < 0 ? 0 : kPi)));
}
double stepBob(const Pose& p) { return p.stride < 0 ? 0 : -3 * std::abs(std::cos(2 * kPi * p.stride)); }

void shotAt(Pose& p, int frame, int frames, std::vector<int> muzzles) {
  p.flash = frame < 5 ? 1 - frame / 5.0 : 0;
  p.recoil = frame < 2 ? 1 : clamp01(1 - (frame - 1) / 9.0);
  p.charge = ramp(frame, frames * 0.6, frames - 1);
  p.firing = muzzles;
  p.charging = std::move(muzzles);
}

void hitAt(Pose& p, int frame, int frames) {
  const double fade = 1 - static_cast<double>(frame) / frames;
  p.hit = frame < 14 ? 1 - frame / 14.0 : 0;
  p.x += 3 * std::sin(frame * 2.1) * fade;
  p.tilt += 1.2 * std::sin(frame * 1.4) * fade;
}

void dyingAt(Pose& p, int frame, int frames) {
  const double t = static_cast<double>(frame) / (frames - 1);
  p.dying = t;
  p.x += 5 * std::sin(frame * 2.3) * (1 - t);
  p.y -= 26 * easeInOut(clamp01((t - 0.3) / 0.6));
  p.tilt += 7 * easeInOut(clamp01((t - 0.4) / 0.5));
}

void write(OutputTree& out, Look look) {
  Armature a(look.armature);
  Canvas shadow = hero::groundShadow();
  const double shadowScale = look.width / shadow.width();  // the shadow spans the boss, no wider
  a.addPicture("shadow", std::move(shadow));
  a.addPicture("flash1", flashDown(0), {0.5, 0.85});
  a.addPicture("flash2", flashDown(1), {0.5, 0.85});
  a.addPicture("charge", chargeGlow());
  a.addPicture("rocket", rocketUp(Color::hex(0xE8E2D0)), {0.5, 0.3});
  a.addPicture("hit", hero::hitBurst());
  a.addPicture("smoke", smokePuff());
  a.addBone("shadow", "", 0, {"shadow"});
  a.addBone("root", "", 2, {});

  int z = 10;
  for (const Part& p : look.parts) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < p.pictures.size(); ++i) names.push_back(pictureName(p, i));
    a.addBone(p.bone, p.parent, z++, names);
  }
  for (std::size_t i = 0; i < look.muzzles.size(); ++i)
    a.addBone("flash" + std::to_string(i + 1), look.muzzles[i].part, 50 + static_cast<int>(i),
              {"flash1", "flash2", "charge"});
  for (std::size_t i = 0; i < look.rockets.size(); ++i)
    a.addBone("rocket" + std::to_string(i + 1), "root", 5, {"rocket"});
  a.addBone("hit", "root", 80, {"hit"});
  for (std::size_t i = 0; i < std::size(kBlasts); ++i) {
    a.addBone("smoke" + std::to_string(i + 1), "root", 81 + 2 * static_cast<int>(i), {"smoke"});
    a.addBone("blast" + std::to_string(i + 1), "root", 82 + 2 * static_cast<int>(i), {"hit"});
  }
  for (Part& p : look.parts)
    for (std::size_t i = 0; i < p.pictures.size(); ++i)
      a.addPicture(pictureName(p, i), std::move(p.pictures[i]), p.pivot);

  const double half = look.width / 2;
  for (const Motion& motion : look.motions) {
    Movement& m = a.addMovement(motion.name, motion.frames, false);
    const int step = motion.frames <= 16 ? 1 : 2;
    std::vector<Pose> poses;
    for (int f = 0; f < motion.frames; ++f) {
      Pose p = motion.pose(f);
      p.frame = f;
      poses.push_back(std::move(p));
    }
    auto pose = [&](int f) -> const Pose& { return poses[static_cast<std::size_t>(f)]; };
    auto fade = [&](int f) { return pose(f).dying < 0 ? 1.0 : 1 - clamp01((pose(f).dying - 0.75) / 0.25); };
    m.sampled("shadow", step, [&](int f) {
      return Key{.x = pose(f).x, .scaleX = shadowScale, .scaleY = 1.4, .opacity = 0.85 * fade(f)};
    });
    m.sampled("root", step, [&](int f) {
      const Pose& p = pose(f);
      return Key{.x = p.x, .y = p.y, .rotation = p.tilt, .opacity = fade(f)};
    });
    for (const Part& part : look.parts) m.sampled(part.bone, step, [&](int f) { return part.at(pose(f)); });

    // Flashes, and glows where a shot is coming; only muzzles this motion uses get a track.
    for (std::size_t i = 0; i < look.muzzles.size(); ++i) {
      const int n = static_cast<int>(i);
      const bool fires = std::any_of(poses.begin(), poses.end(),
                                     [&](const Pose& p) { return has(p.firing, n) || has(p.charging, n); });
      if (!fires) continue;
      m.sampled("flash" + std::to_string(i + 1), 1, [&](int f) {
        const Pose& p = pose(f);
        const Point at = look.muzzles[i].at;
        if (has(p.firing, n) && p.flash > 0) {
          const double s = 0.8 + 0.6 * p.flash;
          return Key{.x = at.x,
                     .y = at.y,
                     .scaleX = s,
                     .scaleY = s,
                     .opacity = std::min(1.0, 1.5 * p.flash),
                     .picture = (n + f / 2) % 2};
        }
        const double glow = has(p.charging, n) ? p.charge : 0;
        const double s = 0.5 + 0.5 * glow + 0.08 * std::sin(f * 1.7);
        return Key{.x = at.x, .y = at.y, .scaleX = s, .scaleY = s, .opacity = glow, .picture = glow > 0 ? 2 : -1};
      });
    }
    for (std::size_t i = 0; i < look.rockets.size(); ++i) {
      const int n = static_cast<int>(i);
      if (std::none_of(poses.begin(), poses.end(), [&](const Pose& p) { return p.launch >= 0 && has(p.rockets, n); }))
        continue;
      m.sampled("rocket" + std::to_string(i + 1), 1, [&](int f) {
        const Pose& p = pose(f);
        if (p.launch < 0 || !has(p.rockets, n) || p.launch >= 1) return Key{.picture = -1};
        const Rocket& r = look.rockets[i];
        const double t = p.launch * p.launch;
        return Key{.x = r.from.x, .y = r.from.y + r.rise * t, .opacity = 1 - clamp01((p.launch - 0.7) / 0.3)};
      });
    }
    if (motion.name.ends_with("_hit"))
      m.sampled("hit", 1, [&](int f) {
        const Pose& p = pose(f);
        const double s = 0.8 + 0.6 * (1 - p.hit);
        return Key{.y = kCoreY + 10, .scaleX = s, .scaleY = s, .opacity = p.hit, .picture = p.hit > 0 ? 0 : -1};
      });
    if (motion.name.ends_with("_dead"))
      for (std::size_t i = 0; i < std::size(kBlasts); ++i) {
        const Blast& b = kBlasts[i];
        m.sampled("blast" + std::to_string(i + 1), step, [&](int f) {
          const double t = (pose(f).dying - b.start) / kBlastShare;
          if (t < 0 || t > 1) return Key{.picture = -1};
          const double s = b.size * (0.6 + 1.2 * easeOut(t));
          return Key{.x = b.x * half,
                     .y = b.y,
                     .rotation = 40 * t + 30.0 * static_cast<double>(i),
                     .scaleX = s,
                     .scaleY = s,
                     .opacity = 1 - t * t};
        });
        m.sampled("smoke" + std::to_string(i + 1), step, [&](int f) {
          const double t = (pose(f).dying - b.start - 0.08) / (1 - b.start - 0.08);
          if (t < 0) return Key{.picture = -1};
          const double s = b.size * (0.8 + 0.9 * t);
          return Key{.x = b.x * half * (1 + 0.2 * t),
                     .y = b.y + 70 * t,
                     .scaleX = s,
                     .scaleY = s,
                     .opacity = 0.85 * std::sin(kPi * clamp01(t))};
        });
      }
    thin(m);
  }
  a.write(out);
}

}  // namespace boss

void writeBoss(OutputTree& out, int kind) {
  switch (kind) {
    case 13: return boss::write(out, boss::gunner());
    case 14: return boss::write(out, boss::twin());
    case 15: return boss::write(out, boss::ball());
    case 16: return boss::write(out, boss::walker());
    case 17: return boss::write(out, boss::suit());
  }
  throw std::out_of_range("no boss kind " + std::to_string(kind));
}

}  // namespace assetgen
