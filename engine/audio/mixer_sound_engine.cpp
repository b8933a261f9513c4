#include "engine/audio/mixer_sound_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/pcm_wave.h"
#include "engine/core/log.h"
#include "engine/core/stderr_capture.h"

namespace eng {
namespace {

struct MixerChunk : SoundChunk {
  explicit MixerChunk(Mix_Chunk* c) : chunk(c) {}
  ~MixerChunk() override { Mix_FreeChunk(chunk); }
  Mix_Chunk* chunk;
};

// The sound system's libraries say their own complaints about missing cards; the engine says one line instead.
// After a failed open SDL's audio system is left up until the process ends: shutting it down waits up to
// 100 ms for its device-watching thread, for nothing.
bool openMixer() {
  StderrCapture noise;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  Mix_AllocateChannels(SoundEngine::kChannels);
  return true;
}

}  // namespace

MixerSoundEngine::MixerSoundEngine(bool openAtFirstUse) {
  if (!openAtFirstUse) openDevice();
}

void MixerSoundEngine::openDevice() {
  if (tried_) return;
  tried_ = true;
  if (openMixer()) {
    open_ = true;
    name_ = "sdl_mixer";
    return;
  }
  // Silent at once: SDL's dummy driver would only add a device thread that takes its time to stop.
  logLine(std::string("no sound device found (") + SDL_GetError() + "); the game plays silently");
}

MixerSoundEngine::~MixerSoundEngine() {
  end();
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundChunk> MixerSoundEngine::loadChunk(const std::string& bytes) {
  if (!open_) return RecordingSoundEngine::loadChunk(bytes);
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
  return chunk ? std::make_unique<MixerChunk>(chunk) : nullptr;
}

// SDL_mixer can't change pitch; the game only ever asks for 1.
int MixerSoundEngine::playChunk(SoundChunk& chunk, bool loop, float pitch, float pan, float gain) {
  if (!open_) return RecordingSoundEngine::playChunk(chunk, loop, pitch, pan, gain);
  // The channel is picked here so that volume and panning are set before the first sample plays.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (pan != 0 || panned_[channel]) {
      float p = std::clamp(pan, -1.f, 1.f);
      Mix_SetPanning(channel, Uint8(std::lround(255 * std::min(1.f, 1 - p))),
                     Uint8(std::lround(255 * std::min(1.f, 1 + p))));
      panned_[channel] = pan != 0;
    }
    return Mix_PlayChannel(channel, static_cast<MixerChunk&>(chunk).chunk, loop ? -1 : 0);
  }
  return -1;
}

void MixerSoundEngine::haltChannel(int channel) {
  if (!open_) return RecordingSoundEngine::haltChannel(channel);
  Mix_HaltChannel(channel);
}

bool MixerSoundEngine::channelPlaying(int channel) const {
  if (!open_) return RecordingSoundEngine::channelPlaying(channel);
  return Mix_Playing(channel) != 0;
}

bool MixerSoundEngine::loadMusic(const std::string& bytes) {
  if (!open_) return RecordingSoundEngine::loadMusic(bytes);
  // The music streams from the bytes, which the engine keeps until freeMusic.
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  music_ = in ? Mix_LoadMUS_RW(in, 1) : nullptr;
  if (music_) return true;
  // Compressed WAV music (small to ship) that the streamer cannot read streams from its decoded samples.
  std::optional<std::string> decoded = pcmWave(bytes);
  if (!decoded) return false;
  decodedMusic_ = std::move(*decoded);
  in = SDL_RWFromConstMem(decodedMusic_.data(), static_cast<int>(decodedMusic_.size()));
  music_ = in ? Mix_LoadMUS_RW(in, 1) : nullptr;
  return music_ != nullptr;
}

void MixerSoundEngine::freeMusic() {
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  decodedMusic_ = std::string();
}

void MixerSoundEngine::playMusic(bool loop) {
  if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerSoundEngine::pauseMusic() {
  if (music_) Mix_PauseMusic();
}

void MixerSoundEngine::resumeMusic() {
  if (music_) Mix_ResumeMusic();
}

void MixerSoundEngine::stopMusic() {
  if (music_) Mix_HaltMusic();
}

}  // namespace eng
