#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assetgen {

// A RIFF WAVE file: 16-bit PCM, one channel. Samples are clamped to -1..1.
std::vector<std::uint8_t> encodeWav(std::span<const float> samples, int sampleRate);

// The same as IMA ADPCM (four bits a sample, one channel, blocks of `blockAlign` bytes), which SDL's WAV loader
// decodes: a quarter of the bytes, for music that must stay small.
std::vector<std::uint8_t> encodeImaAdpcmWav(std::span<const float> samples, int sampleRate, int blockAlign = 1024);
// From then on encodeWav writes this form, in blocks of 512 bytes (the browser build's tree, where the download
// counts more than the last bits of sound).
void encodeWavsForDownload();

}  // namespace assetgen
