#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"

namespace {

constexpr int kBannerDrop = 150;
constexpr int kHelpBoardZ = 130;
constexpr int kHelpButtonZ = 131;
constexpr int kHelpExitZ = 140;
constexpr int kPauseButtonsZ = 105;

constexpr std::array<int, 3> kHelpPageTags = {2142380139, 659021235, 22272159};
constexpr std::array<int, 3> kHelpTabTags = {6836734, 9473664, 9976251};
constexpr std::array<float, 3> kHelpTabX = {140, 260, 380};

std::string numbered(const char* prefix, size_t i) { return prefix + std::to_string(i + 1); }

}  // namespace

void GameStartScene::CreateMissionBrief() {
  const float v = eng::Director::get().visibleSize().height;
  statusBanner_ = addArmature(battle_assets::kBanners, "statusBanner", {0, v - kBannerDrop}, 101, 19);
  statusBanner_->setVisible(false);
  bonusBanner_ = addArmature(battle_assets::kBanners, "bonusBanner", {0, 840}, 102, 432423);
  bonusBanner_->setVisible(false);
  startBoard_ = addArmature(battle_assets::kBoards, "startBoard", {0, 0}, 111, 32423434);
  startBoard_->setVisible(false);
}

void GameStartScene::DeleteMissionBrief() {
  removeNode(statusBanner_);
  removeNode(bonusBanner_);
  removeNode(startBoard_);
}

void GameStartScene::CreateHelpMenu() {
  const float h = eng::Director::get().winSize().height;
  auto add = [this](const std::string& movement, std::string name, eng::Vec2 at, int z, int tag) {
    return layer_nodes::addBoardPiece(*this, movement, std::move(name), at, z, tag);
  };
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

void GameStartScene::DeleteHelpMenu() {
  removeNode(helpAskBoard_);
  for (eng::Ref<eng::Armature>& page : helpPages_) removeNode(page);
  removeNode(helpPlayHint_);
  for (eng::Ref<eng::Armature>& tab : helpTabs_) removeNode(tab);
  removeNode(helpExitButton_);
  removeNode(helpYesButton_);
  removeNode(helpNoButton_);
}

void GameStartScene::CreatePauseMenu() {
  const float h = eng::Director::get().winSize().height;
  auto add = [this](const std::string& movement, std::string name, eng::Vec2 at, int z, int tag) {
    return layer_nodes::addBoardPiece(*this, movement, std::move(name), at, z, tag);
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

void GameStartScene::DeletePauseMenu() {
  removeNode(pauseBoard_);
  removeNode(pauseShade_);
  removeNode(pauseBackButton_);
  removeNode(pauseRestartButton_);
  removeNode(pausePlayButton_);
  removeNode(pauseTitle_);
}
