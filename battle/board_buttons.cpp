#include "actors/mission_rosters.h"
#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "battle/layer_nodes.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

namespace {

constexpr float kTopBandWidening = 50;  // the top bar's buttons take touches a little to their right

using Button = BattleBoards::Button;

}  // namespace

// Every button whose gate is open and whose box holds the point acts, in this order; a hit ends nothing.
void GameStartScene::topBandButtons(eng::Vec2 at) {
  if (layer_nodes::hits(hud_.pauseButton().get(), at, kTopBandWidening)) pauseButtonPressed();
  const bool pauseBoardOpen = touchRights().board == Board::Pause;
  if (pauseBoardOpen && boards_.hits(Button::PauseRestart, at, kTopBandWidening)) {
    leaveFromPauseBoard(Leave::Restart);
    return;  // one way out per touch
  }
  if (pauseBoardOpen && boards_.hits(Button::PauseBack, at, kTopBandWidening)) leaveFromPauseBoard(Leave::PauseBack);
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
  // The question is answered either way: it and its two buttons go.
  auto answerHelp = [&] {
    state_.helpSeen = 1;
    records::writeInt(director.settings(), records::kHelp, 1);
    boards_.answerHelp();
  };
  auto showPage = [&](size_t page) {
    boards_.showHelpPage(page);
    for (size_t i = 0; i < state_.helpTabs.size(); ++i) state_.helpTabs[i] = i == page ? 0 : 1;
    playEffect(battle_assets::kOpenSound);
  };

  if (boards_.hits(Button::HelpNo, at) && state_.helpSeen == 0) {
    answerHelp();
    playEffect(battle_assets::kOkSound);
    scheduleOnce([this](float dt) { SetGameContact(dt); }, 0.1f);
  }
  if (boards_.hits(Button::HelpYes, at) && state_.helpSeen == 0) {
    answerHelp();
    showPage(0);
    boards_.openHelp();
  }
  for (size_t i = 0; i < battle_assets::kHelpTabs.size(); ++i)
    if (boards_.hitsHelpTab(i, at) && state_.helpTabs[i] == 1) showPage(i);
  if (boards_.hits(Button::HelpExit, at) && state_.helpTabs[3] == 1) {
    state_.helpTabs.fill(0);
    playEffect(battle_assets::kOkSound);
    boards_.closeHelp();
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
  if (board == Board::GameOver && boards_.hits(Button::Retry, at)) {
    enterPhase(Phase::Leaving);
    emptyField();
    showTopBar(false);
    boards_.hideGameOver();
    records::writeMissionSelect(store, s.missionIndex + 1);
    leave(Leave::Retry, battle_assets::kOkSound, false);
    return true;
  }
  if (board == Board::GameOver && boards_.hits(Button::GameOverBack, at)) {
    enterPhase(Phase::Leaving);
    emptyField();
    leave(Leave::GameOverBack, battle_assets::kOkSound, true);
    return true;
  }
  if ((board == Board::Success || board == Board::LastSuccess) && boards_.hits(Button::Next, at)) {
    s.missionScore = 0;
    if (s.missionIndex >= battle_assets::kMissions - 1) {
      // The last mission ends on a board of its own in this scene; the hero stops here, wherever it stands.
      enterPhase(Phase::ClosingLoad);
      CreateLoading();
      emptyField();
      showTopBar(false);
      boards_.hideNext();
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
    boards_.hideSuccessForNext();
    records::writeMissionSelect(store, s.missionIndex + 1);
    leave(Leave::Next, battle_assets::kOpenSound, false);
    return true;
  }
  if ((board == Board::Success || board == Board::Closing) && boards_.hits(Button::SuccessBack, at)) {
    enterPhase(Phase::Leaving);
    emptyField();
    showTopBar(false);
    boards_.hideSuccessForBack();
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
  if (hud_.pauseButton()) hud_.pauseButton()->setVisible(true);
  boards_.showBanner(false);
  showRoster(true);
}

void GameStartScene::closePauseBoard() {
  eng::Director& director = eng::Director::get();
  director.resume();
  director.sound().resumeBackgroundMusic();
  showPauseBoard(false);
  showRoster(false);
  // Four misses took the banner down for good.
  boards_.showBanner(state_.missTally >= -3);
  playEffect(battle_assets::kCloseSound);
  enterPhase(Phase::Fighting);
}

void GameStartScene::showPauseBoard(bool shown) { boards_.showPause(shown); }

// Escape on a desktop is the pause button, pressed where it stands.
void GameStartScene::onBackKey() {
  if (touchRights().press && hud_.pauseButton()) pauseButtonPressed();
}
