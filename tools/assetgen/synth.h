#pragma once

#include "random.h"

#include <cstdint>
#include <vector>

// Sound synthesis: tones, noise, envelopes, one-pole filters and mixing, at one fixed sample rate.
namespace assetgen {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

int sampleCount(double seconds);

// Seeded noise, so the same sound comes out every run.
class Noise {
public:
  explicit Noise(std::uint32_t seed) : random_(seed) {}
  float white();  // -1..1
  float brown();  // integrated white noise, kept in -1..1
private:
  Random random_;
  float level_ = 0;
};

enum class Wave { Sine, Square, Saw, Triangle };

struct ToneSpec {
  Wave wave = Wave::Sine;
  double seconds = 0.1;
  double from = 440;  // Hz at the start
  double to = 0;      // Hz at the end (exponential glide); 0 keeps `from`
  double vibratoHz = 0;
  double vibratoCents = 0;
};

Samples tone(const ToneSpec& spec);
Samples whiteNoise(double seconds, std::uint32_t seed);
Samples brownNoise(double seconds, std::uint32_t seed);

// Envelopes multiply the samples in place.
struct Adsr {
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds; sustain is a level
};
void shape(Samples& s, const Adsr& env);
// A percussive envelope: a short rise, then exponential fall with the given half-life.
void strike(Samples& s, double attack, double halfLife);

// One-pole filters; the cutoff glides exponentially from `from` to `to` (0 keeps `from`).
void lowpass(Samples& s, double from, double to = 0);
void highpass(Samples& s, double from, double to = 0);

void scale(Samples& s, double gain);
// Adds `what` into `into` starting at `atSeconds`, growing `into` as needed.
void mix(Samples& into, const Samples& what, double atSeconds, double gain = 1);

// Ready to ship: DC removed, short fades at both ends so nothing clicks, then as loud as the peak or the
// loudness (RMS) limit allows, whichever comes first, so that plain tones don't drown the gunfire.
Samples finish(Samples s, double peak = 0.89, double loudness = 0.2);
// For loops: peak normalised only (fades would break the join).
Samples normalise(Samples s, double peak = 0.89);

}  // namespace assetgen
