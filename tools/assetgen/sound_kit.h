#pragma once

#include "sequencer.h"
#include "synth.h"

#include <cstdint>
#include <string_view>

// The building blocks of the game's sound effects. Every function returns raw samples; the caller
// finishes them (fades, normalising). `seed` picks the noise, so two sounds of one kind still differ.
namespace assetgen::kit {

// Firearms: `pitch` 1 is a rifle; lower is heavier. Shots `gap` seconds apart.
Samples gunshot(double pitch, std::uint32_t seed);
Samples burst(int shots, double gap, double pitch, std::uint32_t seed);
Samples cannon(double pitch, std::uint32_t seed);
Samples rocket(double seconds, std::uint32_t seed);
Samples laser(double from, double to, double seconds);
Samples explosion(double seconds, std::uint32_t seed);

// Impacts.
Samples fleshHit(std::uint32_t seed);
Samples metalPing(double hz, std::uint32_t seed);
Samples grunt(double hz, std::uint32_t seed);  // a pained voice, without words

// Movement.
Samples footsteps(int steps, double gap, double weight, std::uint32_t seed);
Samples clanks(int steps, double gap, double hz, std::uint32_t seed);  // metal feet
Samples engine(double seconds, double hz, std::uint32_t seed);         // tracks and motors
Samples hover(double seconds, double hz);
Samples rustle(double seconds, std::uint32_t seed);
Samples whoosh(double seconds, std::uint32_t seed);

// Mechanisms.
Samples click(double hz, std::uint32_t seed);
Samples clickClack(double hz, std::uint32_t seed);
Samples servo(double seconds, double from, double to);
Samples charge(double seconds, double from, double to);

// Interface and voice cues.
Samples blip(double from, double to, double seconds, Wave wave = Wave::Square);
Samples beeps(int count, double hz, double on, double off);
// Syllables as "HZ:SECONDS" pairs, e.g. "220:0.12 180:0.2"; a buzzy voice-like tone pattern.
Samples voice(std::string_view syllables, std::uint32_t seed);

// Tuned phrases for jingles and the title tune.
Samples brass(double hz, double seconds, double velocity);
Samples bell(double hz, double seconds, double velocity);
Samples tuba(double hz, double seconds, double velocity);
Samples snare(double velocity, std::uint32_t seed);
Samples kick(double velocity);
Samples cymbal(double seconds, double velocity, std::uint32_t seed);
// A phrase of notes (see `notes`) on one instrument, `stepSeconds` a step.
Samples phrase(std::string_view line, double stepSeconds, const Instrument& instrument);

}  // namespace assetgen::kit
