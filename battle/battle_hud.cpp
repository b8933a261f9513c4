#include "actors/mission_rosters.h"
#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "progress/records.h"

namespace {

constexpr int kDigitStep = 29;
constexpr int kScoreDigits = 4;
constexpr int kEnemiesLeftDigits = 2;
constexpr int kPauseButtonTag = 1;
constexpr int kStatusBannerTag = 5245234;
constexpr int kStatusBannerZ = 101;
constexpr int kBannerDrop = 150;  // the status banner stands this far below the top edge
constexpr int kHintZ = 10;
constexpr int kShotWarningZ = 9;  // over the field, under the glows
constexpr int kNoMissTag = 2;
constexpr int kMissTag = 3;
constexpr float kBossBarX = 350;
constexpr float kBossBarDrop = 205;  // under the top bar and the status banner

void usePictures() { eng::Director::get().searchPaths().setSearchPaths({std::string(battle_assets::kPicturePath)}); }

// The hint glows are soft enough to be kept small and stretched over the whole screen.
void fillScreen(eng::Sprite& sprite) {
  const eng::Size win = eng::Director::get().winSize(), size = sprite.contentSize();
  if (size.width > 0 && size.height > 0) sprite.setScale(win.width / size.width, win.height / size.height);
}

}  // namespace

void GameStartScene::CreateTopBar() {
  usePictures();
  if (state_.topBarBuilt) return;
  state_.topBarBuilt = 1;
  const float h = eng::Director::get().winSize().height;

  medalIcon_ = addPicture(battle_assets::kMedalIcon, "medalIcon", {30, h - 80}, 999);
  medalIcon_->setVisible(false);

  scoreNumber_ = eng::make<GameObjNumber>();
  scoreNumber_->setName("scoreNumber");
  scoreNumber_->init(battle_assets::kMedalDigits, battle_assets::kDigitWidth, battle_assets::kDigitHeight,
                     kScoreDigits);
  scoreNumber_->AddNumber(kDigitStep, state_.missionScore, kScoreDigits);
  scoreNumber_->setPosition(110, h - 45);
  scoreNumber_->setVisible(false);
  addChild(scoreNumber_, 999);

  healthBar_ = eng::make<ProgressView>();
  healthBar_->setName("healthBar");
  healthBar_->setBackgroundTexture(battle_assets::kHealthBoard);
  healthBar_->setBackgroundTexture(battle_assets::kHealthBelow);
  healthBar_->setForegroundTexture(battle_assets::kHealthAbove);
  healthBar_->setTotalProgress(state_.heroHealth);
  healthBar_->setCurrentProgress(state_.heroHealth);
  healthBar_->setPosition(320, h - 40);
  healthBar_->setVisible(false);
  addChild(healthBar_, 1);

  bossHealthBar_ = eng::make<BossHealthBar>();
  bossHealthBar_->setName("bossHealthBar");
  bossHealthBar_->build();
  bossHealthBar_->setPosition(kBossBarX, h - kBossBarDrop);
  addChild(bossHealthBar_, 1);

  enemyIcon_ = addPicture(battle_assets::kEnemyIcon, "enemyIcon", {425, h - 75}, 1);
  enemyIcon_->setVisible(false);

  enemiesLeftNumber_ = eng::make<GameObjNumber>();
  enemiesLeftNumber_->setName("enemiesLeftNumber");
  enemiesLeftNumber_->init(battle_assets::kEnemyDigits, battle_assets::kDigitWidth, battle_assets::kDigitHeight,
                           kEnemiesLeftDigits);
  state_.enemiesLeft = mission_rosters::kRosterSize - state_.enemiesKilled;
  enemiesLeftNumber_->AddNumber(kDigitStep, state_.enemiesLeft, kEnemiesLeftDigits);
  enemiesLeftNumber_->setPosition(490, h - 45);
  enemiesLeftNumber_->setVisible(false);
  addChild(enemiesLeftNumber_, 1);

  pauseButton_ = addArmature(battle_assets::kBoards, "pauseButton", {580, h - 62}, 105, kPauseButtonTag);
  pauseButton_->setAnchorPoint({0, 0});
  pauseButton_->play(battle_assets::kPauseButton);
  pauseButton_->setVisible(false);
}

void GameStartScene::CreateGameCaution() {
  usePictures();
  dangerHint_ = addPicture(battle_assets::kDangerHint, "dangerHint", {0, 0}, kHintZ);
  dangerHint_->setVisible(false);
  fillScreen(*dangerHint_);
  missHint_ = addPicture(battle_assets::kMissHint, "missHint", {0, 0}, kHintZ);
  missHint_->setVisible(false);
  fillScreen(*missHint_);
  shotWarnings_.create(*this, kShotWarningZ);
  missStamps_.create(*this, kShotWarningZ);
  warningTimer_ = schedule(
      [this](float) {
        warnOfShots();
        missStamps_.tick();
      },
      0);
}

void GameStartScene::CreateGamePiont() {
  const float v = eng::Director::get().visibleSize().height;
  statusBanner_ =
      addArmature(battle_assets::kBanners, "statusBanner", {0, v - kBannerDrop}, kStatusBannerZ, kStatusBannerTag);
  statusBanner_->setVisible(false);
}

void GameStartScene::UpdateScore() {
  showBlood();
  state_.enemiesLeft = mission_rosters::kRosterSize - state_.enemiesKilled;
  if (state_.scoreRefreshBusy == 1) return;
  state_.scoreRefreshBusy = 1;
  const int shown = records::clampedScore(static_cast<long long>(state_.carriedScore) + state_.missionScore);
  if (scoreNumber_) scoreNumber_->UpdateNumber(kDigitStep, shown, kScoreDigits);
  if (enemiesLeftNumber_) enemiesLeftNumber_->UpdateNumber(kDigitStep, state_.enemiesLeft, kEnemiesLeftDigits);
  state_.scoreRefreshBusy = 0;
}

// Each frame and whenever an enemy comes onto the field or leaves it, so the bar is never a frame behind.
void GameStartScene::followToughestEnemy() {
  if (bossHealthBar_) bossHealthBar_->follow(spawner_.enemies(), state_.missionIndex, heroKind());
}

void GameStartScene::showBlood() {
  if (healthBar_) healthBar_->setCurrentProgress(state_.heroHealth);
}

void GameStartScene::close_danger(float) {
  if (dangerHint_) dangerHint_->setVisible(false);
}

void GameStartScene::close_miss(float) {
  if (missHint_) missHint_->setVisible(false);
}

void GameStartScene::SetGameContact(float) {
  // Once answered, the help board has done its work: it goes whichever way the player left it.
  if (helpAskBoard_) DeleteHelpMenu();
  scheduleOnce([this](float dt) { GameContact(dt); }, 0.1f);
}

// The brief stays up to be read from the level load until the help question or this banner takes its place.
void GameStartScene::GameContact(float) {
  DeleteMissionBrief();
  CreateGamePiont();
  statusBanner_->play(battle_assets::kContact);
  statusBanner_->setVisible(true);
  playEffect(battle_assets::kContactSound);
  scheduleOnce([this](float dt) { MissTimes(dt); }, 1.0f);
  scheduleOnce([this](float dt) { BeginGame(dt); }, 1.0f);
}

void GameStartScene::MissTimes(float) {
  if (!statusBanner_) return;
  const int tally = state_.missTally;
  if (tally < -3) {
    statusBanner_->setVisible(false);
    return;
  }
  statusBanner_->setTag(tally >= 0 ? kNoMissTag : kMissTag);
  statusBanner_->play(tally >= 0 ? battle_assets::kNoMiss
                                 : battle_assets::kMissBanners[static_cast<size_t>(-tally - 1)]);
  statusBanner_->setVisible(true);
}

void GameStartScene::DeleteTopBar() {
  removeNode(medalIcon_);
  removeNode(scoreNumber_);
  removeNode(healthBar_);
  removeNode(enemyIcon_);
  removeNode(enemiesLeftNumber_);
  removeNode(pauseButton_);
  removeNode(bossHealthBar_);
}

void GameStartScene::showTopBar(bool shown) {
  for (eng::Node* n : {static_cast<eng::Node*>(medalIcon_.get()), static_cast<eng::Node*>(scoreNumber_.get()),
                       static_cast<eng::Node*>(healthBar_.get()), static_cast<eng::Node*>(enemyIcon_.get()),
                       static_cast<eng::Node*>(enemiesLeftNumber_.get()), static_cast<eng::Node*>(pauseButton_.get())})
    if (n) n->setVisible(shown);
}

// The hints' timers go first, so that none fires on a hint that has gone.
void GameStartScene::DeleteGameCaution() {
  for (int* timer : {&dangerTimer_, &missTimer_, &warningTimer_}) {
    if (*timer) unschedule(*timer);
    *timer = 0;
  }
  removeNode(dangerHint_);
  removeNode(missHint_);
  shotWarnings_.remove();
}

void GameStartScene::DeleteGamePiont() { removeNode(statusBanner_); }
