#include "actors/hero_kinds.h"
#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

namespace {

// Where each kind's three pieces stand, their z-orders (locked, button, marker) and tags.
struct RosterPlace {
  eng::Vec2 at;
  int lockedZ, buttonZ, markerZ;
  int buttonTag, lockedTag, markerTag;
};
constexpr std::array<RosterPlace, 6> kPlaces = {{
    {{230, 350}, 0, 125, 126, 3453345, 0, 45334},
    {{390, 350}, 121, 123, 124, 270498171, 676547342, 564456564},
    {{170, 510}, 121, 121, 122, 67465465, 676547342, 564564},
    {{470, 480}, 119, 119, 120, 43453, 532543254, 4345345},
    {{230, 650}, 117, 117, 118, 324342, 534253425, 78676},
    {{390, 610}, 115, 115, 116, 9786576, -911366046, 437786},
}};
constexpr int kHeroZ = 100;
constexpr int kUnlockHintZ = 127;  // over the board and the roster

std::string numbered(const char* prefix, size_t kind) { return prefix + std::to_string(kind + 1); }

}  // namespace

void GameStartScene::CreateStoreMenu() {
  addChild(lockedHeroNudge_);
  for (size_t k = 0; k < kPlaces.size(); ++k) {
    const RosterPlace& p = kPlaces[k];
    const battle_assets::RosterEntry& e = battle_assets::kRoster[k];
    heroButtons_[k] = addBoardPiece(e.button, numbered("heroButton", k), p.at, p.buttonZ, p.buttonTag);
    if (!e.locked.empty()) {
      heroLockedPictures_[k] = addBoardPiece(e.locked, numbered("heroLocked", k), p.at, p.lockedZ, p.lockedTag);
      heroUnlockHints_[k] = addBoardPiece(e.unlockHint, numbered("heroUnlockHint", k), {0, 0}, kUnlockHintZ, 0);
    }
    heroChosenMarkers_[k] = addBoardPiece(e.marker, numbered("heroChosenMarker", k), p.at, p.markerZ, p.markerTag);
  }
}

void GameStartScene::DeleteStoreMenu() {
  lockedHeroNudge_->stop();
  for (size_t k = 0; k < kPlaces.size(); ++k) {
    removeNode(heroButtons_[k]);
    removeNode(heroChosenMarkers_[k]);
    removeNode(heroLockedPictures_[k]);
    removeNode(heroUnlockHints_[k]);
  }
}

// Kind k + 1 is free once mission k is won; the first kind always is.
void GameStartScene::showRoster(bool shown) {
  lockedHeroNudge_->stop();
  const eng::SettingsStore& store = eng::Director::get().settings();
  for (size_t k = 0; k < kPlaces.size(); ++k) {
    bool free = true;
    if (k > 0) {
      free = records::isFlagSet(store, records::completeKey(static_cast<int>(k)));
      if (shown) state_.heroUnlocked[k - 1] = free ? 1 : 0;
    }
    if (heroButtons_[k]) heroButtons_[k]->setVisible(shown && free);
    if (heroLockedPictures_[k]) heroLockedPictures_[k]->setVisible(shown && !free);
    if (heroChosenMarkers_[k]) heroChosenMarkers_[k]->setVisible(shown && state_.heroChosen[k] != 0);
  }
}

void GameStartScene::rosterButtons(eng::Vec2 at) {
  if (touchRights().board != Board::Pause) return;
  for (size_t k = 0; k < heroButtons_.size(); ++k) {
    const bool free = k == 0 || state_.heroUnlocked[k - 1] == 1;
    const eng::Ref<eng::Armature>& piece = free ? heroButtons_[k] : heroLockedPictures_[k];
    if (!piece || !piece->boundingBox().containsPoint(at)) continue;
    if (free)
      chooseHero(k);
    else
      refuseHero(k);
  }
}

// A locked hero says no, and which mission opens it.
void GameStartScene::refuseHero(size_t kind) {
  lockedHeroNudge_->start(heroLockedPictures_[kind], heroUnlockHints_[kind]);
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
  for (size_t k = 0; k < heroChosenMarkers_.size(); ++k)
    if (heroChosenMarkers_[k]) heroChosenMarkers_[k]->setVisible(k == kind);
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
