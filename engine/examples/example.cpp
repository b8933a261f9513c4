#include "engine/examples/example.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/audio/sound_engine.h"
#include "engine/core/log.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "engine/run/screenshot.h"
#include "engine/run/script.h"
#include "engine/run/script_runner.h"
#include "engine/run/window_loop.h"

namespace examples {

namespace {
bool readCount(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= 0;
}
}  // namespace

Example::Example(int argc, char** argv, const char* title) : title_(title) {
  eng::setLogName(title);
  eng::logSdlMessages();
  std::string assets = SANDBAG_ASSET_DIR;
  bool bad = false;
  for (int i = 1; i < argc && !bad; ++i) {
    std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless")
      headless_ = true;
    else if (arg == "--screenshot" && hasValue)
      screenshot_ = argv[++i];
    else if (arg == "--assets" && hasValue)
      assets = argv[++i];
    else if (arg == "--frames" && hasValue)
      bad = !readCount(argv[++i], frames_);
    else
      bad = true;
  }
  if (bad) {
    eng::logLine("usage: " + title_ + " [--headless] [--screenshot FILE] [--assets DIR] [--frames N]");
    return;
  }
  if (headless_) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  eng::Director::Services services;
  services.searchPaths = std::make_unique<eng::SearchPaths>();
  services.searchPaths->setAssetRoot(assets);
  services.settings = std::make_unique<eng::SettingsStore>();
  services.sound = eng::makeSoundEngine(false);
  services.random = std::make_unique<eng::Random>(eng::Random::osSeed());
  director_ = std::make_unique<eng::Director>(std::move(services));
}

Example::~Example() = default;

int Example::run(eng::Ref<eng::Scene> scene, const std::string& headlessScript) {
  director_->runWithScene(std::move(scene));
  std::string error;
  if (!headless_) {
    eng::WindowOptions options;
    options.title = title_;
    options.frames = frames_;
    int status = eng::runWindowLoop(*director_, options, error);
    if (status == 0 && !screenshot_.empty() && !eng::saveScreenshot(*director_, screenshot_, error)) status = 1;
    if (status != 0) eng::logLine(error);
    return status;
  }
  std::string text = headlessScript;
  if (frames_ > 0) text += "\nframes " + std::to_string(frames_);
  if (!screenshot_.empty()) text += "\nscreenshot " + screenshot_;
  text += "\nquit\n";
  std::vector<eng::ScriptCommand> commands;
  if (!eng::parseScript(text, title_ + " (headless run)", commands, error)) {
    eng::logLine(error);
    return 2;
  }
  eng::ScriptRunner script(*director_, std::move(commands));
  int status = eng::runHeadless(*director_, &script, 0);
  if (status != 0) eng::logLine(script.error());
  return status;
}

eng::Ref<eng::Sprite> placedSprite(const std::string& file, eng::Vec2 at, float scale) {
  eng::Ref<eng::Sprite> s = eng::Sprite::create(file);
  s->setPosition(at);
  s->setScale(scale);
  return s;
}

}  // namespace examples
