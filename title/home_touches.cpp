#include "title/game_home_scene.h"
#include "title/title_assets.h"
#include "title/touch_point.h"

namespace {

constexpr int kMissionSelectLoadingZ = 9;

bool inside(const eng::Ref<eng::Armature>& node, eng::Vec2 at) { return node && node->boundingBox().containsPoint(at); }

}  // namespace

void GameHomeScene::onTouchesBegan(const eng::TouchList& touches) {
  for (const eng::Touch* touch : touches) {
    eng::Ref<TouchPoint> marker = TouchPoint::create(touch->location, TouchPoint::colourFor(touch->id), contentSize());
    addChild(marker);
    ++markerCount_;
    TouchPoint::track(touch->id, std::move(marker));
  }
}

void GameHomeScene::onTouchesMoved(const eng::TouchList& touches) {
  for (const eng::Touch* touch : touches)
    if (TouchPoint* marker = TouchPoint::tracked(touch->id)) marker->location = touch->location;
}

// Each touch runs every test in turn, so a press that closes a panel goes on to the tests after it with the
// panel already closed. Visibility is not looked at: a hidden button still answers where it stands.
void GameHomeScene::onTouchesEnded(const eng::TouchList& touches) {
  for (const eng::Touch* touch : touches) {
    if (!startButton_) return;
    const eng::Vec2 at = touch->location;
    startPressed(at);
    rankPressed(at);
    listPressed(at);
    missionPressed(at);
  }
}

void GameHomeScene::startPressed(eng::Vec2 at) {
  if (!inside(startButton_, at) || introStage_ != 3 || listOpen_ != 0 || rankOpen_ != 0 || startEnabled_ != 1) return;
  startEnabled_ = 0;
  // Both panels count as open until the mission select is up, which keeps the rank and list buttons shut.
  rankOpen_ = 1;
  listOpen_ = 1;
  playEffect(title_assets::kOpenSound);
  startButton_->setVisible(false);
  missionSelectLoading_ =
      addTitleArmature("missionSelectLoading", {0, 0}, kMissionSelectLoadingZ, &title_assets::kMissionSelectLoading);
  scheduleOnce([this](float dt) { MissionSelect01(dt); }, 0.1f);
}

void GameHomeScene::rankPressed(eng::Vec2 at) {
  if (startEnabled_ != 0 || !inside(rankButton_, at) || introStage_ != 3 || listOpen_ != 0) return;
  const bool open = rankOpen_ == 0;
  rankOpen_ = open ? 1 : 0;
  if (open) LoadBestScore();
  if (bestScoreIcon_) bestScoreIcon_->setVisible(open);
  if (bestScoreNumber_) bestScoreNumber_->setVisible(open);
  missionBests_.showOnRankPanel(open);
  playEffect(open ? title_assets::kOpenSound : title_assets::kCloseSound);
  rankPanel_->setVisible(open);
  rankButton_->setVisible(true);
  if (rankButtonPressed_) rankButtonPressed_->setVisible(open);
  listButton_->setVisible(!open);
}

void GameHomeScene::listPressed(eng::Vec2 at) {
  if (startEnabled_ != 0 || !inside(listButton_, at) || introStage_ != 3 || rankOpen_ != 0) return;
  const bool open = listOpen_ == 0;
  listOpen_ = open ? 1 : 0;
  playEffect(open ? title_assets::kOpenSound : title_assets::kCloseSound);
  listPanel_->setVisible(open);
  listButton_->setVisible(true);
  if (listButtonPressed_) listButtonPressed_->setVisible(open);
  rankButton_->setVisible(!open);
}
