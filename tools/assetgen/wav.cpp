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

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

bool forDownload = false;

std::int16_t toPcm(float s) {
    const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

constexpr int kImaSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kImaIndexMoves[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// One sample's four bits, the predictor and step index moved on exactly as the decoder will move them.
std::uint8_t imaNibble(int sample, int& predictor, int& index) {
    const int step = kImaSteps[index];
    int diff = sample - predictor;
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
    predictor = std::clamp(predictor + ((nibble & 8) ? -delta : delta), -32768, 32767);
    index = std::clamp(index + kImaIndexMoves[nibble & 7], 0, 88);
    return nibble;
}

} // namespace

void encodeWavsForDownload() { forDownload = true; }

std::vector<std::uint8_t> encodeImaAdpcmWav(std::span<const float> samples, int sampleRate) {
    constexpr std::uint32_t kBlock = 512;                              // bytes a block
    constexpr std::uint32_t kSamplesPerBlock = (kBlock - 4) * 2 + 1;   // the header holds the first
    const auto count = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t blocks = (count + kSamplesPerBlock - 1) / kSamplesPerBlock;
    // The last block is filled up with silence (SDL ignores "fact"): at most 46 ms more of the sound.
    const std::uint32_t dataBytes = blocks * kBlock;

    std::vector<std::uint8_t> out;
    out.reserve(60 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 4 + (8 + 20) + (8 + 4) + (8 + dataBytes));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 20);
    put16(out, 0x11); // IMA ADPCM
    put16(out, 1);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * kBlock / kSamplesPerBlock);
    put16(out, kBlock);
    put16(out, 4);
    put16(out, 2); // the extra bytes: samples a block
    put16(out, kSamplesPerBlock);
    putTag(out, "fact");
    put32(out, 4);
    put32(out, count);
    putTag(out, "data");
    put32(out, dataBytes);

    int index = 0;
    for (std::uint32_t b = 0; b < blocks; ++b) {
        const std::uint32_t first = b * kSamplesPerBlock;
        auto at = [&](std::uint32_t i) { return i < count ? toPcm(samples[i]) : std::int16_t{0}; };
        int predictor = at(first);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(predictor)));
        out.push_back(static_cast<std::uint8_t>(index));
        out.push_back(0);
        for (std::uint32_t i = 1; i < kSamplesPerBlock; i += 2) {
            const std::uint8_t low = imaNibble(at(first + i), predictor, index);
            const std::uint8_t high = imaNibble(at(first + i + 1), predictor, index);
            out.push_back(static_cast<std::uint8_t>(low | (high << 4)));
        }
    }
    return out;
}

std::vector<std::uint8_t> encodeWav(std::span<const float> samples, int sampleRate) {
    if (forDownload) return encodeImaAdpcmWav(samples, sampleRate);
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
    put16(out, 1); // PCM
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBits / 8);
    put16(out, kChannels * kBits / 8);
    put16(out, kBits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) put16(out, static_cast<std::uint16_t>(toPcm(s)));
    return out;
}

} // namespace assetgen
