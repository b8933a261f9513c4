#include "actors/mission_rosters.h"
#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

namespace {

constexpr float kTopBandWidening = 50;  // the top bar's buttons take touches a little to their right

// A button's hit area is its box, shown or not.
template <class T>
bool hits(const eng::Ref<T>& node, eng::Vec2 at, float widen = 0) {
  if (!node) return false;
  eng::Rect box = node->boundingBox();
  box.width += widen;
  return box.containsPoint(at);
}

template <class T>
void show(const eng::Ref<T>& node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

// Every button whose gate is open and whose box holds the point acts, in this order; a hit ends nothing.
void GameStartScene::topBandButtons(eng::Vec2 at) {
  if (hits(hud_.pauseButton(), at, kTopBandWidening)) pauseButtonPressed();
  const bool pauseBoardOpen = touchRights().board == Board::Pause;
  if (pauseBoardOpen && hits(pauseRestartButton_, at, kTopBandWidening)) {
    leaveFromPauseBoard(Leave::Restart);
    return;  // one way out per touch
  }
  if (pauseBoardOpen && hits(pauseBackButton_, at, kTopBandWidening)) leaveFromPauseBoard(Leave::PauseBack);
}

// The pause button opens the board, and closes it again through the play button that lies over it.
void GameStartScene::pauseButtonPressed() {
  if (!touchRights().pauseButton) return;
  // With the last enemy down the mission is won: no restart may throw it away. The kills tell it at once; the
  // enemies left wait for a refresh that a penalty on the last kill puts off by a frame.
  if (phase_ == Phase::Paused)
    closePauseBoard();
  else if (state_.enemiesKilled < mission_rosters::kRosterSize)
    openPauseBoard();
}

void GameStartScene::battlefieldButtons(eng::Vec2 at) {
  eng::Director& director = eng::Director::get();
  auto answerHelp = [&] {
    state_.helpSeen = 1;
    records::writeInt(director.settings(), records::kHelp, 1);
    // The question is answered either way: it and its two buttons go.
    show(helpAskBoard_, false);
    show(helpYesButton_, false);
    show(helpNoButton_, false);
  };
  auto showPage = [&](size_t page) {
    for (size_t i = 0; i < helpPages_.size(); ++i) show(helpPages_[i], i == page);
    for (size_t i = 0; i < state_.helpTabs.size(); ++i) state_.helpTabs[i] = i == page ? 0 : 1;
    playEffect(battle_assets::kOpenSound);
  };

  if (hits(helpNoButton_, at) && state_.helpSeen == 0) {
    answerHelp();
    playEffect(battle_assets::kOkSound);
    scheduleOnce([this](float dt) { SetGameContact(dt); }, 0.1f);
  }
  if (hits(helpYesButton_, at) && state_.helpSeen == 0) {
    answerHelp();
    showPage(0);
    for (eng::Ref<eng::Armature>& tab : helpTabs_) show(tab, true);
    show(helpExitButton_, true);
    show(helpPlayHint_, true);
  }
  for (size_t i = 0; i < helpTabs_.size(); ++i)
    if (hits(helpTabs_[i], at) && state_.helpTabs[i] == 1) showPage(i);
  if (hits(helpExitButton_, at) && state_.helpTabs[3] == 1) {
    state_.helpTabs.fill(0);
    playEffect(battle_assets::kOkSound);
    for (eng::Ref<eng::Armature>& page : helpPages_) show(page, false);
    for (eng::Ref<eng::Armature>& tab : helpTabs_) show(tab, false);
    show(helpExitButton_, false);
    show(helpPlayHint_, false);
    scheduleOnce([this](float dt) { SetGameContact(dt); }, 0.1f);
  }
  if (endBoardButtons(at)) return;
  rosterButtons(at);
}

// True when a way out was taken: it ends the touch, so no second switch is ever armed.
bool GameStartScene::endBoardButtons(eng::Vec2 at) {
  eng::SettingsStore& store = eng::Director::get().settings();
  BattleState& s = state_;
  const Board board = touchRights().board;
  if (board == Board::GameOver && hits(retryButton_, at)) {
    enterPhase(Phase::Leaving);
    emptyField();
    showTopBar(false);
    for (const eng::Ref<eng::Armature>* node :
         {&statusBanner_, &gameOverShade_, &gameOverBoard_, &retryButton_, &gameOverBackButton_})
      show(*node, false);
    records::writeMissionSelect(store, s.missionIndex + 1);
    leave(Leave::Retry, battle_assets::kOkSound, false);
    return true;
  }
  if (board == Board::GameOver && hits(gameOverBackButton_, at)) {
    enterPhase(Phase::Leaving);
    emptyField();
    leave(Leave::GameOverBack, battle_assets::kOkSound, true);
    return true;
  }
  if ((board == Board::Success || board == Board::LastSuccess) && hits(nextButton_, at)) {
    s.missionScore = 0;
    if (s.missionIndex >= battle_assets::kMissions - 1) {
      // The last mission ends on a board of its own in this scene; the hero stops here, wherever it stands.
      enterPhase(Phase::ClosingLoad);
      CreateLoading();
      emptyField();
      showTopBar(false);
      show(nextButton_, false);
      if (hero_) hero_->removeFromParent(true);
      playEffect(battle_assets::kOpenSound);
      unscheduleUpdate();
      scheduleOnce([this](float dt) { GamePerfectEnding(dt); }, 1.0f);
      return true;
    }
    enterPhase(Phase::Leaving);
    ++s.missionIndex;
    emptyField();
    showTopBar(false);
    for (const eng::Ref<eng::Armature>* node :
         {&bonusBanner_, &startBoard_, &successBoard_, &rateBoard_, &successBackButton_, &nextButton_})
      show(*node, false);
    records::writeMissionSelect(store, s.missionIndex + 1);
    leave(Leave::Next, battle_assets::kOpenSound, false);
    return true;
  }
  if ((board == Board::Success || board == Board::Closing) && hits(successBackButton_, at)) {
    enterPhase(Phase::Leaving);
    emptyField();
    showTopBar(false);
    for (const eng::Ref<eng::Armature>* node : {&startBoard_, &rateBoard_, &successBackButton_}) show(*node, false);
    leave(Leave::SuccessBack, battle_assets::kOkSound, true);
    return true;
  }
  return false;
}

void GameStartScene::openPauseBoard() {
  eng::Director& director = eng::Director::get();
  enterPhase(Phase::Paused);
  director.pause();
  playEffect(battle_assets::kOkSound);
  director.sound().pauseBackgroundMusic();
  showPauseBoard(true);
  show(hud_.pauseButton(), true);
  show(statusBanner_, false);
  showRoster(true);
}

void GameStartScene::closePauseBoard() {
  eng::Director& director = eng::Director::get();
  director.resume();
  director.sound().resumeBackgroundMusic();
  showPauseBoard(false);
  showRoster(false);
  // Four misses took the banner down for good.
  show(statusBanner_, state_.missTally >= -3);
  playEffect(battle_assets::kCloseSound);
  enterPhase(Phase::Fighting);
}

void GameStartScene::showPauseBoard(bool shown) {
  for (const eng::Ref<eng::Armature>* node :
       {&pauseBoard_, &pauseShade_, &pauseBackButton_, &pauseRestartButton_, &pausePlayButton_, &pauseTitle_})
    show(*node, shown);
}

// Escape on a desktop is the pause button, pressed where it stands.
void GameStartScene::onBackKey() {
  if (touchRights().press && hud_.pauseButton()) pauseButtonPressed();
}
