#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assetgen {

// A RIFF WAVE file: 16-bit PCM, one channel. Samples are clamped to -1..1.
std::vector<std::uint8_t> encodeWav(std::span<const float> samples, int sampleRate);

// The same as IMA ADPCM (four bits a sample, in blocks of 512 bytes), a quarter of the size, which SDL's WAV
// reader decodes. encodeWav writes this form once encodeWavsForDownload has been called (the browser build's
// tree, where the download counts more than the last bits of sound).
std::vector<std::uint8_t> encodeImaAdpcmWav(std::span<const float> samples, int sampleRate);
void encodeWavsForDownload();

} // namespace assetgen
