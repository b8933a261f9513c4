// The shot armatures: "bullet01" holds the hero's rounds, "bullet02" the enemies' rounds, the bursts they make
// where they land and the glint on a struck enemy. A shot node moves itself; its movements only animate it in
// place. Flights loop (the game restarts them at every end while the node flies on); bursts play once, and
// their end removes the shot.
#include "armature.h"
#include "palette.h"
#include "shot_art.h"
#include "units.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

using namespace shot;
using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;

// A hero round rises 40 units a frame from 150 above the hero's feet and is ended by the first end of its
// flight after it passed 700: 30 frames put that end well above the top of the screen.
constexpr int kHeroFlight = 30;
// Enemy rounds fall 8 or 20 units a frame; a flight is restarted at its end, so it is one seamless cycle
// of four pulses of the warning ring.
constexpr int kEnemyFlight = 48;
constexpr int kPulse = 12;
// Enemy rounds fly a third larger than drawn: in the default 0.75 window a falling round must still catch
// the eye across the field.
constexpr double kFlightScale = 1.35;

std::string numbered(const std::string& stem, int n) { return stem + std::to_string(n); }

// Hero rounds --------------------------------------------------------------------------------------

struct HeroLook {
  double trailY;  // where the trail hangs from, below the round's point
  double wobble;  // degrees the round sways (rockets)
  double throb;   // how much the round swells and shrinks
};
const HeroLook kHeroStyles[kHeroLooks] = {
    {-12, 0, 0.06}, {-14, 0, 0.06}, {-18, 0, 0.04}, {-26, 0, 0.1}, {-20, 4, 0.03}, {-6, 0, 0.12},
};

// Enemy rounds -------------------------------------------------------------------------------------

struct EnemyFlight {
  const char* name;
  EnemyLook look;
  double trailY;  // the bottom of the trail, above the round's point
  int ring;       // which warning ring
  double spin;    // degrees a frame (the boss shell's flame crown)
};
const EnemyFlight kFlights[] = {
    {"npc_gunbullet", EnemyLook::Gun, 6, 0, 0},
    {"npc_cannonbullet", EnemyLook::Cannon, 4, 1, 0},
    {"boss_gunbullet", EnemyLook::BossGun, 14, 2, 0},
    {"boss_cannonbullet", EnemyLook::BossCannon, 10, 3, 360.0 / kEnemyFlight},
};

// Bursts: a flash, a fireball, a shock ring, smoke and sparks, each optional, timed in frames.
struct Sparks {
  int count = 0;
  double spread = 0;  // degrees either side of straight up (180: all round)
  double from = 0, to = 0;
  int frames = 0;
  int picture = 0;  // 0 gold, 1 magenta
};
struct Burst {
  const char* name;
  int frames;
  int flash = -1;  // burst star picture, -1 none
  double flashScale = 1;
  double flashSpan = 0.35;  // share of the burst the flash lasts
  double fireScale = 0;     // 0: no fireball
  double ringScale = 0;
  int smoke = 0;  // puffs
  double smokeScale = 1;
  Sparks sparks;
  bool glint = false;
};

// A burst hurts a hero out of cover 25 (gun) or 50 (cannon) either side of its point for as long as it
// plays, so the pictures are a little wider than that and the bursts short. The glint on a struck enemy
// locks it against hits until it ends: 10 frames outlast one round passing through, yet end before the
// hero's next burst 12 frames later. The cannon burst also serves as the second hit effect.
const Burst kBursts[] = {
    {.name = "npc_gunsplash",
     .frames = 16,
     .flash = 0,
     .flashScale = 1.05,
     .flashSpan = 0.7,
     .ringScale = 0.6,
     .smoke = 1,
     .smokeScale = 0.8,
     .sparks = {.count = 6, .spread = 80, .from = 10, .to = 46, .frames = 11}},
    {.name = "npc_cannonsplash",
     .frames = 24,
     .flash = 0,
     .flashScale = 1.15,
     .fireScale = 1,
     .ringScale = 1.15,
     .smoke = 3,
     .smokeScale = 1,
     .sparks = {.count = 7, .spread = 180, .from = 24, .to = 74, .frames = 13}},
    {.name = "boss_gunsplash",
     .frames = 18,
     .flash = 1,
     .flashScale = 1.2,
     .flashSpan = 0.7,
     .ringScale = 0.7,
     .smoke = 1,
     .smokeScale = 0.9,
     .sparks = {.count = 7, .spread = 90, .from = 10, .to = 54, .frames = 12, .picture = 1}},
    {.name = "boss_cannonsplash",
     .frames = 26,
     .flash = 0,
     .flashScale = 1.4,
     .fireScale = 1.25,
     .ringScale = 1.45,
     .smoke = 3,
     .smokeScale = 1.25,
     .sparks = {.count = 8, .spread = 180, .from = 30, .to = 90, .frames = 14}},
    {.name = "npc_washit",
     .frames = 10,
     .ringScale = 0.4,
     .sparks = {.count = 4, .spread = 135, .from = 6, .to = 30, .frames = 8},
     .glint = true},
};

void addBurst(Armature& a, const Burst& b) {
  Movement& m = a.addMovement(b.name, b.frames, false);
  const int last = b.frames - 1;
  // The fireball pops out past full size, holds, then shrinks into its smoke.
  if (b.fireScale > 0)
    m.sampled("fire", 1, [&](int f) {
      const double t = static_cast<double>(f) / last;
      const double s = b.fireScale * (t < 0.15  ? 0.3 + 0.8 * t / 0.15
                                      : t < 0.5 ? 1.1 - 0.15 * (t - 0.15) / 0.35
                                                : 0.95 - 0.7 * (t - 0.5) / 0.5);
      return Key{.y = 14 * t, .scaleX = s, .scaleY = s, .opacity = t < 0.8 ? 1 : (1 - t) / 0.2};
    });
  if (b.flash >= 0) {
    const int span = std::max(4, static_cast<int>(b.frames * b.flashSpan));
    m.sampled("flash", 1, [&](int f) {
      if (f > span) return Key{.opacity = 0, .picture = b.flash};
      const double t = static_cast<double>(f) / span;
      const double s = b.flashScale * (t < 0.25 ? 0.4 + 2.8 * t : 1.1 - 0.45 * (t - 0.25));
      return Key{
          .rotation = -30 * t, .scaleX = s, .scaleY = s, .opacity = t < 0.6 ? 1 : (1 - t) / 0.4, .picture = b.flash};
    });
  }
  if (b.glint)
    m.sampled("glint", 1, [&](int f) {
      const double t = static_cast<double>(f) / last;
      const double s = t < 0.3 ? 0.4 + 2.5 * t : 1.15 - 0.6 * (t - 0.3);
      return Key{.rotation = -45 * t, .scaleX = s, .scaleY = s, .opacity = t < 0.5 ? 1 : 2 - 2 * t};
    });
  if (b.ringScale > 0)
    m.sampled("shock", 1, [&](int f) {
      const double t = std::min(1.0, f / (0.45 * last));
      const double s = b.ringScale * (0.3 + 0.8 * t);
      return Key{.scaleX = s, .scaleY = s * 0.8, .opacity = 0.95 * (1 - t)};
    });
  for (int i = 0; i < b.smoke; ++i) {
    // Puffs swell behind the burst one after another and drift apart as they fade.
    const double side = b.smoke == 1 ? 0 : i - 1;
    const int start = b.smoke == 1 ? 2 : b.frames / 5 + 2 * i;
    m.sampled(numbered("smoke", i + 1), 1, [&, side, start](int f) {
      if (f < start) return Key{.opacity = 0};
      const double t = static_cast<double>(f - start) / (last - start);
      const double s = b.smokeScale * (0.6 + 0.7 * t);
      return Key{.x = side * 30 * b.smokeScale * (0.5 + t),
                 .y = (8 + 36 * t - (side == 0 ? 0 : 10)) * b.smokeScale,
                 .scaleX = s,
                 .scaleY = s,
                 .opacity = t < 0.2   ? 0.9 * t / 0.2
                            : t < 0.6 ? 0.9
                                      : 0.9 * (1 - t) / 0.4};
    });
  }
  const Sparks& s = b.sparks;
  for (int i = 0; i < s.count; ++i) {
    // Spread evenly across the fan, nudged so no two sparks fly the same way in every burst.
    const double across = s.count == 1 ? 0 : -s.spread + 2 * s.spread * i / (s.spread >= 180 ? s.count : s.count - 1);
    const double angle = across + (i % 2 ? 7 : -5);
    const double reach = s.to * (i % 3 == 1 ? 0.8 : 1);
    m.sampled(numbered("spark", i + 1), 1, [&, angle, reach](int f) {
      if (f > s.frames) return Key{.opacity = 0, .picture = s.picture};
      const double t = static_cast<double>(f) / s.frames;
      const double ease = 1 - (1 - t) * (1 - t);
      const double r = s.from + (reach - s.from) * ease;
      const double rad = angle * kPi / 180;
      return Key{.x = -std::sin(rad) * r,
                 .y = std::cos(rad) * r,
                 .rotation = angle,
                 .scaleX = 1,
                 .scaleY = 1.2 - 0.6 * t,
                 .opacity = t < 0.6 ? 1 : (1 - t) / 0.4,
                 .picture = s.picture};
    });
  }
}

}  // namespace

void writeHeroShots(OutputTree& out) {
  Armature a("bullet01");
  std::vector<std::string> rounds, trails;
  for (int look = 1; look <= kHeroLooks; ++look) {
    rounds.push_back(numbered("round", look));
    trails.push_back(numbered("trail", look));
    a.addPicture(rounds.back(), heroRound(look));
    a.addPicture(trails.back(), heroTrail(look), {0.5, 1});
  }
  a.addBone("trail", "", 0, trails);
  a.addBone("round", "", 1, rounds);

  for (int look = 1; look <= kHeroLooks; ++look) {
    const HeroLook& l = kHeroStyles[look - 1];
    const int picture = look - 1;
    Movement& m = a.addMovement(numbered("pc_bullet0", look), kHeroFlight, true);
    // Out of the muzzle the round snaps to size and its trail stretches out behind it; then both flicker.
    m.sampled("round", 1, [&](int f) {
      const double grow = f < 3 ? 0.6 + 0.4 * f / 3 : 1;
      const double s = grow * (1 + l.throb * (f % 2 ? -1 : 1));
      return Key{.rotation = l.wobble * std::sin(2 * kPi * f / 10), .scaleX = s, .scaleY = grow, .picture = picture};
    });
    m.sampled("trail", 1, [&](int f) {
      const double grow = f < 4 ? 0.25 + 0.75 * f / 4 : 1;
      return Key{.y = l.trailY,
                 .scaleX = f % 2 ? 0.92 : 1.05,
                 .scaleY = grow * (f % 2 ? 0.9 : 1.06),
                 .opacity = f % 2 ? 0.85 : 1,
                 .picture = picture};
    });
  }
  a.write(out);
}

void writeEnemyShots(OutputTree& out) {
  Armature a("bullet02");
  const char* const looks[] = {"gun", "cannon", "bossgun", "bosscannon"};
  std::vector<std::string> rounds, trails, rings;
  for (const EnemyFlight& f : kFlights) {
    const std::string id = looks[static_cast<int>(f.look)];
    rounds.push_back("round_" + id);
    trails.push_back("trail_" + id);
    a.addPicture(rounds.back(), enemyRound(f.look));
    a.addPicture(trails.back(), enemyTrail(f.look), {0.5, 0});
  }
  const Color ringColors[] = {kRedLight, kOrange, Color::hex(0xFF3FA8), kRed};
  const int ringSizes[] = {58, 76, 70, 104};
  for (int i = 0; i < 4; ++i) {
    rings.push_back(numbered("ring", i + 1));
    a.addPicture(rings.back(), warningRing(ringColors[i], ringSizes[i]));
  }
  a.addPicture("flash_fire", burstStar(kOrange, Color::hex(0xFFE680), 84));
  a.addPicture("flash_boss", burstStar(Color::hex(0xFF3FA8), Color::hex(0xFFC2E6), 84));
  a.addPicture("fireball", fireball(128));
  a.addPicture("smoke", smokePuff(56));
  a.addPicture("shock", shockRing(128));
  a.addPicture("spark_gold", spark(kGold), {0.5, 0});
  a.addPicture("spark_boss", spark(Color::hex(0xFF3FA8)), {0.5, 0});
  a.addPicture("glint", hitSparkle(64));

  a.addBone("ring", "", 0, rings);
  a.addBone("trail", "", 1, trails);
  a.addBone("round", "", 2, rounds);
  for (int i = 1; i <= 3; ++i) a.addBone(numbered("smoke", i), "", 10, {"smoke"});
  a.addBone("shock", "", 11, {"shock"});
  a.addBone("fire", "", 12, {"fireball"});
  a.addBone("flash", "", 13, {"flash_fire", "flash_boss"});
  for (int i = 1; i <= 8; ++i) a.addBone(numbered("spark", i), "", 14, {"spark_gold", "spark_boss"});
  a.addBone("glint", "", 15, {"glint"});

  for (const EnemyFlight& fl : kFlights) {
    const int picture = static_cast<int>(fl.look);
    Movement& m = a.addMovement(fl.name, kEnemyFlight, true);
    // The ring pings outward and fades, four times a cycle; the trail flickers; the round throbs.
    m.sampled("ring", 1, [&](int f) {
      const double t = static_cast<double>(f % kPulse) / kPulse;
      const double s = kFlightScale * (0.7 + 0.6 * t);
      return Key{.scaleX = s, .scaleY = s, .opacity = 0.95 * (1 - t), .picture = fl.ring};
    });
    m.sampled("trail", 1, [&](int f) {
      return Key{.y = fl.trailY * kFlightScale,
                 .scaleX = kFlightScale * (f % 4 < 2 ? 1 : 0.88),
                 .scaleY = kFlightScale * (f % 4 < 2 ? 1.05 : 0.9),
                 .opacity = f % 4 < 2 ? 1 : 0.85,
                 .picture = picture};
    });
    m.sampled("round", 1, [&](int f) {
      const double s = kFlightScale * (1 + 0.07 * std::sin(2 * kPi * f / kPulse * 2));
      return Key{.rotation = -fl.spin * f, .scaleX = s, .scaleY = s, .picture = picture};
    });
  }
  for (const Burst& b : kBursts) addBurst(a, b);
  a.write(out);
}

}  // namespace assetgen
