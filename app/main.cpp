// The `sandbag` program: parses the command line, sets up the engine and runs the game in a window or
// headless.
#include <SDL.h>
#ifdef __GLIBC__
#endif

#include <filesystem>
#include <iostream>

#include "app/application.h"
#include "app/command_line.h"
#include "app/headless_game.h"
#include "app/records.h"
#include "autoplay/autoplayer.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/random.h"
#include "engine/io/read_file.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "engine/render/texture.h"
#include "engine/run/dump_file.h"
#include "engine/run/frame_feed.h"
#include "engine/run/input_recorder.h"
#include "engine/run/script.h"
#include "engine/run/script_runner.h"
#include "engine/run/window_loop.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;
constexpr int kFailure = 1;
constexpr int kAssetFailure = 3;

// The generated assets sit beside the binary in a build, or in the share folder of an installation.
std::string findAssets(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  fs::path dir = exe.parent_path();
  for (const fs::path& candidate : {dir / "assets", dir / ".." / "share" / "sandbag" / "assets"})
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
  return {};
}

std::string defaultSettingsPath() {
  char* pref = SDL_GetPrefPath("sandbag", "sandbag");
  if (!pref) return {};
  std::string path = std::string(pref) + "settings.json";
  SDL_free(pref);
  return path;
}

// Only a regular file of sane size: a folder would run nothing, a device or FIFO could be read forever.
bool readScript(const std::string& file, std::vector<eng::ScriptCommand>& commands, std::string& error) {
  std::string text, reason;
  if (eng::readRegularFile(file, eng::kScriptMaxBytes, text, reason) != eng::ReadProblem::None) {
    error = "cannot read the script " + file + ": " + reason;
    return false;
  }
  return eng::parseScript(text, file, commands, error);
}

// A recording the game does without: a file that can't be made or written is said once and play goes on.
std::unique_ptr<eng::InputRecorder> startRecording(const std::string& path, unsigned seed, eng::Director& director) {
  if (path.empty()) return nullptr;
  std::string error;
  std::shared_ptr<eng::RecordFile> file = eng::RecordFile::create(path, error);
  if (!file) {
    eng::logLine(eng::printable(error));
    return nullptr;
  }
  auto recorder = std::make_unique<eng::InputRecorder>([file](std::string_view text) {
    if (file->write(text)) return true;
    eng::logLine(eng::printable(file->error()));
    return false;
  });
  recorder->comment(std::string("sandbag ") + SANDBAG_VERSION +
                    " input recording; replay: sandbag --script FILE --seed " + std::to_string(seed) +
                    " (with these settings)");
  recorder->comment("seed " + std::to_string(seed));
  recorder->comment("settings " + director.settings().contents().dump());
  director.setInputObserver(recorder.get());
  return recorder;
}

int run(const CommandLine& options, const char* argv0, eng::DumpFile& dump) {
  std::vector<eng::ScriptCommand> commands;
  std::string error;
  if (!options.script.empty() && !readScript(options.script, commands, error)) {
    eng::logLine(error);
    return kBadUsage;
  }
  if (options.headless && options.script.empty() && options.frames == 0 && !options.autoplay) {
    eng::logLine("--headless needs --script, --frames or --autoplay (it would never stop)");
    return kBadUsage;
  }

  std::string assets = options.assets.empty() ? findAssets(argv0) : options.assets;
  if (assets.empty() || !fs::is_directory(assets)) {
    eng::logLine("the asset folder " + (assets.empty() ? "beside the program" : "'" + assets + "'") +
                 " does not exist; build the assets (see README) or pass --assets DIR");
    return options.assets.empty() ? kFailure : kBadUsage;
  }

  if (options.headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string settingsPath = options.settings.empty() ? defaultSettingsPath() : options.settings;
  if (settingsPath.empty()) eng::logLine("no per-user data folder; progress will not be kept");

  eng::Director::Services services;
  services.searchPaths = std::make_unique<eng::SearchPaths>();
  services.searchPaths->setAssetRoot(assets);
  services.searchPaths->setStrict(options.strictAssets);
  // The store looks at the path before it opens anything, and leaves a path it refuses as it found it.
  services.settings = std::make_unique<eng::SettingsStore>(settingsPath);
  services.settings->setMergeRule(records::keepsTheirs);  // another copy's progress is never lowered
  if (!services.settings->refusal().empty()) {
    eng::logLine(services.settings->refusal());
    return kBadUsage;
  }
  // Before the game starts: a run whose dump can't be kept is refused before it writes anything.
  if (!options.dump.empty() && !dump.open(options.dump, error)) {
    eng::logLine(error);
    return kFailure;
  }
  services.sound = eng::makeSoundEngine(options.mute || options.headless);
  const unsigned seed = options.seed ? *options.seed : eng::Random::osSeed();
  services.random = std::make_unique<eng::Random>(seed);
  std::unique_ptr<eng::InputRecorder> recorder;  // outlives the director that tells it
  eng::Director director(std::move(services));
  recorder = startRecording(options.record, seed, director);

  // Nothing draws headless but a screenshot, which decodes what it shows again.
  if (options.headless) director.textures().setKeepsPixels(false);
  SandbagApp app;
  director.onKey = [&director](eng::Key key) {
    eng::PlatformHooks& platform = director.platform();
    if (key == eng::Key::Fullscreen && platform.setFullscreen && platform.isFullscreen)
      platform.setFullscreen(!platform.isFullscreen());
  };
  app.didFinishLaunching();

  eng::ScriptRunner script(director, std::move(commands), options.dump.empty() ? nullptr : &dump);
  // Headless, the bot's run ends with the game played; in a window it plays on until the player takes over.
  Autoplayer autoplayer(director, options.headless);
  eng::FeedList feeds{options.script.empty() ? nullptr : &script, options.autoplay ? &autoplayer : nullptr};
  eng::FrameFeed* feed = options.script.empty() && !options.autoplay ? nullptr : &feeds;
  int status = 0;
  if (options.headless) {
    status = eng::runHeadless(director, feed, options.frames);
  } else {
    eng::WindowOptions window;
    window.title = "Sandbag";
    window.scale = options.scale;
    window.fullscreen = options.fullscreen;
    window.renderer = options.renderer;
    window.frames = options.frames;
    window.feed = feed;
    window.onBackground = [&app] { app.didEnterBackground(); };
    window.onForeground = [&app] { app.willEnterForeground(); };
    status = eng::runWindowLoop(director, window, error);
    if (status != 0 && !error.empty()) eng::logLine(error);
  }
  if (recorder) {
    recorder->finish();
    director.setInputObserver(nullptr);
  }
  if (status == 0) script.writeDump("end");
  if (script.status() != 0) {
    eng::logLine(script.error());
    status = script.status();
  }
  if (autoplayer.status() != 0) status = autoplayer.status();  // said when it gave up
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  headless_game::tuneAllocator();  // a battle's let-go pictures would otherwise stay counted (20 MB)
  eng::setLogName("sandbag");
  eng::logSdlMessages();
  CommandLine options;
  std::string error;
  if (!parseCommandLine(argc, argv, options, error)) {
    eng::logLine(error + " (sandbag --help lists the options)");
    return kBadUsage;
  }
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "sandbag " << SANDBAG_VERSION << "\n";
    return 0;
  }
  eng::DumpFile dump;
  int status = kFailure;
  try {
    status = run(options, argv[0], dump);
  } catch (const eng::AssetError&) {
    status = kAssetFailure;  // the fault was said where it was found
  }
  // However the run ended, the dump lines written are put in place; a write that failed was said already.
  if (!dump.failed() && !dump.finish()) {
    eng::logLine(dump.error());
    if (status == 0) status = kFailure;
  }
  return status;
}
