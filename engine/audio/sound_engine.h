#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/parallel.h"
#include "engine/io/asset_faults.h"

namespace eng {

enum class MusicState { None, Playing, Paused, Stopped };
const char* musicStateName(MusicState state);  // "none", "playing", "paused", "stopped"

// A loaded effect as its backend holds it.
struct SoundChunk {
  virtual ~SoundChunk() = default;
};

// The bookkeeping every backend shares: which effects are loaded (one copy per file), which channel plays
// which effect, the music track and its state, and the log of effects played. Backends only differ in
// whether sound really comes out. Empty paths (a failed lookup) are ignored everywhere; a file that is
// missing, can't be read or does not decode is an asset fault, said once.
class SoundEngine {
public:
  static constexpr int kChannels = 16;
  static constexpr size_t kPlayedLogSize = 1024;  // plays kept between two state(true) calls

  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;
  virtual ~SoundEngine();

  // One music track at a time: preloading or playing another file replaces the current one.
  void preloadBackgroundMusic(const std::string& path);
  void playBackgroundMusic(const std::string& path, bool loop);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void stopBackgroundMusic();

  void preloadEffect(const std::string& path);  // one copy per file; a file that can't be decoded loads nothing
  // Preloads the music and the effects as the two calls above would, one after the other, on a thread beside
  // this one, and returns at once. The engine's next call that changes it, or state(), waits for them and takes
  // them in, saying then what would not load; until then the other questions see the engine as it was.
  void preloadAhead(const std::string& musicPath, const std::vector<std::string>& effectPaths);
  // Loads the effect first if needed; a channel id, or -1 when it can't be loaded or no channel is free.
  int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  void unloadEffect(const std::string& path);  // stops it wherever it plays; its decoded data is kept
  void end();  // stops and frees everything, what loads ahead too, unsaid; the engine stays usable

  bool isEffectLoaded(const std::string& path) const;
  bool isEffectPlaying(const std::string& path) const;
  std::vector<std::string> loadedEffects() const;  // sorted
  const std::string& musicPath() const { return musicPath_; }
  MusicState musicState() const { return musicState_; }
  bool musicLoops() const { return musicLoop_; }

  // {"loaded":[...], "music":{"path","state","loop"}, "played":[...]}; played lists the effects played since
  // the last clear, and "playedDropped" appears only when more than kPlayedLogSize were.
  nlohmann::json state(bool clearPlayed);
  virtual const char* backendName() const = 0;
  // Where faults go; without, they are only said.
  void setFaults(AssetFaults* faults) { faults_ = faults; }

  static constexpr size_t kMaxSoundBytes = 64u << 20;

protected:
  SoundEngine();

  // Opens the device where its opening was put off; called at the start of every call that changes the engine.
  virtual void openDevice() {}
  // Device hooks, given the file's bytes. A chunk is freed by destroying it, after the engine has halted
  // every channel playing it.
  virtual std::unique_ptr<SoundChunk> loadChunk(const std::string& bytes) = 0;  // nullptr: does not decode
  virtual int playChunk(SoundChunk& chunk, bool loop, float pitch, float pan, float gain) = 0;  // 0..kChannels-1 or -1
  virtual void haltChannel(int channel) = 0;
  virtual bool channelPlaying(int channel) const = 0;
  // The one music track; its bytes stay where they are until freeMusic. False: does not decode.
  virtual bool loadMusic(const std::string& bytes) = 0;
  virtual void freeMusic() = 0;
  virtual void playMusic(bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;

private:
  // What loads ahead, and what loading it gave: a chunk, the music in the backend, or the reason it failed.
  struct AheadEffect {
    std::string path;
    std::unique_ptr<SoundChunk> chunk;
    std::string reason;
  };
  struct Ahead {
    std::string musicPath;
    bool musicLoaded = false;
    std::string musicReason;
    std::vector<AheadEffect> effects;
  };
  // On the thread beside: touches only ahead_, the music's bytes and the backend, which nothing else uses
  // until settle().
  void loadAhead();
  // Waits for what loads ahead and takes it in as its preloads would have, saying what would not load.
  void settle();
  // The device open and what loads ahead taken in: the start of every call that changes the engine.
  void ready();
  void haltChunk(const SoundChunk* chunk);
  void dropMusic();
  // The file's bytes, or false after reporting why there are none; what fails once is not tried again.
  bool readSound(const std::string& path, std::string& bytes);
  void refuse(const std::string& path, const std::string& reason);

  // Unloading keeps the decoded sound, so loading it again reads nothing from disk; the names the played log
  // points at stay valid until end().
  struct Effect {
    std::unique_ptr<SoundChunk> chunk;
    bool loaded = false;
  };
  std::map<std::string, Effect, std::less<>> effects_;
  std::array<const SoundChunk*, kChannels> channelChunk_{};
  std::vector<const std::string*> played_;
  size_t playedDropped_ = 0;
  std::set<std::string, std::less<>> refused_;
  AssetFaults* faults_ = nullptr;
  std::string musicPath_;
  std::string musicBytes_;
  MusicState musicState_ = MusicState::None;
  bool musicLoop_ = false;
  Ahead ahead_;
  BackgroundJob aheadJob_;  // last: it ends before what it loads into goes
};

// mute: the silent recording backend; otherwise SDL_mixer, which falls back to silence without a sound card
// and opens the device at once, or at the engine's first use (what comes before it then costs no time of the
// device's).
std::unique_ptr<SoundEngine> makeSoundEngine(bool mute, bool openAtFirstUse = false);

}  // namespace eng
