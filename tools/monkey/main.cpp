// `sandbag_monkey`: plays the real game headless over the generated assets with random input for N events and
// checks the invariants after every frame. Exit 0 when none broke, 1 with the seed, event and invariant named.
#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "app/application.h"
#include "app/headless_game.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/render/pixman_renderer.h"
#include "progress/records.h"
#include "tools/monkey/monkey.h"

namespace {

// The numbers quoted here are typed by hand: 1, 10000, 0 and 40 must match the initial values in
// main.
constexpr const char* kUsage =
    "usage: sandbag_monkey [--seed N] [--events N] [--assets DIR] [--fresh] [--draw-every N] [--stretch N]\n"
    "  --seed N        the run's seed (default 1); the same seed plays the same run\n"
    "  --events N      how many events (default 10000): random ones, and a start or the bot's stretch between\n"
    "                  two stretches of them\n"
    "  --assets DIR    the generated assets (default: the build's)\n"
    "  --fresh         start as a new install; without it every mission is open\n"
    "  --draw-every N  draw every Nth frame offscreen (default 0: never)\n"
    "  --stretch N     random events between two starts, on average (default 40)\n";

// Counted in events, so the default run of 10000 prints no progress line, and a run of 120000
// prints two.
constexpr long kProgressEvents = 50000;

// The whole text has to be one non-negative number. An empty string fails on the error code, "12x"
// because parsing stops before the end, and "-3" on its sign. In the last two cases out has
// already been overwritten, so a caller must not go on with it after false.
bool number(const char* text, long& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

// Marking missions 1 to kMissions - 1 complete is enough to have every mission open; the last one
// stays unmarked.
void unlockEverything(eng::SettingsStore& store) {
  for (int m = 1; m < records::kMissions; ++m) records::writeString(store, records::completeKey(m), records::kFlagSet);
}

}  // namespace

// Besides 0 and 1, the exit code is 2 for arguments that can't be used, so a script can tell a
// mistyped command from a broken invariant. A renderer that can't be created also gives 1.
int main(int argc, char** argv) {
  eng::setLogName("sandbag_monkey");
  long seed = 1, events = 10000, drawEvery = 0, stretch = 40;
  std::string assets = SANDBAG_ASSET_DIR;
  bool fresh = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but comes last matches no branch below and is reported as an
    // unknown argument.
    const bool hasValue = i + 1 < argc;
    if (arg == "--fresh") {
      fresh = true;
    } else if (arg == "--assets" && hasValue) {
      assets = argv[++i];
    } else if ((arg == "--seed" || arg == "--events" || arg == "--draw-every" || arg == "--stretch") && hasValue) {
      long& target = arg == "--seed" ? seed : arg == "--events" ? events : arg == "--stretch" ? stretch : drawEvery;
      // These limits make the later casts lossless: the seed has to fit in 32 bits, and stretch
      // and drawEvery in an int. With stretch at most 1000000, the monkey's stretch * 3 / 2 can't
      // overflow either. The event count stays a long and has no such cap.
      if (!number(argv[++i], target) || (arg == "--seed" && target > 0xffffffffL) ||
          (arg != "--seed" && arg != "--events" && target > 1000000)) {
        std::fprintf(stderr, "sandbag_monkey: %s needs a whole number, not '%s'\n%s", argv[i - 1], argv[i], kUsage);
        return 2;
      }
    } else {
      std::fprintf(stderr, "sandbag_monkey: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }

  // Has to be set before SDL's video starts, as the driver is chosen then; the 1 replaces a value
  // already in the environment.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  headless_game::tuneAllocator();
  // Settings in memory: the monkey leaves no files.
  std::unique_ptr<eng::Director> made = headless_game::makeDirector(assets, uint32_t(seed));
  eng::Director& director = *made;
  if (!fresh) unlockEverything(director.settings());

  // Declared after the director and so destroyed before it, which is why the director has to let
  // go of it at the end.
  std::unique_ptr<eng::OffscreenRenderer> renderer;
  if (drawEvery > 0) {
    std::string error;
    renderer = eng::OffscreenRenderer::create(error);
    if (!renderer) {
      std::fprintf(stderr, "sandbag_monkey: no offscreen renderer: %s\n", error.c_str());
      return 1;
    }
    director.setRenderer(renderer.get());
  }

  SandbagApp app;
  app.didFinishLaunching();
  Monkey::Options options;
  options.seed = uint32_t(seed);
  options.fresh = fresh;
  options.stretch = int(stretch);
  options.renderer = renderer.get();
  options.drawEvery = int(drawEvery);
  Monkey monkey(director, app, options);
  const auto started = std::chrono::steady_clock::now();
  long done = 0;
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  for (; done < events; ++done) {
    // Events are numbered from 1, while done counts only those that went through: when event 7
    // breaks an invariant, done stays at 6.
    if (!monkey.event(done + 1)) break;
    // A long run says how far it has come.
    if ((done + 1) % kProgressEvents == 0) {
      std::printf("sandbag_monkey: seed %ld: %ld events, %ld frames in %.0f s\n", seed, done + 1, monkey.frames(),
                  elapsed());
      std::fflush(stdout);
    }
  }
  const double seconds = elapsed();
  // Reached whether the loop ran out or broke off, so the director holds no pointer to the
  // renderer on either return below.
  director.setRenderer(nullptr);
  if (!monkey.failure().empty()) {
    std::fprintf(stderr, "sandbag_monkey: seed %ld, %s\n", seed, monkey.failure().c_str());
    return 1;
  }
  // Play time is reckoned at 60 frames a second: 36000 frames print as 600 s, however quickly they
  // ran.
  std::printf("sandbag_monkey: seed %ld: %ld events, %ld frames (%.0f s of play) in %.1f s; no invariant broke\n%s",
              seed, done, monkey.frames(), double(monkey.frames()) / 60, seconds, monkey.report().c_str());
  return 0;
}
