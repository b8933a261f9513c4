/*
 * Turns float samples into a whole one-channel WAVE file in memory, as 16-bit PCM or as IMA ADPCM.
 * Both encoders append header and data front to back, so each size field is worked out before it
 * is written. Samples pass through pcm16; the ADPCM path then feeds them to imaNibble, which
 * carries the decoder's state along. One flag, set by encodeWavsForDownload and never cleared,
 * turns later encodeWav calls to ADPCM, so it has to be set before the first file that should be
 * small.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The bound of 5 admits exactly four letters and the terminator, which is not written; "fmt "
// needs its space to compile.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A NaN or infinity becomes silence, as lround gives no usable result for it. The scale is the
// same both ways, so -1 gives -32767, and 0.5 gives 16384.
std::int16_t pcm16(float s) {
  const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

// The standard IMA ADPCM step table and index changes.
constexpr int kSteps[89] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                            25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                            88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                            307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                            1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                            3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                            12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kIndexShift[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// One sample's nibble; `predicted` and `index` move on exactly as the decoder's will.
std::uint8_t imaNibble(int sample, int& predicted, int& index) {
  // From predicted 0 and index 0, sample 10 meets step 7: bit 4 takes 7, bit 2 takes the remaining
  // 3, so delta is 10 and the nibble 6. predicted becomes 10 and index 6, which makes the next
  // step 13.
  const int step = kSteps[index];
  int diff = sample - predicted;
  std::uint8_t nibble = 0;
  if (diff < 0) {
    nibble = 8;
    diff = -diff;
  }
  int delta = step >> 3;
  if (diff >= step) {
    nibble |= 4;
    diff -= step;
    delta += step;
  }
  if (diff >= step >> 1) {
    nibble |= 2;
    diff -= step >> 1;
    delta += step >> 1;
  }
  if (diff >= step >> 2) {
    nibble |= 1;
    delta += step >> 2;
  }
  // Follows the quantised delta, not the sample, so the next difference corrects this one's
  // rounding instead of adding to it.
  predicted = std::clamp(predicted + ((nibble & 8) ? -delta : delta), -32768, 32767);
  index = std::clamp(index + kIndexShift[nibble & 7], 0, 88);
  return nibble;
}

bool forDownload = false;

}  // namespace

void encodeWavsForDownload() { forDownload = true; }

std::vector<std::uint8_t> encodeImaAdpcmWav(std::span<const float> samples, int sampleRate, int blockAlign) {
  // Each block: the first sample whole in its 4-byte header, then two samples a byte, low nibble first.
  const int perBlock = (blockAlign - 4) * 2 + 1;
  // Rounded up: 1024-byte blocks hold 2041 samples, so 2042 samples take two blocks, and no
  // samples take none.
  const std::size_t blocks =
      (samples.size() + static_cast<std::size_t>(perBlock) - 1) / static_cast<std::size_t>(perBlock);
  const auto dataBytes = static_cast<std::uint32_t>(blocks * static_cast<std::size_t>(blockAlign));
  constexpr std::uint32_t kFmtBytes = 20, kFactBytes = 4;

  std::vector<std::uint8_t> out;
  out.reserve(60 + dataBytes);
  putTag(out, "RIFF");
  put32(out, 4 + (8 + kFmtBytes) + (8 + kFactBytes) + (8 + dataBytes));
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, kFmtBytes);
  put16(out, 0x11);  // IMA ADPCM
  put16(out, 1);
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(static_cast<long long>(sampleRate) * blockAlign / perBlock));
  put16(out, static_cast<std::uint16_t>(blockAlign));
  put16(out, 4);
  put16(out, 2);  // extra bytes
  put16(out, static_cast<std::uint16_t>(perBlock));
  putTag(out, "fact");
  put32(out, kFactBytes);
  // The true count, since the last block is padded with zeros to its full length.
  put32(out, static_cast<std::uint32_t>(samples.size()));
  putTag(out, "data");
  put32(out, dataBytes);

  // Runs on across blocks, while predicted restarts from each block's first sample; both stand in
  // the block's header, so a block decodes without the one before.
  int index = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t first = b * static_cast<std::size_t>(perBlock);
    auto at = [&](std::size_t i) { return i < samples.size() ? pcm16(samples[i]) : std::int16_t{0}; };
    int predicted = at(first);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(predicted)));
    out.push_back(static_cast<std::uint8_t>(index));
    out.push_back(0);
    for (int i = 1; i < perBlock; i += 2) {
      // The low nibble has to be worked out first: each call moves predicted and index on for the
      // next sample.
      const std::uint8_t low = imaNibble(at(first + static_cast<std::size_t>(i)), predicted, index);
      const std::uint8_t high = imaNibble(at(first + static_cast<std::size_t>(i) + 1), predicted, index);
      out.push_back(static_cast<std::uint8_t>(low | (high << 4)));
    }
  }
  return out;
}

std::vector<std::uint8_t> encodeWav(std::span<const float> samples, int sampleRate) {
  if (forDownload) return encodeImaAdpcmWav(samples, sampleRate, 512);
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBits / 8);
  put16(out, kChannels * kBits / 8);
  put16(out, kBits);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : samples) put16(out, static_cast<std::uint16_t>(pcm16(s)));
  return out;
}

}  // namespace assetgen
