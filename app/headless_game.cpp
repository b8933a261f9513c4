#include "app/headless_game.h"

#include <malloc.h>

#include "engine/audio/sound_engine.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"

namespace headless_game {

void tuneAllocator() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

std::unique_ptr<eng::Director> makeDirector(const std::string& assets, unsigned seed) {
  eng::Director::Services services;
  services.searchPaths = std::make_unique<eng::SearchPaths>();
  services.searchPaths->setAssetRoot(assets);
  services.settings = std::make_unique<eng::SettingsStore>();
  services.sound = eng::makeSoundEngine(true);
  services.random = std::make_unique<eng::Random>(seed);
  return std::make_unique<eng::Director>(std::move(services));
}

}  // namespace headless_game
