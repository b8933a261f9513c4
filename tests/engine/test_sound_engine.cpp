#include "engine/audio/mixer_sound_engine.h"
#include "engine/audio/recording_sound_engine.h"

#include "tests/engine/allocation_counter.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace {

using eng::MusicState;
using eng::RecordingSoundEngine;
using nlohmann::json;

// A real 16-bit mono PCM WAV of a square wave.
std::string wav(int samples) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data;
  for (int i = 0; i < samples; ++i) data += u16(uint16_t((i / 50) % 2 ? 8000 : -8000));
  return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(22050) +
         u32(44100) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

class SoundEngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    shot = tmp.write("sound/shot.wav", wav(2205));
    hit = tmp.write("sound/hit.wav", wav(1000));
    music = tmp.write("sound/title.wav", wav(22050));
    junk = tmp.write("sound/junk.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
    text = tmp.write("sound/text.wav", "not a sound at all");
    missing = tmp.file("sound/missing.wav");
  }
  TempFolder tmp;
  std::string shot, hit, music, junk, text, missing;
  RecordingSoundEngine sound;
};

TEST_F(SoundEngineTest, PreloadKeepsOneCopyPerFile) {
  sound.preloadEffect(shot);
  sound.preloadEffect(shot);
  sound.preloadEffect(hit);
  sound.playEffect(shot);
  EXPECT_EQ(sound.loadedEffects(), (std::vector<std::string>{hit, shot}));
  EXPECT_TRUE(sound.isEffectLoaded(shot));
}

TEST_F(SoundEngineTest, PlayingAnUnloadedEffectLoadsIt) {
  EXPECT_FALSE(sound.isEffectLoaded(hit));
  EXPECT_GE(sound.playEffect(hit), 0);
  EXPECT_TRUE(sound.isEffectLoaded(hit));
  EXPECT_EQ(sound.state(false)["played"], json({hit}));
}

TEST_F(SoundEngineTest, UnreadableFileLoadsAndPlaysNothingAndIsAFaultSaidOnce) {
  eng::AssetFaults faults;
  sound.setFaults(&faults);
  struct Case {
    std::string path, reason;  // no reason: nothing to say (an empty path is a lookup that failed)
  } cases[] = {{missing, "No such file or directory"},
               {junk, "does not decode: "},
               {text, "does not decode: "},
               {tmp.file("sound"), "is a folder"},
               {"", ""}};
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    sound.preloadEffect(c.path);
    EXPECT_FALSE(sound.isEffectLoaded(c.path)) << c.path;
    EXPECT_EQ(sound.playEffect(c.path, true), -1) << c.path;
    sound.unloadEffect(c.path);
    sound.playBackgroundMusic(c.path, true);
    EXPECT_EQ(sound.musicState(), MusicState::None) << c.path;
    std::string said = ::testing::internal::GetCapturedStderr();
    if (c.reason.empty()) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(said.rfind("asset error: cannot load sound " + c.path + ": " + c.reason, 0), 0u) << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
    }
  }
  EXPECT_EQ(faults.count(), 4);
  EXPECT_TRUE(sound.loadedEffects().empty());
  EXPECT_EQ(sound.state(false)["played"], json::array());
}

// Sounds preloaded ahead on a thread beside are loaded, and what would not load is said, as the preloads one
// after the other would; nothing is said before the engine is next used. What was loaded already stays.
TEST_F(SoundEngineTest, PreloadingAheadLoadsAndSaysWhatThePreloadsWould) {
  struct Case {
    const char* name;
    std::string music;
    std::vector<std::string> effects;
    bool loadedBefore;  // the music and `hit` preloaded first
  };
  const Case cases[] = {
      {"all sound", music, {shot, hit}, false},
      {"faults among them", music, {shot, missing, junk, hit, shot, ""}, false},
      {"music missing", missing, {hit}, false},
      {"music that does not decode", text, {}, false},
      {"no music", "", {shot}, false},
      {"the same already loaded", music, {hit, shot}, true},
      {"other music than loaded", shot, {hit}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::AssetFaults sequentialFaults, aheadFaults;
    RecordingSoundEngine sequential, ahead;
    sequential.setFaults(&sequentialFaults);
    ahead.setFaults(&aheadFaults);
    ::testing::internal::CaptureStderr();
    for (RecordingSoundEngine* engine : {&sequential, &ahead}) {
      if (!c.loadedBefore) continue;
      engine->preloadBackgroundMusic(music);
      engine->preloadEffect(hit);
    }
    sequential.preloadBackgroundMusic(c.music);
    for (const std::string& effect : c.effects) sequential.preloadEffect(effect);
    ahead.preloadAhead(c.music, c.effects);
    EXPECT_EQ(aheadFaults.count(), 0) << "nothing is said before the engine is next used";
    const json state = ahead.state(false);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(state, sequential.state(false));
    EXPECT_EQ(aheadFaults.messages(), sequentialFaults.messages());
    EXPECT_EQ(ahead.musicPath(), sequential.musicPath());
    for (const std::string& effect : c.effects)
      EXPECT_EQ(ahead.isEffectLoaded(effect), sequential.isEffectLoaded(effect));
  }
}

// An engine ended or gone while sounds load ahead waits for them; ended, it holds none of them.
TEST_F(SoundEngineTest, AnEngineEndedWhileLoadingAheadKeepsNothingOfIt) {
  {
    RecordingSoundEngine gone;
    gone.preloadAhead(music, {shot, hit});
  }
  sound.preloadAhead(music, {shot, hit});
  sound.end();
  EXPECT_EQ(sound.state(false), json({{"loaded", json::array()},
                                      {"music", {{"path", ""}, {"state", "none"}, {"loop", false}}},
                                      {"played", json::array()}}));
  sound.playBackgroundMusic(music, true);
  EXPECT_EQ(sound.musicState(), MusicState::Playing) << "still usable";
}

TEST_F(SoundEngineTest, UnloadStopsTheEffectWhereItPlays) {
  int loop = sound.playEffect(shot, true);
  ASSERT_GE(loop, 0);
  int other = sound.playEffect(hit, true);
  EXPECT_NE(other, loop);
  EXPECT_TRUE(sound.isEffectPlaying(shot));
  sound.unloadEffect(shot);
  EXPECT_FALSE(sound.isEffectPlaying(shot));
  EXPECT_FALSE(sound.isEffectLoaded(shot));
  EXPECT_TRUE(sound.isEffectPlaying(hit));
  // The log still names what was played before the unload.
  EXPECT_EQ(sound.state(false)["played"], json({shot, hit}));
  EXPECT_GE(sound.playEffect(shot), 0);
  EXPECT_TRUE(sound.isEffectLoaded(shot));
}

// A shot that ends unloads the sounds it may have started; the next shot plays them again at once.
TEST_F(SoundEngineTest, AnUnloadedEffectComesBackWithoutReadingTheDisk) {
  sound.preloadEffect(hit);
  sound.unloadEffect(hit);
  std::filesystem::remove(hit);
  sound.preloadEffect(hit);
  EXPECT_TRUE(sound.isEffectLoaded(hit));
  sound.unloadEffect(hit);
  const long before = allocationCount();
  EXPECT_GE(sound.playEffect(hit), 0);
  sound.unloadEffect(hit);
  EXPECT_EQ(allocationCount() - before, 0);
}

TEST_F(SoundEngineTest, OneShotsNeverRunOutOfChannelsButLoopsDo) {
  for (int i = 0; i < 100; ++i) ASSERT_GE(sound.playEffect(hit), 0);
  for (int i = 0; i < eng::SoundEngine::kChannels; ++i) ASSERT_GE(sound.playEffect(shot, true), 0);
  EXPECT_EQ(sound.playEffect(hit), -1);
  sound.unloadEffect(shot);
  EXPECT_GE(sound.playEffect(hit), 0);
}

TEST_F(SoundEngineTest, MusicStateMachine) {
  enum Op { Preload, Play, PlayOnce, PlayMissing, Pause, Resume, Stop, End };
  struct Step {
    Op op;
    MusicState state;
    bool hasPath;
  } steps[] = {
      {Pause, MusicState::None, false},    {Resume, MusicState::None, false},      {Stop, MusicState::None, false},
      {Preload, MusicState::None, true},   {Resume, MusicState::None, true},       {Play, MusicState::Playing, true},
      {Resume, MusicState::Playing, true}, {Pause, MusicState::Paused, true},      {Pause, MusicState::Paused, true},
      {Resume, MusicState::Playing, true}, {Stop, MusicState::Stopped, true},      {Pause, MusicState::Stopped, true},
      {Resume, MusicState::Stopped, true}, {PlayOnce, MusicState::Playing, true},  {Stop, MusicState::Stopped, true},
      {Play, MusicState::Playing, true},   {PlayMissing, MusicState::None, false}, {Play, MusicState::Playing, true},
      {End, MusicState::None, false},
  };
  for (const Step& s : steps) {
    switch (s.op) {
      case Preload: sound.preloadBackgroundMusic(music); break;
      case Play: sound.playBackgroundMusic(music, true); break;
      case PlayOnce: sound.playBackgroundMusic(music, false); break;
      case PlayMissing: sound.playBackgroundMusic(missing, true); break;
      case Pause: sound.pauseBackgroundMusic(); break;
      case Resume: sound.resumeBackgroundMusic(); break;
      case Stop: sound.stopBackgroundMusic(); break;
      case End: sound.end(); break;
    }
    EXPECT_EQ(sound.musicState(), s.state) << "after step " << (&s - steps);
    EXPECT_EQ(sound.musicPath(), s.hasPath ? music : "") << "after step " << (&s - steps);
  }
  sound.playBackgroundMusic(music, false);
  EXPECT_FALSE(sound.musicLoops());
  sound.playBackgroundMusic(std::string(), true);
  EXPECT_EQ(sound.musicPath(), music) << "an empty path is ignored";
  EXPECT_FALSE(sound.musicLoops());
}

TEST_F(SoundEngineTest, StateListsLoadedMusicAndPlayedSinceLastClear) {
  sound.preloadEffect(hit);
  sound.playEffect(shot);
  sound.playEffect(shot);
  sound.playEffect(missing);
  sound.playBackgroundMusic(music, true);
  json expected = {
      {"loaded", {hit, shot}},
      {"music", {{"path", music}, {"state", "playing"}, {"loop", true}}},
      {"played", {shot, shot}},
  };
  EXPECT_EQ(sound.state(true), expected);
  expected["played"] = json::array();
  EXPECT_EQ(sound.state(false), expected);
}

TEST_F(SoundEngineTest, PlayingALoadedEffectAllocatesNothing) {
  sound.preloadEffect(shot);
  sound.state(true);
  long before = allocationCount();
  ASSERT_GT(before, 0) << "operator new is not counted in this binary";
  for (size_t i = 0; i < eng::SoundEngine::kPlayedLogSize + 10; ++i) sound.playEffect(shot);
  sound.playEffect(std::string());
  EXPECT_EQ(allocationCount(), before);
}

TEST_F(SoundEngineTest, PlayedLogIsBoundedAndCountsWhatItDrops) {
  for (size_t i = 0; i < eng::SoundEngine::kPlayedLogSize + 3; ++i) sound.playEffect(hit);
  json state = sound.state(true);
  EXPECT_EQ(state["played"].size(), eng::SoundEngine::kPlayedLogSize);
  EXPECT_EQ(state["playedDropped"], 3);
  EXPECT_FALSE(sound.state(false).contains("playedDropped"));
}

TEST_F(SoundEngineTest, EndStopsAndFreesEverything) {
  sound.playEffect(shot, true);
  sound.preloadEffect(hit);
  sound.playBackgroundMusic(music, true);
  sound.end();
  EXPECT_FALSE(sound.isEffectPlaying(shot));
  EXPECT_EQ(sound.state(false), json({{"loaded", json::array()},
                                      {"music", {{"path", ""}, {"state", "none"}, {"loop", false}}},
                                      {"played", json::array()}}));
  EXPECT_GE(sound.playEffect(shot), 0) << "still usable";
}

TEST(MakeSoundEngineTest, MutedEngineIsTheRecordingOne) {
  EXPECT_STREQ(eng::makeSoundEngine(true)->backendName(), "recording");
}

// The real backend works with no sound card, through SDL's dummy driver.
TEST(MixerSoundEngineTest, PlaysHeadless) {
  TempFolder tmp;
  std::string shot = tmp.write("shot.wav", wav(22050));
  std::string junk = tmp.write("junk.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    eng::MixerSoundEngine sound;
    EXPECT_STREQ(sound.backendName(), "sdl_mixer");
    int channel = sound.playEffect(shot, true);
    EXPECT_GE(channel, 0);
    EXPECT_TRUE(sound.isEffectPlaying(shot));
    EXPECT_EQ(sound.playEffect(junk), -1);
    sound.playBackgroundMusic(shot, true);
    EXPECT_EQ(sound.musicState(), MusicState::Playing);
    sound.pauseBackgroundMusic();
    EXPECT_EQ(sound.musicState(), MusicState::Paused);
    sound.unloadEffect(shot);
    EXPECT_FALSE(sound.isEffectPlaying(shot));
    EXPECT_EQ(sound.state(true)["played"], json({shot}));
  }
  unsetenv("SDL_AUDIODRIVER");
}

// A device put off opens at the first use; loaded ahead through SDL_mixer on the thread beside, the music and
// an effect then play.
TEST(MixerSoundEngineTest, SoundsLoadedAheadPlay) {
  TempFolder tmp;
  std::string shot = tmp.write("shot.wav", wav(22050)), tune = tmp.write("tune.wav", wav(44100));
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    eng::MixerSoundEngine sound(true);
    EXPECT_STREQ(sound.backendName(), "silent") << "not open before its first use";
    sound.preloadAhead(tune, {shot});
    ASSERT_STREQ(sound.backendName(), "sdl_mixer");
    sound.playBackgroundMusic(tune, true);
    EXPECT_EQ(sound.musicState(), MusicState::Playing);
    EXPECT_GE(sound.playEffect(shot), 0);
    EXPECT_TRUE(sound.isEffectPlaying(shot));
  }
  unsetenv("SDL_AUDIODRIVER");
}

// Without a device the one line says so; the sound system's own complaints are not passed on.
TEST(MixerSoundEngineTest, WithoutADeviceSaysSoOnceAndPlaysSilently) {
  TempFolder tmp;
  std::string shot = tmp.write("shot.wav", wav(22050));
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  ::testing::internal::CaptureStderr();
  {
    eng::MixerSoundEngine sound;
    EXPECT_STREQ(sound.backendName(), "silent");
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "no stand-in device is left running";
    EXPECT_GE(sound.playEffect(shot), 0) << "still plays, silently";
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(said.rfind("no sound device found (", 0), 0u) << said;
  EXPECT_NE(said.find("); the game plays silently\n"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

}  // namespace
