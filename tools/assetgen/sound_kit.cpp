#include "sound_kit.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen::kit {

namespace {

Samples noiseBurst(double seconds, std::uint32_t seed, double hp, double lpFrom, double lpTo, double halfLife) {
  Samples s = whiteNoise(seconds, seed);
  highpass(s, hp);
  lowpass(s, lpFrom, lpTo);
  strike(s, 0.001, halfLife);
  return s;
}

Samples thump(double from, double to, double seconds, double halfLife) {
  Samples s = tone({.wave = Wave::Sine, .seconds = seconds, .from = from, .to = to});
  strike(s, 0.002, halfLife);
  return s;
}

}  // namespace

Samples gunshot(double pitch, std::uint32_t seed) {
  Samples s = noiseBurst(0.12 / pitch, seed, 400 * pitch, 7000 * pitch, 1200 * pitch, 0.018 / pitch);
  mix(s, thump(170 * pitch, 55 * pitch, 0.12 / pitch, 0.025 / pitch), 0, 0.9);
  Samples tail = brownNoise(0.25 / pitch, seed + 1);
  lowpass(tail, 1500 * pitch, 300);
  strike(tail, 0.005, 0.05 / pitch);
  mix(s, tail, 0.004, 0.6);
  return s;
}

Samples burst(int shots, double gap, double pitch, std::uint32_t seed) {
  Samples s;
  for (int i = 0; i < shots; ++i)
    mix(s, gunshot(pitch * (1 + 0.03 * (i % 2)), seed + 17 * i), i * gap, i == 0 ? 1.0 : 0.85);
  return s;
}

Samples cannon(double pitch, std::uint32_t seed) {
  Samples s = noiseBurst(0.05, seed, 800, 6000, 2000, 0.012);
  mix(s, thump(110 * pitch, 32 * pitch, 0.5, 0.09), 0, 1.2);
  Samples roar = brownNoise(0.7, seed + 3);
  lowpass(roar, 1400 * pitch, 150);
  strike(roar, 0.004, 0.12);
  mix(s, roar, 0.002, 1.1);
  return s;
}

Samples rocket(double seconds, std::uint32_t seed) {
  Samples s = whiteNoise(seconds, seed);
  highpass(s, 300);
  lowpass(s, 700, 5000);
  shape(s, {.attack = 0.03, .decay = 0.1, .sustain = 0.8, .release = seconds * 0.5});
  Samples hiss = tone({.wave = Wave::Saw, .seconds = seconds, .from = 180, .to = 520});
  lowpass(hiss, 900);
  shape(hiss, {.attack = 0.05, .decay = 0.05, .sustain = 0.6, .release = seconds * 0.5});
  mix(s, hiss, 0, 0.35);
  mix(s, thump(90, 40, 0.2, 0.05), 0, 0.8);
  return s;
}

Samples laser(double from, double to, double seconds) {
  Samples s = tone({.wave = Wave::Square, .seconds = seconds, .from = from, .to = to});
  lowpass(s, 4000);
  Samples sub = tone({.wave = Wave::Sine, .seconds = seconds, .from = from / 2, .to = to / 2});
  mix(s, sub, 0, 0.6);
  strike(s, 0.002, seconds / 3);
  return s;
}

Samples explosion(double seconds, std::uint32_t seed) {
  Samples s = brownNoise(seconds, seed);
  lowpass(s, 2500, 120);
  strike(s, 0.003, seconds / 5);
  mix(s, noiseBurst(0.08, seed + 5, 500, 8000, 1500, 0.015), 0, 0.7);
  mix(s, thump(80, 28, seconds * 0.6, seconds / 6), 0, 1.3);
  return s;
}

Samples fleshHit(std::uint32_t seed) {
  Samples s = noiseBurst(0.09, seed, 200, 2500, 500, 0.02);
  mix(s, thump(150, 60, 0.12, 0.03), 0, 1.0);
  return s;
}

Samples metalPing(double hz, std::uint32_t seed) {
  Samples s = noiseBurst(0.03, seed, 2500, 9000, 5000, 0.004);
  const double partials[] = {1.0, 2.76, 5.4, 8.93};
  for (int i = 0; i < 4; ++i) {
    Samples p = tone({.wave = Wave::Sine, .seconds = 0.5, .from = hz * partials[i]});
    strike(p, 0.0005, 0.12 / (1 + i));
    mix(s, p, 0, 0.5 / (1 + i));
  }
  return s;
}

Samples grunt(double hz, std::uint32_t seed) {
  Samples s = tone(
      {.wave = Wave::Saw, .seconds = 0.28, .from = hz * 1.15, .to = hz * 0.7, .vibratoHz = 28, .vibratoCents = 40});
  lowpass(s, 1300);
  lowpass(s, 1800);
  highpass(s, 250);
  Samples breath = whiteNoise(0.28, seed);
  highpass(breath, 1500);
  lowpass(breath, 4000);
  mix(s, breath, 0, 0.15);
  shape(s, {.attack = 0.015, .decay = 0.08, .sustain = 0.55, .release = 0.12});
  return s;
}

Samples footsteps(int steps, double gap, double weight, std::uint32_t seed) {
  Samples s;
  for (int i = 0; i < steps; ++i) {
    Samples step = noiseBurst(0.08 * weight, seed + 11 * i, 120, 1600 / weight, 400, 0.012 * weight);
    mix(step, thump(110 / weight, 55 / weight, 0.08 * weight, 0.015 * weight), 0, 0.8);
    Samples grit = noiseBurst(0.05, seed + 11 * i + 5, 2500, 6000, 3000, 0.01);
    mix(step, grit, 0.01, 0.25);
    mix(s, step, i * gap, i % 2 ? 0.85 : 1.0);
  }
  return s;
}

Samples clanks(int steps, double gap, double hz, std::uint32_t seed) {
  Samples s;
  for (int i = 0; i < steps; ++i) {
    Samples step = thump(hz, hz * 0.45, 0.25, 0.05);
    mix(step, metalPing(hz * 3.1, seed + 7 * i), 0.005, 0.35);
    mix(step, noiseBurst(0.1, seed + 7 * i + 3, 100, 900, 200, 0.03), 0, 0.6);
    mix(s, step, i * gap);
  }
  return s;
}

Samples engine(double seconds, double hz, std::uint32_t seed) {
  Samples s =
      tone({.wave = Wave::Saw, .seconds = seconds, .from = hz, .to = hz * 1.08, .vibratoHz = 9, .vibratoCents = 60});
  lowpass(s, 500);
  Samples rumble = brownNoise(seconds, seed);
  lowpass(rumble, 400);
  mix(s, rumble, 0, 0.9);
  // Track links rattling past.
  Noise jitter(seed + 2);
  const int links = static_cast<int>(seconds * 14);
  for (int i = 0; i < links; ++i)
    mix(s, noiseBurst(0.02, seed + 100 + i, 1500, 5000, 3000, 0.004), i / 14.0 + 0.01 * jitter.white(), 0.18);
  shape(s, {.attack = 0.06, .decay = 0.05, .sustain = 0.9, .release = 0.12});
  return s;
}

Samples hover(double seconds, double hz) {
  Samples s = tone({.wave = Wave::Sine, .seconds = seconds, .from = hz, .vibratoHz = 6, .vibratoCents = 80});
  mix(s, tone({.wave = Wave::Triangle, .seconds = seconds, .from = hz * 2.01, .vibratoHz = 5, .vibratoCents = 60}), 0,
      0.35);
  mix(s, tone({.wave = Wave::Sine, .seconds = seconds, .from = hz * 3.5, .to = hz * 3.9}), 0, 0.15);
  shape(s, {.attack = 0.08, .decay = 0.05, .sustain = 0.9, .release = 0.15});
  return s;
}

Samples rustle(double seconds, std::uint32_t seed) {
  Samples s = whiteNoise(seconds, seed);
  highpass(s, 1200);
  lowpass(s, 5000);
  // Cloth moves in a few uneven swishes.
  Noise bumps(seed + 9);
  double level = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i % 600 == 0) level = 0.3 + 0.7 * std::abs(bumps.white());
    const double t = static_cast<double>(i) / s.size();
    s[i] *= static_cast<float>(level * std::sin(std::numbers::pi * t));
  }
  lowpass(s, 6000);
  return s;
}

Samples whoosh(double seconds, std::uint32_t seed) {
  Samples s = whiteNoise(seconds, seed);
  highpass(s, 400, 1800);
  lowpass(s, 1500, 6000);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] *= static_cast<float>(std::sin(std::numbers::pi * static_cast<double>(i) / s.size()));
  return s;
}

Samples click(double hz, std::uint32_t seed) {
  Samples s = noiseBurst(0.02, seed, 2000, 9000, 4000, 0.003);
  Samples ping = tone({.wave = Wave::Sine, .seconds = 0.06, .from = hz});
  strike(ping, 0.0005, 0.01);
  mix(s, ping, 0, 0.7);
  return s;
}

Samples clickClack(double hz, std::uint32_t seed) {
  Samples s = click(hz, seed);
  Samples slide = noiseBurst(0.07, seed + 1, 1500, 4000, 2500, 0.03);
  mix(s, slide, 0.05, 0.3);
  mix(s, click(hz * 0.55, seed + 2), 0.14, 1.0);
  mix(s, thump(200, 120, 0.05, 0.01), 0.14, 0.4);
  return s;
}

Samples servo(double seconds, double from, double to) {
  Samples s =
      tone({.wave = Wave::Saw, .seconds = seconds, .from = from, .to = to, .vibratoHz = 30, .vibratoCents = 30});
  lowpass(s, 2500);
  highpass(s, 200);
  shape(s, {.attack = 0.02, .decay = 0.05, .sustain = 0.8, .release = 0.06});
  return s;
}

Samples charge(double seconds, double from, double to) {
  Samples s =
      tone({.wave = Wave::Sine, .seconds = seconds, .from = from, .to = to, .vibratoHz = 18, .vibratoCents = 50});
  mix(s, tone({.wave = Wave::Triangle, .seconds = seconds, .from = from * 1.5, .to = to * 1.5}), 0, 0.3);
  shape(s, {.attack = seconds * 0.6, .decay = 0.02, .sustain = 1, .release = seconds * 0.25});
  return s;
}

Samples blip(double from, double to, double seconds, Wave wave) {
  Samples s = tone({.wave = wave, .seconds = seconds, .from = from, .to = to});
  lowpass(s, 5000);
  shape(s, {.attack = 0.003, .decay = seconds * 0.3, .sustain = 0.6, .release = seconds * 0.4});
  return s;
}

Samples beeps(int count, double hz, double on, double off) {
  Samples s;
  for (int i = 0; i < count; ++i) {
    Samples b = tone({.wave = Wave::Square, .seconds = on, .from = hz});
    lowpass(b, 3500);
    mix(b, tone({.wave = Wave::Sine, .seconds = on, .from = hz * 2}), 0, 0.3);
    shape(b, {.attack = 0.004, .decay = 0.02, .sustain = 0.8, .release = 0.015});
    mix(s, b, i * (on + off));
  }
  return s;
}

Samples voice(std::string_view syllables, std::uint32_t seed) {
  Samples s;
  double at = 0;
  std::size_t pos = 0;
  int index = 0;
  while (pos < syllables.size()) {
    const std::size_t end = std::min(syllables.find(' ', pos), syllables.size());
    const std::string token(syllables.substr(pos, end - pos));
    pos = end + 1;
    if (token.empty()) continue;
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("bad syllable '" + token + "'");
    const double hz = std::stod(token.substr(0, colon));
    const double seconds = std::stod(token.substr(colon + 1));
    Samples syllable = tone(
        {.wave = Wave::Saw, .seconds = seconds, .from = hz * 1.1, .to = hz * 0.92, .vibratoHz = 5, .vibratoCents = 25});
    // Two rough formant bands: a darker vowel on even syllables, a brighter one on odd ones.
    Samples bright = syllable;
    lowpass(syllable, 700);
    highpass(bright, index % 2 ? 1400 : 1000);
    lowpass(bright, 2600);
    mix(syllable, bright, 0, 0.8);
    Samples breath = whiteNoise(seconds, seed + index);
    highpass(breath, 2500);
    mix(syllable, breath, 0, 0.06);
    shape(syllable, {.attack = 0.02, .decay = 0.04, .sustain = 0.8, .release = 0.05});
    mix(s, syllable, at);
    at += seconds + 0.03;
    ++index;
  }
  return s;
}

Samples brass(double hz, double seconds, double velocity) {
  Samples s = tone({.wave = Wave::Saw, .seconds = seconds + 0.08, .from = hz, .vibratoHz = 5.5, .vibratoCents = 12});
  mix(s, tone({.wave = Wave::Square, .seconds = seconds + 0.08, .from = hz * 1.002}), 0, 0.35);
  lowpass(s, 1800 + 1200 * velocity);
  lowpass(s, 3200);
  shape(s, {.attack = 0.025, .decay = 0.08, .sustain = 0.75, .release = 0.08});
  scale(s, velocity);
  return s;
}

Samples bell(double hz, double seconds, double velocity) {
  Samples s = tone({.wave = Wave::Sine, .seconds = seconds + 0.4, .from = hz});
  mix(s, tone({.wave = Wave::Sine, .seconds = seconds + 0.4, .from = hz * 2.0}), 0, 0.4);
  mix(s, tone({.wave = Wave::Sine, .seconds = seconds + 0.4, .from = hz * 3.01}), 0, 0.2);
  strike(s, 0.002, 0.18);
  scale(s, velocity);
  return s;
}

Samples tuba(double hz, double seconds, double velocity) {
  Samples s = tone({.wave = Wave::Triangle, .seconds = seconds, .from = hz});
  mix(s, tone({.wave = Wave::Saw, .seconds = seconds, .from = hz}), 0, 0.3);
  lowpass(s, 700);
  shape(s, {.attack = 0.015, .decay = 0.06, .sustain = 0.6, .release = 0.05});
  scale(s, velocity);
  return s;
}

Samples snare(double velocity, std::uint32_t seed) {
  Samples s = noiseBurst(0.18, seed, 1200, 9000, 3500, 0.035);
  Samples body = tone({.wave = Wave::Triangle, .seconds = 0.08, .from = 210, .to = 170});
  strike(body, 0.001, 0.02);
  mix(s, body, 0, 0.6);
  scale(s, velocity);
  return s;
}

Samples kick(double velocity) {
  Samples s = thump(120, 45, 0.3, 0.06);
  mix(s, click(900, 7), 0, 0.1);
  scale(s, velocity);
  return s;
}

Samples cymbal(double seconds, double velocity, std::uint32_t seed) {
  Samples s = whiteNoise(seconds, seed);
  highpass(s, 4500);
  highpass(s, 3000);
  strike(s, 0.003, seconds / 4);
  scale(s, velocity);
  return s;
}

Samples phrase(std::string_view line, double stepSeconds, const Instrument& instrument) {
  return renderPhrase({{instrument, notes(line), 1.0}}, sampleCount(stepSeconds));
}

}  // namespace assetgen::kit
