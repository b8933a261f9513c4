#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"

// Everything any hero, enemy or board can play is loaded before the first frame, whatever the mission.
void GameStartScene::LoadSoundEffect() {
  eng::Director& director = eng::Director::get();
  eng::SearchPaths& paths = director.searchPaths();
  director.sound().preloadBackgroundMusic(paths.fullPath(battle_assets::kMusic));
  for (std::string_view name : battle_assets::kHeroSounds) director.sound().preloadEffect(paths.fullPath(name));
  for (std::string_view name : battle_assets::kBattleSounds) director.sound().preloadEffect(paths.fullPath(name));
  for (std::string_view name : battle_assets::kUnlistedSounds) director.sound().preloadEffect(paths.fullPath(name));
}

// The hero entering set the search paths the battle keeps from now on: every sound's full path is found now,
// so that the first play of each in the fight looks nothing up.
void GameStartScene::resolveSoundPaths() {
  eng::SearchPaths& paths = eng::Director::get().searchPaths();
  for (std::string_view name : battle_assets::kHeroSounds) paths.fullPath(name);
  for (std::string_view name : battle_assets::kBattleSounds) paths.fullPath(name);
  for (std::string_view name : battle_assets::kUnlistedSounds) paths.fullPath(name);
}

void GameStartScene::RemoveHeroAndRelease(float) { RemoveHeroAndReleaseToChange(); }

// The hero's sounds go with it; the detached hero stays readable through `hero_` until it is replaced.
void GameStartScene::RemoveHeroAndReleaseToChange() {
  eng::Director& director = eng::Director::get();
  for (std::string_view name : battle_assets::kHeroSounds)
    director.sound().unloadEffect(director.searchPaths().fullPath(name));
  if (hero_) hero_->removeFromParent(true);
}
