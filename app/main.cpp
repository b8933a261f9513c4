// The `sandbag` program: parses the command line, sets up the engine and runs the game in a window or
// headless.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/application.h"
#include "app/command_line.h"
#include "app/headless_game.h"
#include "app/web_platform.h"
#include "autoplay/autoplayer.h"
#include "engine/anim/armature.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/files_under.h"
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
#include "progress/records.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;
constexpr int kFailure = 1;
constexpr int kAssetFailure = 3;

// The generated assets sit beside the binary in a build, or in the share folder of an installation.
std::string findAssets(const char* argv0) {
#ifdef __EMSCRIPTEN__
  (void)argv0;
  return "/assets";  // where the build's data package puts them in the browser's file system
#endif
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

// One run of the game, from its set-up to its last dump. Everything it keeps lives here, on the heap: in a
// browser the frame loop goes on after main has returned.
class Program {
public:
  explicit Program(CommandLine options) : options_(std::move(options)) {}

  // Sets the game up and plays it: headless to the end, in a window until it closes. In a browser the window
  // loop never returns here; it calls finish itself.
  int run(const char* argv0) {
    if (int status = start(argv0); status != 0) return closeDump(status);
    if (options_.headless) return finish(eng::runHeadless(*director_, feed_, options_.frames));
    window_.title = "Sandbag";
    window_.scale = options_.scale;
    window_.fullscreen = options_.fullscreen;
    window_.renderer = options_.renderer;
    window_.frames = options_.frames;
    window_.feed = feed_;
    window_.onBackground = [this] { app_.didEnterBackground(); };
    window_.onForeground = [this] { app_.willEnterForeground(); };
    window_.onEnd = [this](int status, const std::exception_ptr& fault) {
      try {
        if (fault) std::rethrow_exception(fault);
        status = finish(status);
      } catch (const eng::AssetError&) {
        status = closeDump(kAssetFailure);  // the fault was said where it was found
      }
      std::exit(status);  // from inside the browser's frame loop, where main has long returned
    };
    std::string error;
    int status = eng::runWindowLoop(*director_, window_, error);
    if (status != 0 && !error.empty()) eng::logLine(error);
    return finish(status);
  }

  // However the run ended, the dump lines written are put in place; a write that failed was said already.
  int closeDump(int status) {
    if (!dump_.failed() && !dump_.finish()) {
      eng::logLine(dump_.error());
      if (status == 0) status = kFailure;
    }
    return status;
  }

private:
  int start(const char* argv0) {
    std::string error;
    if (!options_.script.empty() && !readScript(options_.script, commands_, error)) {
      eng::logLine(error);
      return kBadUsage;
    }
    if (options_.headless && options_.script.empty() && options_.frames == 0 && !options_.autoplay) {
      eng::logLine("--headless needs --script, --frames or --autoplay (it would never stop)");
      return kBadUsage;
    }

    std::string assets = options_.assets.empty() ? findAssets(argv0) : options_.assets;
    if (assets.empty() || !fs::is_directory(assets)) {
      eng::logLine("the asset folder " + (assets.empty() ? "beside the program" : "'" + assets + "'") +
                   " does not exist; build the assets (see README) or pass --assets DIR");
      return options_.assets.empty() ? kFailure : kBadUsage;
    }

    if (options_.headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string settingsPath = options_.settings.empty() ? defaultSettingsPath() : options_.settings;
    if (settingsPath.empty()) eng::logLine("no per-user data folder; progress will not be kept");

    eng::Director::Services services;
    services.searchPaths = std::make_unique<eng::SearchPaths>();
    services.searchPaths->setAssetRoot(assets);
    services.searchPaths->setStrict(options_.strictAssets);
    // The store looks at the path before it opens anything, and leaves a path it refuses as it found it.
    services.settings = std::make_unique<eng::SettingsStore>(settingsPath);
    services.settings->setMergeRule(records::keepsTheirs);  // another copy's progress is never lowered
    services.settings->setOnSaved(web::persistSettings);
    if (!services.settings->refusal().empty()) {
      eng::logLine(services.settings->refusal());
      return kBadUsage;
    }
    // Before the game starts: a run whose dump can't be kept is refused before it writes anything.
    if (!options_.dump.empty() && !dump_.open(options_.dump, error)) {
      eng::logLine(error);
      return kFailure;
    }
    services.sound = eng::makeSoundEngine(options_.mute || options_.headless);
    const unsigned seed = options_.seed ? *options_.seed : eng::Random::osSeed();
    services.random = std::make_unique<eng::Random>(seed);
    director_ = std::make_unique<eng::Director>(std::move(services));
    recorder_ = startRecording(options_.record, seed, *director_);
    web::waitForLateAssets(director_->platform());

    // Nothing draws headless but a screenshot, which decodes what it shows again.
    if (options_.headless) {
      director_->textures().setKeepsPixels(false);
      // Scene changes take the time headless: their files are read before they are asked for.
      director_->textures().checkAhead(eng::filesUnder(assets, ".png"));
      director_->armatures().parseAhead(eng::filesUnder(assets, ".ExportJson"));
    }
    director_->onKey = [this](eng::Key key) {
      eng::PlatformHooks& platform = director_->platform();
      if (key == eng::Key::Fullscreen && platform.setFullscreen && platform.isFullscreen)
        platform.setFullscreen(!platform.isFullscreen());
    };
    app_.didFinishLaunching();

    script_ =
        std::make_unique<eng::ScriptRunner>(*director_, std::move(commands_), options_.dump.empty() ? nullptr : &dump_);
    // Headless, the bot's run ends with the game played; in a window it plays on until the player takes over.
    autoplayer_ = std::make_unique<Autoplayer>(*director_, options_.headless);
    feeds_ = std::make_unique<eng::FeedList>(std::initializer_list<eng::FrameFeed*>{
        options_.script.empty() ? nullptr : script_.get(), options_.autoplay ? autoplayer_.get() : nullptr});
    feed_ = options_.script.empty() && !options_.autoplay ? nullptr : feeds_.get();
    return 0;
  }

  int finish(int status) {
    if (recorder_) {
      recorder_->finish();
      director_->setInputObserver(nullptr);
    }
    if (status == 0) script_->writeDump("end");
    if (script_->status() != 0) {
      eng::logLine(script_->error());
      status = script_->status();
    }
    if (autoplayer_->status() != 0) status = autoplayer_->status();  // said when it gave up
    return closeDump(status);
  }

  CommandLine options_;
  eng::DumpFile dump_;
  std::vector<eng::ScriptCommand> commands_;
  std::unique_ptr<eng::InputRecorder> recorder_;  // outlives the director that tells it
  std::unique_ptr<eng::Director> director_;
  SandbagApp app_;
  std::unique_ptr<eng::ScriptRunner> script_;
  std::unique_ptr<Autoplayer> autoplayer_;
  std::unique_ptr<eng::FeedList> feeds_;
  eng::FrameFeed* feed_ = nullptr;
  eng::WindowOptions window_;
};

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
  // Static: a browser's frame loop still uses it after main has given the browser its turn.
  static std::unique_ptr<Program> program;
  program = std::make_unique<Program>(options);
  int status = 0;
  try {
    status = program->run(argv[0]);
  } catch (const eng::AssetError&) {
    status = program->closeDump(kAssetFailure);  // the fault was said where it was found
  }
  program.reset();
  return status;
}
