#include "engine/audio/sound_engine.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/audio/mixer_sound_engine.h"
#include "engine/audio/recording_sound_engine.h"
#include "engine/io/read_file.h"

namespace eng {

const char* musicStateName(MusicState state) {
  switch (state) {
    case MusicState::None: return "none";
    case MusicState::Playing: return "playing";
    case MusicState::Paused: return "paused";
    case MusicState::Stopped: return "stopped";
  }
  return "none";
}

SoundEngine::SoundEngine() { played_.reserve(kPlayedLogSize); }

SoundEngine::~SoundEngine() = default;

void SoundEngine::dropMusic() {
  if (musicPath_.empty()) return;
  if (musicState_ == MusicState::Playing || musicState_ == MusicState::Paused) stopMusic();
  freeMusic();
  musicBytes_.clear();
  musicPath_.clear();
  musicState_ = MusicState::None;
  musicLoop_ = false;
}

bool SoundEngine::readSound(const std::string& path, std::string& bytes) {
  if (refused_.count(path)) return false;
  std::string reason;
  if (readRegularFile(path, kMaxSoundBytes, bytes, reason) == ReadProblem::None) return true;
  refuse(path, reason);
  return false;
}

void SoundEngine::refuse(const std::string& path, const std::string& reason) {
  refused_.insert(path);
  reportAssetFault(faults_, "cannot load sound " + path + ": " + reason);
}

void SoundEngine::preloadBackgroundMusic(const std::string& path) {
  ready();
  if (path.empty() || path == musicPath_) return;
  dropMusic();
  if (!readSound(path, musicBytes_)) {
    musicBytes_.clear();
    return;
  }
  if (loadMusic(musicBytes_)) {
    musicPath_ = path;
    return;
  }
  musicBytes_.clear();
  refuse(path, std::string("does not decode: ") + SDL_GetError());
}

void SoundEngine::playBackgroundMusic(const std::string& path, bool loop) {
  ready();
  preloadBackgroundMusic(path);
  if (path.empty() || path != musicPath_) return;
  playMusic(loop);
  musicState_ = MusicState::Playing;
  musicLoop_ = loop;
}

void SoundEngine::pauseBackgroundMusic() {
  ready();
  if (musicState_ != MusicState::Playing) return;
  pauseMusic();
  musicState_ = MusicState::Paused;
}

void SoundEngine::resumeBackgroundMusic() {
  ready();
  if (musicState_ != MusicState::Paused) return;
  resumeMusic();
  musicState_ = MusicState::Playing;
}

void SoundEngine::stopBackgroundMusic() {
  ready();
  if (musicState_ != MusicState::Playing && musicState_ != MusicState::Paused) return;
  stopMusic();
  musicState_ = MusicState::Stopped;
}

void SoundEngine::preloadEffect(const std::string& path) {
  ready();
  if (path.empty()) return;
  auto it = effects_.find(path);
  if (it != effects_.end()) {
    it->second.loaded = true;
    return;
  }
  std::string bytes;
  if (!readSound(path, bytes)) return;
  if (std::unique_ptr<SoundChunk> chunk = loadChunk(bytes))
    effects_[path] = {std::move(chunk), true};
  else
    refuse(path, std::string("does not decode: ") + SDL_GetError());
}

void SoundEngine::preloadAhead(const std::string& musicPath, const std::vector<std::string>& effectPaths) {
  ready();
  // What is loaded already, or was refused once, is left as the preloads would leave it.
  if (!musicPath.empty() && musicPath != musicPath_) {
    dropMusic();
    if (!refused_.count(musicPath)) ahead_.musicPath = musicPath;
  }
  for (const std::string& path : effectPaths) {
    if (path.empty() || refused_.count(path)) continue;
    if (auto it = effects_.find(path); it != effects_.end()) {
      it->second.loaded = true;
      continue;
    }
    if (std::none_of(ahead_.effects.begin(), ahead_.effects.end(),
                     [&](const AheadEffect& e) { return e.path == path; }))
      ahead_.effects.push_back({path, nullptr, {}});
  }
  aheadJob_.start([this] { loadAhead(); });
}

void SoundEngine::loadAhead() {
  if (!ahead_.musicPath.empty()) {
    if (readRegularFile(ahead_.musicPath, kMaxSoundBytes, musicBytes_, ahead_.musicReason) == ReadProblem::None) {
      ahead_.musicLoaded = loadMusic(musicBytes_);
      if (!ahead_.musicLoaded) ahead_.musicReason = std::string("does not decode: ") + SDL_GetError();
    }
    if (!ahead_.musicLoaded) musicBytes_.clear();
  }
  for (AheadEffect& effect : ahead_.effects) {
    std::string bytes;
    if (readRegularFile(effect.path, kMaxSoundBytes, bytes, effect.reason) != ReadProblem::None) continue;
    effect.chunk = loadChunk(bytes);
    if (!effect.chunk) effect.reason = std::string("does not decode: ") + SDL_GetError();
  }
}

void SoundEngine::ready() {
  openDevice();
  settle();
}

void SoundEngine::settle() {
  aheadJob_.wait();
  if (ahead_.musicPath.empty() && ahead_.effects.empty()) return;
  Ahead done = std::exchange(ahead_, {});  // a fault said below may end the run in strict mode
  if (done.musicLoaded)
    musicPath_ = done.musicPath;
  else if (!done.musicPath.empty())
    refuse(done.musicPath, done.musicReason);
  for (AheadEffect& effect : done.effects) {
    if (effect.chunk)
      effects_[effect.path] = {std::move(effect.chunk), true};
    else
      refuse(effect.path, effect.reason);
  }
}

int SoundEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  ready();
  preloadEffect(path);
  auto it = effects_.find(path);
  if (it == effects_.end()) return -1;
  int channel = playChunk(*it->second.chunk, loop, pitch, pan, gain);
  if (channel < 0 || channel >= kChannels) return -1;
  channelChunk_[channel] = it->second.chunk.get();
  if (played_.size() < kPlayedLogSize)
    played_.push_back(&it->first);
  else
    ++playedDropped_;
  return channel;
}

void SoundEngine::haltChunk(const SoundChunk* chunk) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channelChunk_[channel] != chunk) continue;
    if (channelPlaying(channel)) haltChannel(channel);
    channelChunk_[channel] = nullptr;
  }
}

void SoundEngine::unloadEffect(const std::string& path) {
  ready();
  auto it = effects_.find(path);
  if (it == effects_.end() || !it->second.loaded) return;
  haltChunk(it->second.chunk.get());
  it->second.loaded = false;
}

void SoundEngine::end() {
  aheadJob_.wait();
  if (ahead_.musicLoaded) musicPath_ = ahead_.musicPath;  // so that it is freed below
  ahead_ = {};
  for (auto& [path, effect] : effects_) haltChunk(effect.chunk.get());
  played_.clear();
  playedDropped_ = 0;
  effects_.clear();
  dropMusic();
}

bool SoundEngine::isEffectLoaded(const std::string& path) const {
  auto it = effects_.find(path);
  return it != effects_.end() && it->second.loaded;
}

bool SoundEngine::isEffectPlaying(const std::string& path) const {
  auto it = effects_.find(path);
  if (it == effects_.end() || !it->second.loaded) return false;
  for (int channel = 0; channel < kChannels; ++channel)
    if (channelChunk_[channel] == it->second.chunk.get() && channelPlaying(channel)) return true;
  return false;
}

std::vector<std::string> SoundEngine::loadedEffects() const {
  std::vector<std::string> out;
  for (const auto& [path, effect] : effects_)
    if (effect.loaded) out.push_back(path);
  return out;
}

nlohmann::json SoundEngine::state(bool clearPlayed) {
  ready();
  nlohmann::json played = nlohmann::json::array();
  for (const std::string* path : played_) played.push_back(*path);
  nlohmann::json out = {
      {"loaded", loadedEffects()},
      {"music", {{"path", musicPath_}, {"state", musicStateName(musicState_)}, {"loop", musicLoop_}}},
      {"played", std::move(played)},
  };
  if (playedDropped_) out["playedDropped"] = playedDropped_;
  if (clearPlayed) {
    played_.clear();
    playedDropped_ = 0;
  }
  return out;
}

std::unique_ptr<SoundEngine> makeSoundEngine(bool mute, bool openAtFirstUse) {
  if (mute) return std::make_unique<RecordingSoundEngine>();
  return std::make_unique<MixerSoundEngine>(openAtFirstUse);
}

}  // namespace eng
