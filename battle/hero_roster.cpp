#include "actors/hero_kinds.h"
#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

namespace {

constexpr int kHeroZ = 100;

}  // namespace

void GameStartScene::CreateStoreMenu() { roster_.create(); }
void GameStartScene::DeleteStoreMenu() { roster_.remove(); }
void GameStartScene::showRoster(bool shown) { roster_.show(shown, state_); }

void GameStartScene::rosterButtons(eng::Vec2 at) {
  if (touchRights().board != Board::Pause) return;
  roster_.forEachPressed(at, state_, [this](size_t kind, bool free) {
    if (free)
      chooseHero(kind);
    else
      refuseHero(kind);
  });
}

void GameStartScene::refuseHero(size_t kind) {
  roster_.refuse(kind);
  playEffect(battle_assets::kRefusedSound);
}

void GameStartScene::chooseHero(size_t kind) {
  if (state_.heroChosen[kind] != 0) return;
  const char digit[] = {static_cast<char>('1' + kind), '\0'};
  records::writeString(eng::Director::get().settings(), records::kHeroNumber, digit);
  state_.heroChosen.fill(0);
  state_.heroChosen[kind] = 1;
  RemoveHeroAndReleaseToChange();
  ChangeHero();
  roster_.markChosen(kind);
  playEffect(heroKindInfo(static_cast<int>(kind) + 1)->shotSound);  // the chosen hero's own shot
}

// The new hero takes the old one's x, in cover on the layout, wherever the old one stood.
void GameStartScene::ChangeHero() {
  const float x = hero_ ? static_cast<float>(static_cast<int>(hero_->positionX())) : 0;
  if (!levelRoot_) return;
  for (size_t k = 0; k < state_.heroChosen.size(); ++k) {
    if (state_.heroChosen[k] != 1) continue;
    eng::Ref<GameObjHero> hero = eng::make<GameObjHero>();
    hero->setHeroKind(static_cast<int>(k) + 1);
    hero->setName("hero");
    hero->setPosition(x, 0);
    hero_ = hero;
    levelRoot_->addChild(hero_, kHeroZ);
    hero_->setState(HeroState::Cover);
  }
}
