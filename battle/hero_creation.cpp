#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

namespace {

constexpr int kHeroZ = 100;
constexpr eng::Vec2 kRunInStart = {-150, 15};
constexpr eng::Vec2 kStandingStart = {220, 15};

// Two pairings put the hero straight on the battle layer, already in place: it does not run in.
bool standsOnLayer(int missionIndex, int heroKind) {
  return (missionIndex == 4 && heroKind == 3) || (missionIndex == 5 && heroKind == 2);
}

}  // namespace

void GameStartScene::CreateHero(float) {
  const std::string chosen = eng::Director::get().settings().getString(records::kHeroNumber, records::kFlagDefault);
  if (chosen.size() == 1 && chosen[0] >= '0' && chosen[0] <= '6') {
    state_.heroChosen.fill(0);
    if (chosen[0] != '0') state_.heroChosen[static_cast<size_t>(chosen[0] - '1')] = 1;
  }
  int kind = state_.missionIndex + 1;
  for (size_t k = 0; k < state_.heroChosen.size(); ++k)
    if (state_.heroChosen[k] == 1) kind = static_cast<int>(k) + 1;
  // The hero now fighting is the chosen one: the roster marks it when it opens, and choosing it does nothing.
  state_.heroChosen.fill(0);
  state_.heroChosen[static_cast<size_t>(kind - 1)] = 1;

  CreateStoreMenu();
  hero_ = eng::make<GameObjHero>();
  hero_->setHeroKind(kind);
  hero_->setName("hero");
  if (standsOnLayer(state_.missionIndex, kind)) {
    hero_->setPosition(kStandingStart);
    addChild(hero_, kHeroZ);
  } else {
    hero_->setPosition(kRunInStart);
    levelRoot_->addChild(hero_, kHeroZ);
  }

  CreatePauseMenu();
  state_.heroHealth = 100;
  state_.heroRunIn = 1;
  hero_->setState(HeroState::Run);
  resolveSoundPaths();
  scheduleOnce([this](float dt) { Initialization(dt); }, 1.2f);
}
