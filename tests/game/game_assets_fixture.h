#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_scenes.h"
#include "engine/audio/sound_engine.h"

#include "tests/engine/engine_fixture.h"

// A real director over a small asset root written by the test: silent WAV files and tiny armatures whose
// movements last a couple of frames, so state machines can be driven frame by frame without the art.
class GameAssetsTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerGameScenes();  // a battle leaves for the title and the title opens battles, as in the program
  }

  // A short, valid 16-bit mono WAV file at sound/NAME.
  void writeSound(const std::string& name) {
    const uint32_t samples = 64, dataBytes = samples * 2;
    std::string wav = "RIFF";
    auto u32 = [&wav](uint32_t v) {
      for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&wav](uint16_t v) {
      for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(22050);
    u32(22050 * 2);  // bytes per second
    u16(2);          // block align
    u16(16);         // bits per sample
    wav += "data";
    u32(dataBytes);
    wav.append(dataBytes, '\0');
    writeFile("sound/" + name, wav);
  }

  // animate/NAME/NAME.ExportJson with one empty bone and the given movements, each `frames` long.
  void writeArmature(const std::string& name, const std::string& movementsJson) {
    writeFile("animate/" + name + "/" + name + ".ExportJson",
              R"({"name": ")" + name + R"(", "textures": [], "bones": [{"name": "root", "parent": "", "z": 0,
                 "pictures": []}], "movements": [)" +
                  movementsJson + "]}");
  }

  static std::string movement(const std::string& name, int frames, bool loop = false) {
    return R"({"name": ")" + name + R"(", "frames": )" + std::to_string(frames) + R"(, "loop": )" +
           (loop ? "true" : "false") + R"(, "tracks": []})";
  }

  // Effects played since the sound engine's log was last cleared, by file name; takePlayed clears it.
  std::vector<std::string> playedSounds(bool clear = false) {
    std::vector<std::string> names;
    const nlohmann::json state = director().sound().state(clear);
    for (const auto& path : state["played"]) {
      const std::string p = path.get<std::string>();
      names.push_back(p.substr(p.rfind('/') + 1));
    }
    return names;
  }
  std::vector<std::string> takePlayed() { return playedSounds(true); }
};
