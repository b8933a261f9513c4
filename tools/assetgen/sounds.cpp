// Every sound effect of the game (sound/*.wav) and the title tune.
#include "music.h"
#include "sound_kit.h"
#include "units.h"
#include "wav.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using Recipe = std::function<Samples(std::uint32_t seed)>;

struct Effect {
  std::string name;
  Recipe make;
};

// FNV-1a of the file name: every sound gets its own noise, the same one each run.
std::uint32_t seedOf(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

Samples sequence(std::initializer_list<std::pair<double, Samples>> pieces) {
  Samples s;
  for (const auto& [at, piece] : pieces) mix(s, piece, at);
  return s;
}

Samples jingle(std::string_view line, double step, double sparkle) {
  Samples s = kit::phrase(line, step, kit::brass);
  if (sparkle > 0) mix(s, kit::phrase(line, step, kit::bell), 0, sparkle);
  return s;
}

std::vector<Effect> effects() {
  using namespace kit;
  std::vector<Effect> list = {
      // Title and boards.
      {"titlestart", [](auto) { return jingle("G4:2 C5:2 E5:2 G5:6 E5:2 G5:8", 0.06, 0.3); }},
      {"scoreup01",
       [](auto) {
         return sequence({{0, blip(520, 780, 0.09)}, {0.08, blip(780, 1170, 0.16)}});
       }},
      {"scoreup02", [](auto) { return blip(600, 1100, 0.12); }},
      {"scoredown02", [](auto) { return blip(900, 450, 0.14); }},
      {"scoreup03", [](auto) { return blip(880, 1320, 0.07, Wave::Triangle); }},
      {"scoreup04", [](auto) { return jingle("C5 E5 G5 C6:3", 0.05, 0.6); }},
      {"scoredown01", [](auto) { return blip(700, 350, 0.2, Wave::Triangle); }},
      {"scoredown03",
       [](auto) {
         return sequence({{0, blip(660, 520, 0.1)}, {0.11, blip(520, 330, 0.18)}});
       }},
      {"scoredown04", [](auto) { return jingle("G4:2 Eb4:2 C4:6", 0.07, 0); }},
      {"refused",
       [](auto) {
         return sequence({{0, blip(196, 165, 0.09)}, {0.12, blip(175, 147, 0.14)}});
       }},
      // Heroes: running.
      {"pc01run", [](auto seed) { return footsteps(4, 0.1, 1.0, seed); }},
      {"pc02run", [](auto seed) { return footsteps(4, 0.11, 1.3, seed); }},
      {"pc03run", [](auto seed) { return engine(0.45, 48, seed); }},
      {"pc04run", [](auto) { return hover(0.45, 140); }},
      {"pc05run", [](auto seed) { return clanks(3, 0.14, 90, seed); }},
      {"pc06run",
       [](auto seed) {
         return sequence({{0, clanks(2, 0.12, 140, seed)}, {0.05, whoosh(0.3, seed + 1)}});
       }},
      // Heroes: ready.
      {"pc01ready", [](auto seed) { return clickClack(2600, seed); }},
      {"pc02ready",
       [](auto seed) {
         return sequence({{0, clickClack(1800, seed)}, {0.2, click(1400, seed + 4)}});
       }},
      {"pc03ready",
       [](auto seed) {
         return sequence({{0, servo(0.25, 160, 220)}, {0.24, clanks(1, 0, 120, seed)}});
       }},
      {"pc04ready", [](auto) { return charge(0.4, 300, 1400); }},
      {"pc05ready",
       [](auto seed) {
         return sequence({{0, servo(0.3, 120, 260)}, {0.28, clickClack(1500, seed)}});
       }},
      {"pc06ready",
       [](auto seed) {
         return sequence({{0, charge(0.3, 500, 1800)}, {0.28, click(2200, seed)}});
       }},
      // Heroes: one burst of the kind's guns.
      {"pc01gunfire", [](auto seed) { return burst(2, 0.07, 1.0, seed); }},
      {"pc02gunfire", [](auto seed) { return burst(3, 0.055, 0.8, seed); }},
      {"pc03gunfire", [](auto seed) { return cannon(1.1, seed); }},
      {"pc04gunfire",
       [](auto) {
         return sequence({{0, laser(1800, 300, 0.12)}, {0.06, laser(1600, 280, 0.12)}});
       }},
      {"pc05gunfire", [](auto seed) { return burst(3, 0.06, 0.65, seed); }},
      {"pc06gunfire",
       [](auto seed) {
         return sequence({{0, laser(900, 200, 0.16)}, {0, gunshot(0.7, seed)}});
       }},
      {"pc01covermove", [](auto seed) { return rustle(0.3, seed); }},
      // Heroes: victory.
      {"pc01victory01", [](auto) { return jingle("C5 E5 G5 C6:2 G5 C6:5", 0.07, 0.25); }},
      {"pc01victory02", [](auto seed) { return voice("260:0.14 330:0.28", seed); }},
      {"pc02victory01", [](auto) { return jingle("G4 C5 E5 G5:2 E5 G5:5", 0.08, 0.2); }},
      {"pc02victory02", [](auto seed) { return voice("180:0.16 230:0.3", seed); }},
      {"pc03victory01",
       [](auto seed) {
         return sequence({{0, jingle("C4:2 G4:2 C5:6", 0.08, 0.2)}, {0, engine(0.3, 60, seed)}});
       }},
      {"pc04victory01",
       [](auto) {
         return sequence({{0, jingle("E5 G5 B5 E6:5", 0.06, 0.6)}, {0.25, charge(0.35, 600, 2000)}});
       }},
      {"pc05victory01",
       [](auto seed) {
         return sequence({{0, jingle("D4:2 A4:2 D5:6", 0.08, 0.2)}, {0, clanks(1, 0, 90, seed)}});
       }},
      {"pc06victory01",
       [](auto seed) {
         return sequence({{0, jingle("F4 A4 C5 F5:5", 0.07, 0.4)}, {0.05, whoosh(0.35, seed)}});
       }},
      // Battle state.
      {"hitwarning", [](auto) { return beeps(3, 880, 0.09, 0.06); }},
      {"danger", [](auto) { return beeps(2, 440, 0.14, 0.08); }},
      // A shot is coming to where the hero stands: short and rising, over before the next volley's.
      {"shotwarning",
       [](auto) {
         return sequence({{0, blip(620, 1240, 0.06)}, {0.07, blip(820, 1640, 0.07)}});
       }},
      {"clear", [](auto) { return jingle("C5 D5 E5 G5:2 E5 G5 C6:6", 0.07, 0.5); }},
      {"perfect", [](auto) { return jingle("C5 E5 G5 C6 E6 G6 C7:6", 0.05, 1.0); }},
      {"gameover", [](auto) { return jingle("G4:3 F#4:3 F4:3 E4:9", 0.08, 0); }},
      {"gamepass", [](auto) { return jingle("G4:2 G4 G4 C5:4 G4:2 C5 E5:6", 0.07, 0.3); }},
      {"hit01", [](auto seed) { return fleshHit(seed); }},
      {"hitarmor", [](auto seed) { return metalPing(620, seed); }},
      {"npcexp", [](auto seed) { return explosion(1.2, seed); }},
      {"npc01cover", [](auto seed) { return rustle(0.22, seed); }},
      // Enemy voices when struck.
      {"npc01hit", [](auto seed) { return grunt(210, seed); }},
      {"npc02hit", [](auto seed) { return grunt(175, seed); }},
      {"npc03hit", [](auto seed) { return grunt(240, seed); }},
      {"npc04hit", [](auto seed) { return grunt(150, seed); }},
      {"npc05hit", [](auto seed) { return grunt(195, seed); }},
      {"npc10hit", [](auto seed) { return grunt(280, seed); }},
      // Enemy rifles and their standby clicks.
      {"npc01fire", [](auto seed) { return burst(1, 0, 1.1, seed); }},
      {"npc02fire", [](auto seed) { return burst(2, 0.08, 1.0, seed); }},
      {"npc03fire", [](auto seed) { return burst(3, 0.07, 1.05, seed); }},
      {"npc04fire", [](auto seed) { return burst(1, 0, 0.85, seed); }},
      {"npc05fire", [](auto seed) { return burst(3, 0.06, 0.95, seed); }},
      {"npc01standby", [](auto seed) { return click(2400, seed); }},
      {"npc02standby", [](auto seed) { return clickClack(2200, seed); }},
      {"npc03standby", [](auto seed) { return click(2000, seed); }},
      {"npc04standby", [](auto seed) { return clickClack(1700, seed); }},
      {"npc05standby",
       [](auto seed) {
         return sequence({{0, click(2100, seed)}, {0.09, click(2500, seed + 1)}});
       }},
      // Walking troops and vehicles.
      {"npc06move01", [](auto seed) { return footsteps(3, 0.12, 1.1, seed); }},
      {"npc06move02",
       [](auto seed) {
         return sequence({{0, rustle(0.25, seed)}, {0.1, footsteps(2, 0.12, 1.1, seed + 1)}});
       }},
      {"npc06fire", [](auto seed) { return burst(2, 0.09, 0.95, seed); }},
      {"npc07move01", [](auto seed) { return footsteps(4, 0.13, 1.4, seed); }},
      {"npc07fire", [](auto seed) { return burst(4, 0.05, 0.85, seed); }},
      {"npc08move01", [](auto seed) { return engine(0.8, 38, seed); }},
      {"npc08fire01", [](auto seed) { return cannon(0.9, seed); }},
      {"npc08fire02", [](auto seed) { return rocket(0.7, seed); }},
      {"npc09move01", [](auto seed) { return engine(0.8, 52, seed); }},
      {"npc09fire02",
       [](auto seed) {
         return sequence({{0, rocket(0.6, seed)}, {0.15, rocket(0.55, seed + 1)}});
       }},
      // The surrendering soldier and the hostage.
      {"npc10fire", [](auto seed) { return burst(1, 0, 1.2, seed); }},
      {"npc10standby", [](auto seed) { return voice("300:0.1 260:0.18", seed); }},
      {"npc11donotshoot", [](auto seed) { return voice("330:0.12 300:0.14 420:0.32", seed); }},
      {"npc12move01", [](auto seed) { return footsteps(4, 0.085, 0.9, seed); }},
      {"npc12fire", [](auto seed) { return burst(3, 0.05, 1.15, seed); }},
      // Bosses.
      {"npc13fire",
       [](auto seed) {
         return sequence({{0, cannon(0.8, seed)}, {0.12, burst(3, 0.06, 0.8, seed + 1)}});
       }},
      {"npc14move01", [](auto seed) { return engine(1.0, 32, seed); }},
      {"npc14move02",
       [](auto seed) {
         return sequence({{0, servo(0.5, 90, 200)}, {0.45, clanks(1, 0, 70, seed)}});
       }},
      {"npc14fire03",
       [](auto seed) {
         return sequence({{0, cannon(0.7, seed)}, {0.2, cannon(0.75, seed + 1)}});
       }},
      {"npc15move01",
       [](auto seed) {
         return sequence({{0, engine(0.9, 44, seed)}, {0, whoosh(0.9, seed + 1)}});
       }},
      {"npc15move02",
       [](auto seed) {
         return sequence({{0, servo(0.6, 80, 240)}, {0.5, clanks(1, 0, 100, seed)}});
       }},
      {"npc15move03",
       [](auto seed) {
         return sequence({{0, servo(0.6, 240, 80)}, {0.5, clanks(1, 0, 80, seed)}});
       }},
      {"npc15fire02", [](auto seed) { return burst(5, 0.05, 0.75, seed); }},
      {"npc15fire03",
       [](auto seed) {
         return sequence({{0, rocket(0.7, seed)}, {0.1, rocket(0.6, seed + 1)}, {0.2, rocket(0.6, seed + 2)}});
       }},
      {"npc15fire04",
       [](auto) {
         return sequence({{0, charge(0.5, 200, 900)}, {0.5, laser(900, 120, 0.4)}});
       }},
  };
  return list;
}

}  // namespace

void writeSounds(OutputTree& out) {
  for (const Effect& effect : effects())
    out.write("sound/" + effect.name + ".wav", encodeWav(finish(effect.make(seedOf(effect.name))), kSampleRate));
  out.write("sound/title.wav", encodeImaAdpcmWav(titleTune(), kSampleRate));
}

}  // namespace assetgen
