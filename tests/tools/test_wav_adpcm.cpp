// The browser build's sounds: IMA ADPCM written by the generator reads back through SDL's WAV reader (the
// one both sound backends use) with every sample there, close to the PCM it came from, and quiet after it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "tools/assetgen/wav.h"

namespace {

struct Decoded {
  SDL_AudioSpec spec{};
  std::vector<Sint16> samples;
};

Decoded decode(const std::vector<std::uint8_t>& bytes) {
  Decoded d;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_NE(SDL_LoadWAV_RW(in, 1, &d.spec, &buffer, &length), nullptr) << SDL_GetError();
  if (!buffer) return d;
  d.samples.resize(length / 2);
  std::memcpy(d.samples.data(), buffer, d.samples.size() * 2);
  SDL_FreeWAV(buffer);
  return d;
}

// Signal against error, in dB.
double snr(const std::vector<float>& want, const std::vector<Sint16>& got) {
  double signal = 0, noise = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    const double w = want[i] * 32767.0;
    signal += w * w;
    noise += (w - got[i]) * (w - got[i]);
  }
  return 10 * std::log10(signal / std::max(noise, 1e-9));
}

TEST(WavAdpcm, ReadsBackWholeAndCloseToThePcm) {
  constexpr int kRate = 22050;
  // A falling tone with a decaying crack over it: a second of it, and lengths around a block's 1017 samples.
  for (size_t count : {size_t{1}, size_t{1016}, size_t{1017}, size_t{1018}, size_t{kRate}}) {
    std::vector<float> sound(count);
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      sound[i] = static_cast<float>(0.6 * std::sin(2 * std::numbers::pi * (880 - 400 * t) * t) +
                                    0.3 * std::exp(-8 * t) * std::sin(2 * std::numbers::pi * 3100 * t));
    }
    const std::vector<std::uint8_t> bytes =
        assetgen::encodeImaAdpcmWav(sound, kRate, 512);  // the browser tree's blocks
    EXPECT_LT(bytes.size(), assetgen::encodeWav(sound, kRate).size() / 3 + 600) << count;
    const Decoded d = decode(bytes);
    EXPECT_EQ(d.spec.freq, kRate);
    EXPECT_EQ(d.spec.channels, 1);
    EXPECT_EQ(d.spec.format, AUDIO_S16LSB);
    // Whole blocks of 1017 samples, the last one filled up with silence.
    ASSERT_EQ(d.samples.size(), (count + 1016) / 1017 * 1017) << count;
    if (d.samples.size() > count + 100) {
      EXPECT_LT(std::abs(d.samples.back()), 1000) << count;
    }
    if (count > 100) {
      // Four bits a sample keep about 20 dB on this busy a sound; a decoder out of step with the encoder
      // (nibble order, step table, block start) falls to 0 or below.
      EXPECT_GT(snr(sound, d.samples), 15.0) << count;
    }
  }
}

}  // namespace
