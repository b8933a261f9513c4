#pragma once

#include "synth.h"

#include <functional>
#include <string_view>
#include <vector>

// A small step sequencer for looping tunes.
namespace assetgen {

struct Note {
  int step = 0;   // where it starts
  int steps = 1;  // how long it sounds
  double hz = 0;
  double velocity = 1;
};

// Frequency of a note name such as "C4", "F#3" or "Bb5" (A4 = 440 Hz); throws on a bad name.
double noteHz(std::string_view name);

// Notes written one after another: "C4:2 E4 G4:4 -:2" (name, then length in steps; "-" is a rest;
// a length of 1 may be left out). `firstStep` is where the line begins.
std::vector<Note> notes(std::string_view line, int firstStep = 0, double velocity = 1);

// One instrument renders one note: frequency, length in seconds, velocity.
using Instrument = std::function<Samples(double hz, double seconds, double velocity)>;

struct Part {
  Instrument instrument;
  std::vector<Note> notes;
  double gain = 1;
};

// Renders every part over a loop of `totalSteps` steps of `samplesPerStep` samples. Sound that runs past
// the end wraps round to the start, so the loop joins without a seam.
Samples renderLoop(const std::vector<Part>& parts, int totalSteps, int samplesPerStep);

// Renders a phrase that plays once: the sound simply rings on past the last step.
Samples renderPhrase(const std::vector<Part>& parts, int samplesPerStep);

}  // namespace assetgen
