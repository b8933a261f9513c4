// Poses the enemy kinds share. A rifleman pops its head and shoulders over the cover at once and is fully up
// within a few frames, so a move that starts from cover or follows another exposed move both read well; a
// shot leaves the muzzle in the first frames, where the game creates it.
#include "enemy_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::enemy {

namespace {
constexpr double kPi = std::numbers::pi;
double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
double popUp(int f) { return 0.6 + 0.4 * easeOut(clamp01(f / 5.0)); }
double flashAt(int f) { return f <= 6 ? 1 - f / 7.0 : 0; }
double kick(int f) { return f < 2 ? 1.0 : clamp01(1 - (f - 1) / 8.0); }
}  // namespace

std::string sided(const std::string& kind, int facing, const std::string& rest) {
  return kind + (facing < 0 ? "_left" : "_right") + rest;
}

namespace poses {

Pose cover(int f, int frames) {
  // Drops the last bit at once, then waits with the helmet's crown just showing.
  const double settle = f < 6 ? 0.35 * (1 - f / 6.0) : 0;
  return Pose{.rise = settle + 0.03 * (1 - std::cos(2 * kPi * f / frames)), .frame = f};
}

Pose scout(int f, int frames) {
  const double look = f < 6 ? 0 : std::sin(2 * kPi * (f - 6) / (frames - 6));
  return Pose{.rise = popUp(f), .aim = {0.2 * look, 0}, .look = look, .frame = f};
}

Pose fire(int f, int frames, double aim) {
  (void)frames;
  return Pose{.rise = popUp(f), .aim = {aim, aim}, .recoil = kick(f), .flash = flashAt(f), .frame = f};
}

Pose interval(int f, int frames) {
  // Works the bolt: the gun dips and comes back up.
  const double t = std::sin(kPi * f / frames);
  return Pose{.y = -2 * t, .recoil = 0.6 * t, .frame = f};
}

Pose hit(int f, int frames) {
  const double fade = 1 - static_cast<double>(f) / frames;
  return Pose{.x = 6 * std::sin(f * 1.9) * fade,
              .tilt = 9 * std::sin(f * 1.3) * fade,
              .rise = 1 - 0.3 * std::sin(kPi * f / frames),
              .hit = f < 12 ? 1 - f / 12.0 : 0,
              .frame = f};
}

Pose death(int f, int frames) {
  const double fall = easeOut(clamp01(f / 24.0));
  const double fade = f < frames / 2 ? 1 : 1 - (f - frames / 2.0) / (frames / 2.0);
  return Pose{.y = -8 * fall,
              .tilt = -22 * fall,
              .rise = 1 - fall,
              .fade = fade,
              .hit = f < 10 ? 1 - f / 10.0 : 0,
              .popup = static_cast<double>(f) / frames,
              .frame = f};
}

Pose walk(int f, int frames, double cycles) { return Pose{.stride = std::fmod(cycles * f / frames, 1.0), .frame = f}; }

Pose hold(int f, int frames, double aim) {
  // Swings onto its mark and braces: the aim is plain long before the first shot.
  const double t = easeOut(clamp01(f / (frames * 0.45)));
  return Pose{.rise = 1 - 0.35 * t, .aim = {aim * t, aim * t}, .frame = f};
}

Pose shoot(int f, int frames, double aim) {
  (void)frames;
  return Pose{.rise = 0.65, .aim = {aim, aim}, .recoil = kick(f), .flash = flashAt(f), .frame = f};
}

}  // namespace poses

}  // namespace assetgen::enemy
