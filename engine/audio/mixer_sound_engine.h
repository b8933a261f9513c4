#pragma once
#include "engine/audio/recording_sound_engine.h"

struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name for Mix_Music

namespace eng {

// SDL_mixer. Without a sound card it says so in one line and carries on silently as the recording engine does:
// the game never refuses to start for want of sound.
class MixerSoundEngine : public RecordingSoundEngine {
public:
  // With openAtFirstUse, the device opens at the engine's first call that changes it.
  explicit MixerSoundEngine(bool openAtFirstUse = false);
  ~MixerSoundEngine() override;
  // "sdl_mixer" or "silent" ("silent" too while the device waits for the first use).
  const char* backendName() const override { return name_; }

protected:
  void openDevice() override;
  std::unique_ptr<SoundChunk> loadChunk(const std::string& bytes) override;
  int playChunk(SoundChunk& chunk, bool loop, float pitch, float pan, float gain) override;
  void haltChannel(int channel) override;
  bool channelPlaying(int channel) const override;
  bool loadMusic(const std::string& bytes) override;
  void freeMusic() override;
  void playMusic(bool loop) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;

private:
  bool tried_ = false;  // the device asked for, found or not
  bool open_ = false;
  const char* name_ = "silent";
  _Mix_Music* music_ = nullptr;
  std::string decodedMusic_;  // what the music streams from when its file had to be decoded first
  std::array<bool, kChannels> panned_{};
};

}  // namespace eng
