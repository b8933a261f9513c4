#include "battle/battle_hud.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "actors/mission_rosters.h"
#include "battle/battle_assets.h"
#include "battle/battle_state.h"
#include "battle/layer_nodes.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "progress/records.h"

using layer_nodes::addArmature;
using layer_nodes::addPicture;
using layer_nodes::removeNode;

namespace {

constexpr int kDigitStep = 29;
constexpr int kScoreDigits = 4;
constexpr int kEnemiesLeftDigits = 2;
constexpr int kPauseButtonTag = 1;
constexpr int kHintZ = 10;
constexpr int kShotWarningZ = 9;  // over the field, under the glows
constexpr float kBossBarX = 350;
constexpr float kBossBarDrop = 205;  // under the top bar and the status banner
constexpr float kHintInterval = 0.3f;

void usePictures() { eng::Director::get().searchPaths().setSearchPaths({std::string(battle_assets::kPicturePath)}); }

// The hint glows are soft enough to be kept small and stretched over the whole screen.
void fillScreen(eng::Sprite& sprite) {
  const eng::Size win = eng::Director::get().winSize(), size = sprite.contentSize();
  if (size.width > 0 && size.height > 0) sprite.setScale(win.width / size.width, win.height / size.height);
}

}  // namespace

void BattleHud::createTopBar() {
  usePictures();
  if (state_.topBarBuilt) return;
  state_.topBarBuilt = 1;
  const float h = eng::Director::get().winSize().height;

  medalIcon_ = addPicture(layer_, battle_assets::kMedalIcon, "medalIcon", {30, h - 80}, 999);
  medalIcon_->setVisible(false);

  scoreNumber_ = eng::make<GameObjNumber>();
  scoreNumber_->setName("scoreNumber");
  scoreNumber_->init(battle_assets::kMedalDigits, battle_assets::kDigitWidth, battle_assets::kDigitHeight,
                     kScoreDigits);
  scoreNumber_->AddNumber(kDigitStep, state_.missionScore, kScoreDigits);
  scoreNumber_->setPosition(110, h - 45);
  scoreNumber_->setVisible(false);
  layer_.addChild(scoreNumber_, 999);

  healthBar_ = eng::make<ProgressView>();
  healthBar_->setName("healthBar");
  healthBar_->setBackgroundTexture(battle_assets::kHealthBoard);
  healthBar_->setBackgroundTexture(battle_assets::kHealthBelow);
  healthBar_->setForegroundTexture(battle_assets::kHealthAbove);
  healthBar_->setTotalProgress(state_.heroHealth);
  healthBar_->setCurrentProgress(state_.heroHealth);
  healthBar_->setPosition(320, h - 40);
  healthBar_->setVisible(false);
  layer_.addChild(healthBar_, 1);

  bossHealthBar_ = eng::make<BossHealthBar>();
  bossHealthBar_->setName("bossHealthBar");
  bossHealthBar_->build();
  bossHealthBar_->setPosition(kBossBarX, h - kBossBarDrop);
  layer_.addChild(bossHealthBar_, 1);

  enemyIcon_ = addPicture(layer_, battle_assets::kEnemyIcon, "enemyIcon", {425, h - 75}, 1);
  enemyIcon_->setVisible(false);

  enemiesLeftNumber_ = eng::make<GameObjNumber>();
  enemiesLeftNumber_->setName("enemiesLeftNumber");
  enemiesLeftNumber_->init(battle_assets::kEnemyDigits, battle_assets::kDigitWidth, battle_assets::kDigitHeight,
                           kEnemiesLeftDigits);
  state_.enemiesLeft = mission_rosters::kRosterSize - state_.enemiesKilled;
  enemiesLeftNumber_->AddNumber(kDigitStep, state_.enemiesLeft, kEnemiesLeftDigits);
  enemiesLeftNumber_->setPosition(490, h - 45);
  enemiesLeftNumber_->setVisible(false);
  layer_.addChild(enemiesLeftNumber_, 1);

  pauseButton_ = addArmature(layer_, battle_assets::kBoards, "pauseButton", {580, h - 62}, 105, kPauseButtonTag);
  pauseButton_->setAnchorPoint({0, 0});
  pauseButton_->play(battle_assets::kPauseButton);
  pauseButton_->setVisible(false);
}

void BattleHud::createCautions() {
  usePictures();
  dangerHint_ = addPicture(layer_, battle_assets::kDangerHint, "dangerHint", {0, 0}, kHintZ);
  dangerHint_->setVisible(false);
  fillScreen(*dangerHint_);
  missHint_ = addPicture(layer_, battle_assets::kMissHint, "missHint", {0, 0}, kHintZ);
  missHint_->setVisible(false);
  fillScreen(*missHint_);
  shotWarnings_.create(layer_, kShotWarningZ);
  missStamps_.create(layer_, kShotWarningZ);
}

void BattleHud::deleteTopBar() {
  removeNode(medalIcon_);
  removeNode(scoreNumber_);
  removeNode(healthBar_);
  removeNode(enemyIcon_);
  removeNode(enemiesLeftNumber_);
  removeNode(pauseButton_);
  removeNode(bossHealthBar_);
}

// The glows' timers go first, so that none fires on a glow that has gone.
void BattleHud::deleteCautions() {
  for (int* timer : {&dangerTimer_, &missTimer_}) {
    if (*timer) layer_.unschedule(*timer);
    *timer = 0;
  }
  removeNode(dangerHint_);
  removeNode(missHint_);
  shotWarnings_.remove();
}

void BattleHud::showTopBar(bool shown) {
  for (eng::Node* n : {static_cast<eng::Node*>(medalIcon_.get()), static_cast<eng::Node*>(scoreNumber_.get()),
                       static_cast<eng::Node*>(healthBar_.get()), static_cast<eng::Node*>(enemyIcon_.get()),
                       static_cast<eng::Node*>(enemiesLeftNumber_.get()), static_cast<eng::Node*>(pauseButton_.get())})
    if (n) n->setVisible(shown);
}

void BattleHud::updateScore() {
  showBlood();
  state_.enemiesLeft = mission_rosters::kRosterSize - state_.enemiesKilled;
  if (state_.scoreRefreshBusy == 1) return;
  state_.scoreRefreshBusy = 1;
  const int shown = records::clampedScore(static_cast<long long>(state_.carriedScore) + state_.missionScore);
  if (scoreNumber_) scoreNumber_->UpdateNumber(kDigitStep, shown, kScoreDigits);
  if (enemiesLeftNumber_) enemiesLeftNumber_->UpdateNumber(kDigitStep, state_.enemiesLeft, kEnemiesLeftDigits);
  state_.scoreRefreshBusy = 0;
}

void BattleHud::showBlood() {
  if (healthBar_) healthBar_->setCurrentProgress(state_.heroHealth);
}

void BattleHud::followToughestEnemy(const std::vector<eng::Ref<GameObjEnemy>>& enemies, int missionIndex,
                                    int heroKind) {
  if (bossHealthBar_) bossHealthBar_->follow(enemies, missionIndex, heroKind);
}

void BattleHud::clearField() {
  shotWarnings_.clear();
  missStamps_.clear();
  if (bossHealthBar_) bossHealthBar_->setVisible(false);
}

void BattleHud::showDanger() {
  showHint(dangerHint_.get(), dangerTimer_, [this](float) {
    dangerTimer_ = 0;
    closeDanger();
  });
}

void BattleHud::showMiss() {
  showHint(missHint_.get(), missTimer_, [this](float) {
    missTimer_ = 0;
    closeMiss();
  });
}

void BattleHud::closeDanger() {
  if (dangerHint_) dangerHint_->setVisible(false);
}

void BattleHud::closeMiss() {
  if (missHint_) missHint_->setVisible(false);
}

// Every show of a glow lasts the whole interval: a show while it is up starts the interval again. The hide
// captures only the display, so arming it allocates nothing.
void BattleHud::showHint(eng::Sprite* hint, int& timer, eng::Node::TimerFn hide) {
  if (hint) hint->setVisible(true);
  if (timer) layer_.unschedule(timer);
  timer = layer_.scheduleOnce(std::move(hide), kHintInterval);
}

void BattleHud::dump(nlohmann::json& out) const {
  out["shotWarnings"] = shotWarnings_.describe();
  out["shotWarningsComing"] = shotWarnings_.describeComing();
  out["missStamps"] = missStamps_.describe();
  out["scoreDigits"] = scoreNumber_ ? scoreNumber_->shownDigits() : std::string();
  if (bossHealthBar_) bossHealthBar_->dump(out);
  out["enemiesLeftDigits"] = enemiesLeftNumber_ ? enemiesLeftNumber_->shownDigits() : std::string();
  if (healthBar_)
    out["healthBar"] = {{"current", healthBar_->getCurrentProgress()}, {"total", healthBar_->getTotalProgress()}};
}
