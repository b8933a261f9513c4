#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Exponential glide from a to b over t in 0..1.
double glide(double a, double b, double t) { return b > 0 ? a * std::pow(b / a, t) : a; }

double waveAt(Wave wave, double phase) {  // phase in 0..1
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2 * phase - 1;
    case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
  }
  return 0;
}

template <typename Step>
void onePole(Samples& s, double from, double to, Step step) {
  const double n = static_cast<double>(std::max<std::size_t>(s.size(), 1));
  double state = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double cutoff = glide(from, to, i / n);
    const double k = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
    state += k * (s[i] - state);
    s[i] = static_cast<float>(step(s[i], state));
  }
}

void fades(Samples& s, double inSeconds, double outSeconds) {
  const auto in = std::min<std::size_t>(sampleCount(inSeconds), s.size());
  const auto out = std::min<std::size_t>(sampleCount(outSeconds), s.size());
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace

int sampleCount(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }

float Noise::white() { return static_cast<float>(random_.uniform(-1, 1)); }

float Noise::brown() {
  level_ = std::clamp(level_ * 0.996f + white() * 0.06f, -1.0f, 1.0f);
  return level_;
}

Samples tone(const ToneSpec& spec) {
  Samples s(sampleCount(spec.seconds));
  const double n = static_cast<double>(std::max<std::size_t>(s.size(), 1));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = i / n;
    double hz = glide(spec.from, spec.to, t);
    if (spec.vibratoHz > 0)
      hz *= std::pow(2.0, spec.vibratoCents / 1200 * std::sin(kTwoPi * spec.vibratoHz * i / kSampleRate));
    s[i] = static_cast<float>(waveAt(spec.wave, phase));
    phase = std::fmod(phase + hz / kSampleRate, 1.0);
  }
  return s;
}

Samples whiteNoise(double seconds, std::uint32_t seed) {
  Noise noise(seed);
  Samples s(sampleCount(seconds));
  for (float& v : s) v = noise.white();
  return s;
}

Samples brownNoise(double seconds, std::uint32_t seed) {
  Noise noise(seed);
  Samples s(sampleCount(seconds));
  for (float& v : s) v = noise.brown();
  return s;
}

void shape(Samples& s, const Adsr& env) {
  const double total = static_cast<double>(s.size()) / kSampleRate;
  const double releaseStart = std::max(0.0, total - env.release);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double level;
    if (t < env.attack)
      level = t / env.attack;
    else if (t < env.attack + env.decay)
      level = 1 - (1 - env.sustain) * (t - env.attack) / env.decay;
    else
      level = env.sustain;
    if (t > releaseStart) level *= std::max(0.0, (total - t) / env.release);
    s[i] *= static_cast<float>(level);
  }
}

void strike(Samples& s, double attack, double halfLife) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    s[i] *= static_cast<float>(rise * std::exp2(-t / halfLife));
  }
}

void lowpass(Samples& s, double from, double to) {
  onePole(s, from, to, [](double, double low) { return low; });
}

void highpass(Samples& s, double from, double to) {
  onePole(s, from, to, [](double in, double low) { return in - low; });
}

void scale(Samples& s, double gain) {
  for (float& v : s) v = static_cast<float>(v * gain);
}

void mix(Samples& into, const Samples& what, double atSeconds, double gain) {
  const auto start = static_cast<std::size_t>(sampleCount(atSeconds));
  if (into.size() < start + what.size()) into.resize(start + what.size(), 0.0f);
  for (std::size_t i = 0; i < what.size(); ++i) into[start + i] += static_cast<float>(what[i] * gain);
}

Samples normalise(Samples s, double peak) {
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0) scale(s, peak / loudest);
  return s;
}

Samples finish(Samples s, double peak, double loudness) {
  highpass(s, 25);
  fades(s, 0.003, 0.02);
  s = normalise(std::move(s), peak);
  double power = 0;
  for (float v : s) power += static_cast<double>(v) * v;
  const double rms = s.empty() ? 0 : std::sqrt(power / static_cast<double>(s.size()));
  if (rms > loudness) scale(s, loudness / rms);
  return s;
}

}  // namespace assetgen
