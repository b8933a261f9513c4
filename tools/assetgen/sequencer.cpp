#include "sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen {

double noteHz(std::string_view name) {
  auto bad = [&]() { return std::invalid_argument("bad note name '" + std::string(name) + "'"); };
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
  int semitone = kSemitone[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw bad();
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<Note> notes(std::string_view line, int firstStep, double velocity) {
  std::vector<Note> out;
  int step = firstStep;
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ') {
      ++pos;
      continue;
    }
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    const std::string_view token = line.substr(pos, end - pos);
    pos = end;
    const std::size_t colon = token.find(':');
    const std::string_view name = token.substr(0, colon);
    int length = 1;
    if (colon != std::string_view::npos) {
      length = std::stoi(std::string(token.substr(colon + 1)));
      if (length < 1) throw std::invalid_argument("bad note length in '" + std::string(token) + "'");
    }
    if (name != "-") out.push_back({step, length, noteHz(name), velocity});
    step += length;
  }
  return out;
}

namespace {

// Calls `place(start, sound, gain)` for every note of every part.
template <typename Place>
void renderNotes(const std::vector<Part>& parts, int samplesPerStep, Place place) {
  if (samplesPerStep < 1) throw std::invalid_argument("a step needs at least one sample");
  for (const Part& part : parts)
    for (const Note& note : part.notes) {
      const double seconds = static_cast<double>(note.steps) * samplesPerStep / kSampleRate;
      place(static_cast<std::size_t>(note.step) * samplesPerStep, part.instrument(note.hz, seconds, note.velocity),
            part.gain);
    }
}

}  // namespace

Samples renderLoop(const std::vector<Part>& parts, int totalSteps, int samplesPerStep) {
  if (totalSteps < 1) throw std::invalid_argument("a loop needs at least one step");
  const std::size_t length = static_cast<std::size_t>(totalSteps) * std::max(samplesPerStep, 1);
  Samples loop(length, 0.0f);
  renderNotes(parts, samplesPerStep, [&](std::size_t start, const Samples& sound, double gain) {
    for (std::size_t i = 0; i < sound.size(); ++i) loop[(start + i) % length] += static_cast<float>(sound[i] * gain);
  });
  return loop;
}

Samples renderPhrase(const std::vector<Part>& parts, int samplesPerStep) {
  Samples phrase;
  renderNotes(parts, samplesPerStep, [&](std::size_t start, const Samples& sound, double gain) {
    if (phrase.size() < start + sound.size()) phrase.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) phrase[start + i] += static_cast<float>(sound[i] * gain);
  });
  return phrase;
}

}  // namespace assetgen
