#include "music.h"

#include "sequencer.h"
#include "sound_kit.h"

#include <array>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// 126 beats a minute in sixteenths is exactly 2625 samples a step, so the loop length is exact.
constexpr int kStepSamples = kSampleRate * 60 / (126 * 4);
constexpr int kStepsPerBar = 16;
constexpr int kSectionBars = 8;

struct Chord {
  const char* root;
  const char* fifth;
  const char* triad[3];
};

constexpr Chord kC{"C3", "G2", {"C4", "E4", "G4"}};
constexpr Chord kG{"G2", "D3", {"B3", "D4", "G4"}};
constexpr Chord kF{"F2", "C3", {"A3", "C4", "F4"}};
constexpr Chord kBb{"Bb2", "F3", {"Bb3", "D4", "F4"}};
constexpr Chord kAm{"A2", "E3", {"A3", "C4", "E4"}};
constexpr Chord kEm{"E2", "B2", {"G3", "B3", "E4"}};
constexpr Chord kE{"E2", "B2", {"G#3", "B3", "E4"}};

// How a section's drums go: the march, the lighter trio, the driving battle.
enum class Drums { March, Trio, Battle };

// One section of eight bars: its chords, its tune (eight bars of sixteenths) and its drums.
struct Section {
  std::array<const Chord*, kSectionBars> chords;
  const char* melody;
  Drums drums;
  double bells;  // how loud bells double the tune; 0: not at all
};

constexpr const char* kMarch =
    "G4:3 G4 C5:4 C5:3 D5 E5:4 "
    "D5:3 C5 B4:4 G4:8 "
    "E5:3 E5 G5:4 E5:3 C5 E5:4 "
    "D5:4 B4:4 D5:8 "
    "F5:3 F5 A5:4 F5:3 E5 D5:4 "
    "E5:3 E5 G5:4 E5:4 C5:4 "
    "D5:3 D5 E5:2 D5:2 C5:2 B4:2 A4:2 B4:2 "
    "C5:4 G4:4 C5:4 -:4";

constexpr const char* kTrio =
    "A4:4 C5:4 F5:6 E5:2 "
    "D5:4 C5:4 A4:8 "
    "Bb4:4 D5:4 F5:4 D5:4 "
    "C5:12 -:4 "
    "A4:3 Bb4 C5:4 D5:3 C5 Bb4:4 "
    "A4:4 G4:4 F4:8 "
    "G4:3 A4 Bb4:4 C5:4 E5:4 "
    "F5:8 C5:4 -:4";

constexpr const char* kBattle =
    "A4:2 A4:2 C5:2 A4:2 E5:4 D5:4 "
    "C5:2 B4:2 A4:4 E4:8 "
    "A4:2 A4:2 C5:2 E5:2 A5:4 G5:4 "
    "E5:4 D5:2 C5:2 B4:8 "
    "F4:2 A4:2 C5:4 F5:4 E5:4 "
    "D5:2 B4:2 G4:4 B4:4 D5:4 "
    "C5:2 B4:2 A4:2 B4:2 C5:4 D5:4 "
    "E5:8 G#4:4 B4:4";

// Four sections, about a minute: the march, its trio, a battle in the minor, the march again with bells.
const std::array<Section, 4> kSections = {{
    {{&kC, &kG, &kC, &kG, &kF, &kC, &kG, &kC}, kMarch, Drums::March, 0},
    {{&kF, &kC, &kF, &kC, &kBb, &kF, &kC, &kF}, kTrio, Drums::Trio, 0.3},
    {{&kAm, &kEm, &kAm, &kEm, &kF, &kG, &kAm, &kE}, kBattle, Drums::Battle, 0},
    {{&kC, &kG, &kC, &kG, &kF, &kC, &kG, &kC}, kMarch, Drums::March, 0.45},
}};

void hits(std::vector<Note>& out, int at, std::initializer_list<int> steps, double velocity) {
  for (int step : steps) out.push_back({at + step, 1, 1, velocity});
}

}  // namespace

Samples titleTune() {
  std::vector<Note> melody, bells, bass, chords, snares, kicks, cymbals;
  int bar = 0;
  const int lastBar = static_cast<int>(kSections.size()) * kSectionBars - 1;
  for (const Section& section : kSections) {
    const int start = bar * kStepsPerBar;
    for (const Note& n : notes(section.melody, start)) melody.push_back(n);
    if (section.bells > 0)
      for (const Note& n : notes(section.melody, start, section.bells)) bells.push_back(n);
    for (int i = 0; i < kSectionBars; ++i, ++bar) {
      const int at = bar * kStepsPerBar;
      const Chord& chord = *section.chords[static_cast<std::size_t>(i)];
      const bool trio = section.drums == Drums::Trio, battle = section.drums == Drums::Battle;
      bass.push_back({at, 3, noteHz(chord.root), 1});
      if (battle) bass.push_back({at + 6, 2, noteHz(chord.root), 0.8});
      bass.push_back({at + 8, 3, noteHz(chord.fifth), 0.9});
      for (int offbeat : {4, 8, 12}) {
        if (offbeat == 8 && !trio) continue;  // the trio's chords pulse on every beat after the first
        for (const char* note : chord.triad) chords.push_back({at + offbeat, 2, noteHz(note), trio ? 0.6 : 0.8});
      }
      if (trio) {
        hits(kicks, at, {0, 8}, 0.7);
        hits(snares, at, {12}, 0.55);
      } else if (battle) {
        hits(kicks, at, {0, 6, 8, 14}, 1);
        hits(snares, at, {4, 12}, 1);
        hits(snares, at, {10}, 0.35);
      } else {
        hits(kicks, at, {0, 8}, 1);
        hits(snares, at, {4, 12}, 0.9);
      }
      if (bar == lastBar) {
        // A roll into the top of the loop.
        for (int s = 8; s < 16; ++s) snares.push_back({at + s, 1, 1, 0.45 + 0.06 * (s - 8)});
      } else if (i == kSectionBars - 1) {
        hits(snares, at, {13, 14, 15}, 0.55);  // into the next section
      } else if (!trio) {
        hits(snares, at, {14, 15}, 0.4);
      }
      cymbals.push_back({at, 1, 1, i % 4 == 0 ? 1.0 : trio ? 0.2 : 0.35});
    }
  }

  int hitCount = 0;
  auto snareVoice = [&hitCount](double, double, double velocity) { return kit::snare(velocity, 1000 + hitCount++); };
  auto kickVoice = [](double, double, double velocity) { return kit::kick(velocity); };
  auto cymbalVoice = [&hitCount](double, double, double velocity) {
    return kit::cymbal(velocity > 0.5 ? 1.6 : 0.4, velocity, 5000 + hitCount++);
  };
  const std::vector<Part> parts = {
      {kit::brass, melody, 0.55},
      {kit::bell, bells, 0.3},
      {kit::tuba, bass, 0.6},
      {[](double hz, double seconds, double v) { return kit::tuba(hz * 2, seconds * 0.8, v); }, chords, 0.14},
      {snareVoice, snares, 0.35},
      {kickVoice, kicks, 0.7},
      {cymbalVoice, cymbals, 0.12},
  };
  return normalise(renderLoop(parts, bar * kStepsPerBar, kStepSamples), 0.85);
}

}  // namespace assetgen
