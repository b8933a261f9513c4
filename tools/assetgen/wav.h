#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assetgen {

// A RIFF WAVE file: 16-bit PCM, one channel. Samples are clamped to -1..1.
std::vector<std::uint8_t> encodeWav(std::span<const float> samples, int sampleRate);

} // namespace assetgen
