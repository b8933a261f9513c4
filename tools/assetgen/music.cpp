#include "music.h"

#include "sequencer.h"
#include "sound_kit.h"

#include <string>
#include <vector>

namespace assetgen {

namespace {

// 125 beats a minute in sixteenths is exactly 2646 samples a step, so the loop length is exact.
constexpr int kStepSamples = kSampleRate * 60 / (125 * 4);
constexpr int kStepsPerBar = 16;
constexpr int kBars = 8;

struct Chord {
    const char* root;
    const char* fifth;
    const char* triad[3];
};

constexpr Chord kC{"C3", "G2", {"C4", "E4", "G4"}};
constexpr Chord kG{"G2", "D3", {"B3", "D4", "G4"}};
constexpr Chord kF{"F2", "C3", {"A3", "C4", "F4"}};
const Chord* const kProgression[kBars] = {&kC, &kG, &kC, &kG, &kF, &kC, &kG, &kC};

constexpr const char* kMelody =
    "G4:3 G4 C5:4 C5:3 D5 E5:4 "
    "D5:3 C5 B4:4 G4:8 "
    "E5:3 E5 G5:4 E5:3 C5 E5:4 "
    "D5:4 B4:4 D5:8 "
    "F5:3 F5 A5:4 F5:3 E5 D5:4 "
    "E5:3 E5 G5:4 E5:4 C5:4 "
    "D5:3 D5 E5:2 D5:2 C5:2 B4:2 A4:2 B4:2 "
    "C5:4 G4:4 C5:4 -:4";

std::vector<Note> hits(std::initializer_list<int> steps, double velocity) {
    std::vector<Note> out;
    for (int step : steps) out.push_back({step, 1, 1, velocity});
    return out;
}

} // namespace

Samples titleTune() {
    std::vector<Note> bass, chords, snares, kicks, cymbals;
    for (int bar = 0; bar < kBars; ++bar) {
        const int at = bar * kStepsPerBar;
        const Chord& chord = *kProgression[bar];
        bass.push_back({at, 3, noteHz(chord.root), 1});
        bass.push_back({at + 8, 3, noteHz(chord.fifth), 0.9});
        for (int offbeat : {4, 12})
            for (const char* note : chord.triad) chords.push_back({at + offbeat, 2, noteHz(note), 0.8});
        for (const Note& n : hits({at, at + 8}, 1)) kicks.push_back(n);
        for (const Note& n : hits({at + 4, at + 12}, 0.9)) snares.push_back(n);
        if (bar == kBars - 1) {
            // A roll into the top of the loop.
            for (int s = 8; s < 16; ++s) snares.push_back({at + s, 1, 1, 0.45 + 0.06 * (s - 8)});
        } else {
            for (const Note& n : hits({at + 14, at + 15}, 0.4)) snares.push_back(n);
        }
        cymbals.push_back({at, 1, 1, bar % 4 == 0 ? 1.0 : 0.35});
    }

    int hitCount = 0;
    auto snareVoice = [&hitCount](double, double, double velocity) { return kit::snare(velocity, 1000 + hitCount++); };
    auto kickVoice = [](double, double, double velocity) { return kit::kick(velocity); };
    auto cymbalVoice = [&hitCount](double, double, double velocity) {
        return kit::cymbal(velocity > 0.5 ? 1.6 : 0.4, velocity, 5000 + hitCount++);
    };
    const std::vector<Part> parts = {
        {kit::brass, notes(kMelody), 0.55},
        {kit::tuba, bass, 0.6},
        {[](double hz, double seconds, double v) { return kit::tuba(hz * 2, seconds * 0.8, v); }, chords, 0.14},
        {snareVoice, snares, 0.35},
        {kickVoice, kicks, 0.7},
        {cymbalVoice, cymbals, 0.12},
    };
    return normalise(renderLoop(parts, kBars * kStepsPerBar, kStepSamples), 0.85);
}

} // namespace assetgen
