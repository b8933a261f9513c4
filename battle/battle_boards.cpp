/*
 * Puts up and takes down the battle's boards and banners as armatures on one layer. Each group
 * follows the same path: a create method adds its nodes and keeps references to them, show and
 * hide methods play movements or switch visibility, and a delete method hands the references to
 * removeNode. The brief, the fight and the success boards share statusBanner_, bonusBanner_ and
 * startBoard_, so one group should be deleted before the next that uses the same member is
 * created. Methods that play a movement mostly need their create method to have run, while those
 * that only hide accept empty references.
 */
#include "battle/battle_boards.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/battle_assets.h"
#include "battle/layer_nodes.h"
#include "engine/core/director.h"

using layer_nodes::addArmature;
using layer_nodes::addBoardPiece;
using layer_nodes::removeNode;

namespace {

constexpr int kBannerDrop = 150;  // the status banner stands this far below the top edge
// The one statusBanner_ member carries this tag when the brief creates it and the next one when
// the fight does; showMissTally and showClear later replace it with an outcome tag.
constexpr int kBriefBannerTag = 19;
constexpr int kStatusBannerTag = 5245234;
constexpr int kStatusBannerZ = 101;
// Outcome tags put on the status banner. A clean tally and a clear with misses both use 2, so the
// tag alone does not tell those two apart.
constexpr int kNoMissTag = 2;
constexpr int kMissTag = 3;
constexpr int kClearTag = 2;
constexpr int kPerfectTag = 1;
// Help pages lie at the bottom, tabs and answers one step above them, and the exit over both, so
// the buttons stay visible on a page.
constexpr int kHelpBoardZ = 130;
constexpr int kHelpButtonZ = 131;
constexpr int kHelpExitZ = 140;
constexpr int kPauseButtonsZ = 105;
constexpr int kLoadingTag = 20;
// Higher than every other z order used here, so the overlay covers boards, buttons and scores
// alike.
constexpr int kLoadingZ = 9999999;
constexpr eng::Vec2 kNextAt = {320, 250};
constexpr eng::Vec2 kBackAt = {320, 100};
constexpr float kEndingBoardHeight = 960;
constexpr int kEndScoresZ = 114;  // over the board and its stamp

// These three tables run parallel to helpPages_ and helpTabs_: entry i belongs to page or tab i,
// so they must grow together.
constexpr std::array<int, 3> kHelpPageTags = {2142380139, 659021235, 22272159};
constexpr std::array<int, 3> kHelpTabTags = {6836734, 9473664, 9976251};
constexpr std::array<float, 3> kHelpTabX = {140, 260, 380};

// Turns a zero-based index into a one-based node name: index 0 with "helpPage" gives "helpPage1".
std::string numbered(const char* prefix, size_t i) { return prefix + std::to_string(i + 1); }

// An empty reference is skipped, which lets the hide methods run for a group that was never
// created.
void show(const eng::Ref<eng::Armature>& node, bool shown) {
  if (node) node->setVisible(shown);
}

// The node is hidden as soon as it is added, so nothing appears before a show method has chosen
// its movement.
eng::Ref<eng::Armature> addHidden(eng::Node& layer, const std::string& file, const char* name, eng::Vec2 at, int z,
                                  int tag) {
  eng::Ref<eng::Armature> node = addArmature(layer, file, name, at, z, tag);
  node->setVisible(false);
  return node;
}

}  // namespace

// Visibility plays no part here, so the caller must ask only about buttons that belong to the
// current phase. The pause board's play button and the help's play hint have no entry in Button
// and cannot be tested this way. The final return covers a value outside the enum.
bool BattleBoards::hits(Button button, eng::Vec2 at, float widen) const {
  switch (button) {
    case Button::HelpNo: return layer_nodes::hits(helpNoButton_.get(), at, widen);
    case Button::HelpYes: return layer_nodes::hits(helpYesButton_.get(), at, widen);
    case Button::HelpExit: return layer_nodes::hits(helpExitButton_.get(), at, widen);
    case Button::PauseRestart: return layer_nodes::hits(pauseRestartButton_.get(), at, widen);
    case Button::PauseBack: return layer_nodes::hits(pauseBackButton_.get(), at, widen);
    case Button::Retry: return layer_nodes::hits(retryButton_.get(), at, widen);
    case Button::GameOverBack: return layer_nodes::hits(gameOverBackButton_.get(), at, widen);
    case Button::Next: return layer_nodes::hits(nextButton_.get(), at, widen);
    case Button::SuccessBack: return layer_nodes::hits(successBackButton_.get(), at, widen);
  }
  return false;
}

// The tab number is used as an array index without a check and must be 0, 1 or 2.
bool BattleBoards::hitsHelpTab(size_t tab, eng::Vec2 at) const { return layer_nodes::hits(helpTabs_[tab].get(), at); }

// There is no early return as in createGameOver, so every call adds three new nodes and overwrites
// the references held before.
void BattleBoards::createBrief() {
  // The height is measured up from the bottom, so the banner keeps its distance from the top on
  // any screen: a visible height of 960 puts it at y = 810.
  const float v = eng::Director::get().visibleSize().height;
  statusBanner_ =
      addHidden(layer_, battle_assets::kBanners, "statusBanner", {0, v - kBannerDrop}, 101, kBriefBannerTag);
  bonusBanner_ = addHidden(layer_, battle_assets::kBanners, "bonusBanner", {0, 840}, 102, 432423);
  startBoard_ = addHidden(layer_, battle_assets::kBoards, "startBoard", {0, 0}, 111, 32423434);
}

void BattleBoards::deleteBrief() {
  removeNode(statusBanner_);
  removeNode(bonusBanner_);
  removeNode(startBoard_);
}

// Needs createBrief first, and a mission index that is valid in both the banner table and the
// start board table.
void BattleBoards::showBrief(size_t missionIndex) {
  statusBanner_->play(battle_assets::kMissionBanners[missionIndex]);
  statusBanner_->setVisible(true);
  bonusBanner_->play(battle_assets::kNoMissBonusBanner);
  bonusBanner_->setVisible(true);
  startBoard_->setPosition(0, 0);
  startBoard_->play(battle_assets::kStartBoards[missionIndex]);
  startBoard_->setVisible(true);
}

// Fills the same member as createBrief, at the same place but with the fight's tag, so deleteBrief
// belongs before it.
void BattleBoards::createBanner() {
  const float v = eng::Director::get().visibleSize().height;
  statusBanner_ = addHidden(layer_, battle_assets::kBanners, "statusBanner", {0, v - kBannerDrop}, kStatusBannerZ,
                            kStatusBannerTag);
}

void BattleBoards::deleteBanner() { removeNode(statusBanner_); }

void BattleBoards::showBanner(bool shown) { show(statusBanner_, shown); }

// Unlike showMissTally and showClear, this does not test for a banner and may only be called after
// createBanner.
void BattleBoards::showContact() {
  statusBanner_->play(battle_assets::kContact);
  statusBanner_->setVisible(true);
}

// Four misses take the banner down for good.
void BattleBoards::showMissTally(int missTally) {
  // The tally may change while no banner is up; then there is nothing to update.
  if (!statusBanner_) return;
  // The tally counts downwards: 0 means no miss, -1 one miss, -3 three. From -4 on there is no
  // banner to index, so this test also guards the table below.
  if (missTally < -3) {
    statusBanner_->setVisible(false);
    return;
  }
  statusBanner_->setTag(missTally >= 0 ? kNoMissTag : kMissTag);
  // A tally of -1 gives index 0 and -3 gives index 2.
  statusBanner_->play(missTally >= 0 ? battle_assets::kNoMiss
                                     : battle_assets::kMissBanners[static_cast<size_t>(-missTally - 1)]);
  statusBanner_->setVisible(true);
}

// The banner is made visible here whatever the tally did, so one hidden after the fourth miss
// comes back for the clear.
bool BattleBoards::showClear(bool missed) {
  if (!statusBanner_) return false;
  statusBanner_->setTag(missed ? kClearTag : kPerfectTag);
  statusBanner_->play(missed ? battle_assets::kClear : battle_assets::kClearPerfect);
  statusBanner_->setVisible(true);
  return true;
}

// Each piece gets its movement when it is added, so the other help methods only switch visibility
// and never call play.
void BattleBoards::createHelp() {
  const float h = eng::Director::get().winSize().height;
  auto add = [this](const std::string& movement, std::string name, eng::Vec2 at, int z, int tag) {
    return addBoardPiece(layer_, movement, std::move(name), at, z, tag);
  };
  // helpBuilt looks at this reference alone to decide whether the whole help exists.
  helpAskBoard_ = add(battle_assets::kHelpAsk, "helpAskBoard", {0, 50}, kHelpBoardZ, 1047656358);
  for (size_t i = 0; i < helpPages_.size(); ++i)
    helpPages_[i] = add(battle_assets::kHelpPages[i], numbered("helpPage", i), {0, 50}, kHelpBoardZ, kHelpPageTags[i]);
  helpPlayHint_ = add(battle_assets::kHelpPlayHint, "helpPlayHint", {580, h - 97}, kHelpButtonZ, 6848563);
  for (size_t i = 0; i < helpTabs_.size(); ++i)
    helpTabs_[i] =
        add(battle_assets::kHelpTabs[i], numbered("helpTab", i), {kHelpTabX[i], 100}, kHelpButtonZ, kHelpTabTags[i]);
  helpExitButton_ = add(battle_assets::kHelpExit, "helpExitButton", {500, 100}, kHelpExitZ, 6);
  helpYesButton_ = add(battle_assets::kHelpYes, "helpYesButton", {175, 400}, kHelpButtonZ, 936245);
  helpNoButton_ = add(battle_assets::kHelpNo, "helpNoButton", {465, 400}, kHelpButtonZ, 96473221);
}

void BattleBoards::deleteHelp() {
  removeNode(helpAskBoard_);
  for (eng::Ref<eng::Armature>& page : helpPages_) removeNode(page);
  removeNode(helpPlayHint_);
  for (eng::Ref<eng::Armature>& tab : helpTabs_) removeNode(tab);
  removeNode(helpExitButton_);
  removeNode(helpYesButton_);
  removeNode(helpNoButton_);
}

// The only help method besides createHelp that uses its nodes without a test, so the help must
// have been built.
void BattleBoards::askHelp() {
  helpAskBoard_->setVisible(true);
  helpYesButton_->setVisible(true);
  helpNoButton_->setVisible(true);
}

void BattleBoards::answerHelp() {
  show(helpAskBoard_, false);
  show(helpYesButton_, false);
  show(helpNoButton_, false);
}

// Brings up the frame around the pages but no page; showHelpPage has to pick one.
void BattleBoards::openHelp() {
  for (eng::Ref<eng::Armature>& tab : helpTabs_) show(tab, true);
  show(helpExitButton_, true);
  show(helpPlayHint_, true);
}

// Shows one page and hides the rest in the same pass: page 1 hides 0 and 2. A number past the last
// page hides them all.
void BattleBoards::showHelpPage(size_t page) {
  for (size_t i = 0; i < helpPages_.size(); ++i) show(helpPages_[i], i == page);
}

void BattleBoards::closeHelp() {
  for (eng::Ref<eng::Armature>& page : helpPages_) show(page, false);
  for (eng::Ref<eng::Armature>& tab : helpTabs_) show(tab, false);
  show(helpExitButton_, false);
  show(helpPlayHint_, false);
}

// The board and its buttons hang from the top edge, so their y comes from the window height: at
// 960 the board stands at 840. From back to front the order is shade, title, board, buttons.
void BattleBoards::createPause() {
  const float h = eng::Director::get().winSize().height;
  auto add = [this](const std::string& movement, std::string name, eng::Vec2 at, int z, int tag) {
    return addBoardPiece(layer_, movement, std::move(name), at, z, tag);
  };
  pauseBoard_ = add(battle_assets::kPauseBoard, "pauseBoard", {0, h - 120}, 103, 2);
  pauseBoard_->setScaleY(1.2f);
  pauseShade_ = add(battle_assets::kPauseShade, "pauseShade", {0, 0}, 100, 2);
  pauseBackButton_ = add(battle_assets::kPauseBack, "pauseBackButton", {286, h - 48}, kPauseButtonsZ, 3);
  pauseRestartButton_ = add(battle_assets::kPauseRestart, "pauseRestartButton", {443, h - 48}, kPauseButtonsZ, 5);
  pausePlayButton_ = add(battle_assets::kPausePlay, "pausePlayButton", {580, h - 62}, kPauseButtonsZ, 543534534);
  pausePlayButton_->setAnchorPoint({0, 0});
  pauseTitle_ = add(battle_assets::kPauseTitle, "pauseTitle", {0, 0}, 101, 3424234);
}

void BattleBoards::deletePause() {
  removeNode(pauseBoard_);
  removeNode(pauseShade_);
  removeNode(pauseBackButton_);
  removeNode(pauseRestartButton_);
  removeNode(pausePlayButton_);
  removeNode(pauseTitle_);
}

void BattleBoards::showPause(bool shown) {
  // The list holds pointers to the members, so going through it copies no references.
  for (const eng::Ref<eng::Armature>* node :
       {&pauseBoard_, &pauseShade_, &pauseBackButton_, &pauseRestartButton_, &pausePlayButton_, &pauseTitle_})
    show(*node, shown);
}

void BattleBoards::createGameOver() {
  // The shade stands for the whole group: while it is held, a repeated call adds nothing.
  if (gameOverShade_) return;
  gameOverShade_ = addHidden(layer_, battle_assets::kBoards, "gameOverShade", {0, 0}, 110, 2323);
  gameOverBoard_ = addArmature(layer_, battle_assets::kBoards, "gameOverBoard", {0, 0}, 112, 9);
  gameOverBoard_->setAnchorPoint({0, 0});
  gameOverBoard_->setVisible(false);
  // Tags 9, 10 and 11 are used again by the success board and its buttons, so a tag names one node
  // only while a single group is up.
  retryButton_ = addHidden(layer_, battle_assets::kBoards, "retryButton", {320, 250}, 113, 10);
  gameOverBackButton_ = addHidden(layer_, battle_assets::kBoards, "gameOverBackButton", kBackAt, 113, 11);
}

void BattleBoards::deleteGameOver() {
  removeNode(gameOverBoard_);
  removeNode(gameOverShade_);
  removeNode(retryButton_);
  removeNode(gameOverBackButton_);
}

// First stage of a defeat: the shade appears alone, and showGameOver later replaces it with the
// board and its buttons.
void BattleBoards::showGameOverShade() {
  gameOverShade_->play(battle_assets::kGameOverShade);
  gameOverShade_->setVisible(true);
}

void BattleBoards::showGameOver() {
  show(gameOverShade_, false);
  show(statusBanner_, false);
  gameOverBoard_->play(battle_assets::kGameOverBoard);
  gameOverBoard_->setVisible(true);
  retryButton_->play(battle_assets::kRetryButton);
  retryButton_->setVisible(true);
  gameOverBackButton_->play(battle_assets::kEndBackButton);
  gameOverBackButton_->setVisible(true);
}

// Takes the status banner down too, although createGameOver does not make it.
void BattleBoards::hideGameOver() {
  for (const eng::Ref<eng::Armature>* node :
       {&statusBanner_, &gameOverShade_, &gameOverBoard_, &retryButton_, &gameOverBackButton_})
    show(*node, false);
}

void BattleBoards::createSuccess() {
  // Only successBoard_ is tested, yet bonusBanner_ and startBoard_ are overwritten below, so the
  // brief that shares them has to be deleted beforehand.
  if (successBoard_) return;
  bonusBanner_ = addHidden(layer_, battle_assets::kBanners, "bonusBanner", {0, 820}, 113, 432423);
  startBoard_ = addHidden(layer_, battle_assets::kBoards, "startBoard", {0, 0}, 111, 32423434);
  successBoard_ = addHidden(layer_, battle_assets::kBoards, "successBoard", {0, 0}, 112, 9);
  rateBoard_ = addHidden(layer_, battle_assets::kBoards, "rateBoard", {0, 0}, 113, -1188929194);
  nextButton_ = addHidden(layer_, battle_assets::kBoards, "nextButton", kNextAt, 113, 10);
  successBackButton_ = addHidden(layer_, battle_assets::kBoards, "successBackButton", kBackAt, 113, 11);
  endScores_.create(layer_, kEndScoresZ);
}

void BattleBoards::deleteSuccess() {
  removeNode(bonusBanner_);
  removeNode(startBoard_);
  removeNode(successBoard_);
  removeNode(rateBoard_);
  removeNode(nextButton_);
  removeNode(successBackButton_);
}

// Ends in one of three layouts: the ending board, a success board with a rating, or the no-miss
// board. Needs createSuccess first.
void BattleBoards::showSuccess(bool lastMission, int misses, size_t missionIndex) {
  if (lastMission) {
    startBoard_->setPosition(0, 0);
    startBoard_->play(battle_assets::kEndingBoard1);
    startBoard_->setVisible(true);
    nextButton_->play(battle_assets::kNextButton);
    // With no back button on this board, the next button takes its lower place.
    nextButton_->setPosition(kBackAt);
    nextButton_->setVisible(true);
    return;
  }
  nextButton_->play(battle_assets::kNextButton);
  nextButton_->setVisible(true);
  successBackButton_->play(battle_assets::kEndBackButton);
  successBackButton_->setVisible(true);
  if (misses > 0) {
    successBoard_->setPosition(0, 0);
    successBoard_->play(battle_assets::kSuccessBoard);
    successBoard_->setVisible(true);
    rateBoard_->setPosition(0, 0);
    // One miss picks rating 0, two pick 1, and four or more all pick 3. The branch guarantees at
    // least one miss, so the index cannot fall below 0.
    rateBoard_->play(battle_assets::kRateBoards[static_cast<size_t>(std::min(misses, 4) - 1)]);
    rateBoard_->setVisible(true);
  } else {
    bonusBanner_->play(battle_assets::kNoMissBonusBanner);
    bonusBanner_->setVisible(true);
    startBoard_->setPosition(0, 0);
    // A win without a miss reuses the start board node for a board of its own per mission, so the
    // index must be valid in this table.
    startBoard_->play(battle_assets::kNoMissEnds[missionIndex]);
    startBoard_->setVisible(true);
  }
}

void BattleBoards::showClosing() {
  const float v = eng::Director::get().visibleSize().height;
  startBoard_->play(battle_assets::kEndingBoard2);
  // Centres a board 960 high: a visible height of 1136 moves it up by 88, and 960 leaves it at 0.
  startBoard_->setPosition(0, (v - kEndingBoardHeight) * 0.5f);
  startBoard_->setVisible(true);
  successBackButton_->setPosition(kBackAt);
  successBackButton_->play(battle_assets::kEndBackButton);
  successBackButton_->setVisible(true);
}

void BattleBoards::hideSuccessForNext() {
  for (const eng::Ref<eng::Armature>* node :
       {&bonusBanner_, &startBoard_, &successBoard_, &rateBoard_, &successBackButton_, &nextButton_})
    show(*node, false);
}

// Leaves the bonus banner, the success board and the next button as they are; hideNext takes the
// last of these down separately.
void BattleBoards::hideSuccessForBack() {
  for (const eng::Ref<eng::Armature>* node : {&startBoard_, &rateBoard_, &successBackButton_}) show(*node, false);
}

void BattleBoards::hideNext() { show(nextButton_, false); }

// Unlike the other boards, the overlay plays and shows as soon as it is created.
void BattleBoards::createLoading() {
  loadingOverlay_ = addArmature(layer_, battle_assets::kBoards, "loadingOverlay", {0, 0}, kLoadingZ, kLoadingTag);
  loadingOverlay_->play(battle_assets::kLoading);
  loadingOverlay_->setVisible(true);
}

void BattleBoards::deleteLoading() { removeNode(loadingOverlay_); }

nlohmann::json BattleBoards::describeEndScores() const { return endScores_.describe(); }
