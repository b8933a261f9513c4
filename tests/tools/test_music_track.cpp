// The game's music as generated: a minute and more of distinct sections in IMA ADPCM, no bigger than the old
// fifteen-second PCM loop, decoded by SDL, joining at its loop point and played by SDL_mixer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/mixer_sound_engine.h"
#include "tests/engine/temp_folder.h"

namespace {

const std::filesystem::path kMusic = std::filesystem::path(SANDBAG_ASSETS) / "sound" / "title.wav";
constexpr std::uintmax_t kOldLoopBytes = 677420;  // the fifteen-second PCM loop it replaced

TEST(MusicTrack, AMinuteOfMusicInNoMoreBytesThanTheOldLoop) {
  const std::string bytes = TempFolder::read(kMusic.string());
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_LE(bytes.size(), kOldLoopBytes);
  EXPECT_EQ(static_cast<unsigned char>(bytes[20]) | static_cast<unsigned char>(bytes[21]) << 8, 0x11) << "IMA ADPCM";

  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &data, &length),
            nullptr)
      << SDL_GetError();
  ASSERT_EQ(spec.format, AUDIO_S16SYS);
  ASSERT_EQ(spec.channels, 1);
  const std::vector<std::int16_t> samples(reinterpret_cast<std::int16_t*>(data),
                                          reinterpret_cast<std::int16_t*>(data + length));
  SDL_FreeWAV(data);
  const double seconds = static_cast<double>(samples.size()) / spec.freq;
  EXPECT_GE(seconds, 60) << seconds;
  EXPECT_LE(seconds, 70) << seconds;
  // The loop joins: its last sample runs on into its first.
  EXPECT_LT(std::abs(samples.back() - samples.front()), 1500);

  // Distinct sections: the quarters differ, not one passage played four times.
  const size_t quarter = samples.size() / 4;
  for (size_t a = 0; a < 4; ++a)
    for (size_t b = a + 1; b < 4; ++b) {
      double diff = 0, level = 0;
      for (size_t i = 0; i < quarter; ++i) {
        const double x = samples[a * quarter + i], y = samples[b * quarter + i];
        diff += (x - y) * (x - y);
        level += x * x;
      }
      EXPECT_GT(diff, 0.1 * level) << "sections " << a + 1 << " and " << b + 1;
    }
}

// SDL_mixer streams it (through its decoded samples) with SDL's dummy driver standing in for a card.
TEST(MusicTrack, SdlMixerPlaysIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    eng::MixerSoundEngine sound;
    ASSERT_STREQ(sound.backendName(), "sdl_mixer");
    sound.playBackgroundMusic(kMusic.string(), true);
    EXPECT_EQ(sound.musicState(), eng::MusicState::Playing);
    EXPECT_NE(Mix_PlayingMusic(), 0);
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
