#include <algorithm>
#include <array>

#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"
#include "title/game_home_scene.h"
#include "title/mission_grid.h"
#include "title/title_assets.h"

namespace {

size_t slot(int mission) { return static_cast<size_t>(mission - 1); }

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

void GameHomeScene::MissionSelect01(float) {
  missionSelectBoard_ =
      addTitleArmature("missionSelectBoard", {0, 0}, mission_grid::kBoardZ, &title_assets::kMissionSelectBoard);
  // Its heroes and the rank panel's pictures are not in a browser's first package.
  scheduleOnce([this](float dt) { whenAssetsArrived([this, dt] { MissionSelect02(dt); }); }, 0.5f);
}

void GameHomeScene::MissionSelect02(float) {
  const eng::SettingsStore& store = eng::Director::get().settings();
  rankOpen_ = 0;
  listOpen_ = 0;
  rankButton_->play(title_assets::kRankButton);
  rankButton_->setVisible(true);
  listButton_->play(title_assets::kListButton);
  listButton_->setVisible(true);
  missionSelectLoading_->setVisible(false);
  addBoardHero(1);

  for (int m = 1; m <= kMissions; ++m)
    addTitleArmature(numbered("missionPicture", m), mission_grid::kMissions[slot(m)].picture, mission_grid::kPictureZ,
                     &title_assets::kMissionPictures[slot(m)]);

  addBadges(1);
  if (records::isFlagSet(store, records::rankKey(1, records::Rank::NoMiss))) {
    removeBoardHero(1);
    addBoardHero(2);
  }
  // A mission opens when the one before it was won; a locked mission shows nothing, whatever its records hold.
  for (int m = 2; m <= kMissions; ++m) {
    if (!records::isFlagSet(store, records::completeKey(m - 1))) continue;
    missionLocked_[slot(m)] = 0;
    addBadges(m);
    if (m < kMissions && records::isFlagSet(store, records::rankKey(m, records::Rank::NoMiss))) addBoardHero(m + 1);
  }

  missionLocked_[slot(1)] = 0;
  for (int m = 1; m <= kMissions; ++m)
    if (missionLocked_[slot(m)] == 0)
      missionButtons_[slot(m)] = addTitleArmature(numbered("missionButton", m), mission_grid::kMissions[slot(m)].button,
                                                  mission_grid::kButtonZ, &title_assets::kMissionButtons[slot(m)]);
  std::array<int, kMissions> open{}, best{};
  for (int m = 1; m <= kMissions; ++m) {
    open[slot(m)] = missionLocked_[slot(m)] == 0;
    best[slot(m)] = store.getInt(records::bestScoreKey(m), 0);
  }
  missionBests_.addToCards(*this, open, best);
  // A locked mission's picture is greyed out and padlocked by a look laid over it.
  for (int m = 2; m <= kMissions; ++m)
    if (missionLocked_[slot(m)] != 0)
      addTitleArmature(numbered("missionLocked", m), mission_grid::kMissions[slot(m)].picture,
                       mission_grid::kLockedPictureZ, &title_assets::kLockedMissionPictures[slot(m) - 1]);

  rankButtonPressed_ = addTitleArmature("rankButtonPressed", rankButton_->position(), mission_grid::kPressedButtonZ,
                                        &title_assets::kRankButtonPressed);
  rankButtonPressed_->setVisible(false);
  listButtonPressed_ = addTitleArmature("listButtonPressed", listButton_->position(), mission_grid::kPressedButtonZ,
                                        &title_assets::kListButtonPressed);
  listButtonPressed_->setVisible(false);
}

void GameHomeScene::addBadges(int mission) {
  const eng::SettingsStore& store = eng::Director::get().settings();
  const mission_grid::MissionSlot& where = mission_grid::kMissions[slot(mission)];
  for (size_t i = 0; i < mission_grid::kBadges.size(); ++i) {
    const records::Rank rank = mission_grid::kBadges[i].rank;
    if (!records::isFlagSet(store, records::rankKey(mission, rank))) continue;
    std::string name = numbered("badge", mission).append("_").append(records::rankSuffix(rank));
    addTitleArmature(std::move(name), rank == records::Rank::NoMiss ? where.noMissBadge : where.button,
                     mission_grid::kBadges[i].z, &title_assets::kBadges[i]);
    badges_.push_back({mission, rank});
  }
}

void GameHomeScene::addBoardHero(int kind) {
  eng::Ref<GameObjHero> hero = eng::make<GameObjHero>();
  hero->setHeroKind(kind);  // before it enters: entering builds its armature
  hero->setName(numbered("boardHero", kind));
  hero->setScale(mission_grid::kHeroScale);
  hero->setPosition(mission_grid::kHeroPositions[slot(kind)]);
  addChild(hero, mission_grid::kHeroZ);
  hero->setState(mission_grid::kHeroPoseState);
  boardHeroes_.push_back(hero);
}

void GameHomeScene::removeBoardHero(int kind) {
  auto it = std::find_if(boardHeroes_.begin(), boardHeroes_.end(),
                         [kind](const eng::Ref<GameObjHero>& h) { return h->heroKind() == kind; });
  if (it == boardHeroes_.end()) return;
  (*it)->removeFromParent(true);
  boardHeroes_.erase(it);
}

void GameHomeScene::LoadBestScore() {
  if (bestScoreLoaded_ == 1) return;
  bestScoreLoaded_ = 1;
  eng::Director& director = eng::Director::get();
  // The board's heroes pointed the search paths at their own folders.
  director.searchPaths().setSearchPaths(title_assets::kSearchPaths);

  using namespace mission_grid;
  bestScoreIcon_ = eng::Sprite::create(std::string(title_assets::kMedalIcon));
  bestScoreIcon_->setName("bestScoreIcon");
  bestScoreIcon_->setAnchorPoint({0, 0});
  bestScoreIcon_->setPosition(kBestScoreIconPosition);
  bestScoreIcon_->setScale(kBestScoreIconScale);
  addChild(bestScoreIcon_, kBestScoreZ);

  bestScoreNumber_ = eng::make<GameObjNumber>();
  bestScoreNumber_->setName("bestScoreNumber");
  bestScoreNumber_->init(std::string(title_assets::kMedalDigits), kDigitWidth, kDigitHeight, kDigits);
  bestScoreNumber_->AddNumber(kDigitWidth, 0, kDigits);
  bestScoreNumber_->setPosition(kBestScoreNumberPosition);
  bestScoreNumber_->setScale(kBestScoreNumberScale);
  addChild(bestScoreNumber_, kBestScoreZ);

  // Summed wide: hand-edited records near the integer limit must not overflow the total.
  long long total = 0;
  for (int m = 1; m <= kMissions; ++m) {
    bestScores_[slot(m)] = director.settings().getInt(records::bestScoreKey(m), bestScores_[slot(m)]);
    total += bestScores_[slot(m)];
  }
  bestScoreNumber_->UpdateNumber(kDigitWidth, records::clampedScore(total), kDigits);
  missionBests_.addToRankPanel(*this, bestScores_, kBestScoreZ);
}

// Only the first touch that passes starts a battle: choosing locks every mission.
void GameHomeScene::missionPressed(eng::Vec2 at) {
  for (int m = 1; m <= kMissions; ++m) {
    const eng::Ref<eng::Armature>& button = missionButtons_[slot(m)];
    if (missionLocked_[slot(m)] != 0 || startEnabled_ != 0 || rankOpen_ != 0 || listOpen_ != 0 || !button ||
        !button->boundingBox().containsPoint(at))
      continue;
    chooseMission(m);
  }
}

void GameHomeScene::chooseMission(int mission) {
  missionLocked_.fill(1);
  records::writeMissionSelect(eng::Director::get().settings(), mission);
  playEffect(title_assets::kMissionChosenSound);
  rankButton_->setVisible(false);
  listButton_->setVisible(false);
  missionSelectBoard_->setVisible(false);
  titleLoading_->play(title_assets::kLoading);
  titleLoading_->setVisible(true);
  scheduleOnce([this](float dt) { ReplaceScene(dt); }, 1.0f);
}
