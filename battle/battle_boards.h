#pragma once
#include <array>
#include <cstddef>

#include <nlohmann/json_fwd.hpp>

#include "battle/end_scores.h"
#include "engine/anim/armature.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

// The battle's boards and banners with their buttons: the mission's brief, the status banner, the help, the
// pause board, the game-over board, the success and ending boards and the loading overlay. Each is built when
// its moment comes and stands on the battle layer; a button answers a point in its box, shown or not. Which
// buttons may answer is the phase's to say.
class BattleBoards {
public:
  explicit BattleBoards(eng::Node& layer) : layer_(layer) {}

  enum class Button { HelpNo, HelpYes, HelpExit, PauseRestart, PauseBack, Retry, GameOverBack, Next, SuccessBack };
  bool hits(Button button, eng::Vec2 at, float widen = 0) const;
  bool hitsHelpTab(size_t tab, eng::Vec2 at) const;

  // The mission's brief: its banner, the no-miss bonus and the start board.
  void createBrief();
  void deleteBrief();
  void showBrief(size_t missionIndex);

  // The status banner over the fight: the contact call, the misses so far, the clear.
  void createBanner();
  void deleteBanner();
  void showBanner(bool shown);
  void showContact();
  void showMissTally(int missTally);
  bool showClear(bool missed);  // false with no banner up

  void createHelp();
  void deleteHelp();
  bool helpBuilt() const { return helpAskBoard_ != nullptr; }
  void askHelp();
  void answerHelp();  // the question and its two buttons go
  void openHelp();    // the tabs, the exit and the play hint
  void showHelpPage(size_t page);
  void closeHelp();

  void createPause();
  void deletePause();
  void showPause(bool shown);

  void createGameOver();
  void deleteGameOver();
  void showGameOverShade();
  void showGameOver();
  void hideGameOver();

  void createSuccess();
  void deleteSuccess();
  // The won mission's board: for the last mission its first ending board with the next button alone.
  void showSuccess(bool lastMission, int misses, size_t missionIndex);
  void showEndScores(int score, int best, bool newBest) { endScores_.show(score, best, newBest); }
  void hideEndScores() { endScores_.hide(); }
  void showClosing();
  void hideSuccessForNext();
  void hideSuccessForBack();
  void hideNext();

  void createLoading();
  void deleteLoading();

  nlohmann::json describeEndScores() const;

private:
  eng::Node& layer_;
  eng::Ref<eng::Armature> loadingOverlay_;
  eng::Ref<eng::Armature> statusBanner_, bonusBanner_, startBoard_;
  eng::Ref<eng::Armature> pauseBoard_, pauseShade_, pauseBackButton_, pauseRestartButton_, pausePlayButton_,
      pauseTitle_;
  eng::Ref<eng::Armature> helpAskBoard_, helpPlayHint_, helpExitButton_, helpYesButton_, helpNoButton_;
  std::array<eng::Ref<eng::Armature>, 3> helpPages_, helpTabs_;
  eng::Ref<eng::Armature> gameOverShade_, gameOverBoard_, retryButton_, gameOverBackButton_;
  eng::Ref<eng::Armature> successBoard_, rateBoard_, nextButton_, successBackButton_;
  EndScores endScores_;
};
