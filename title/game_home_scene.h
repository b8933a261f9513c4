#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/game_obj_hero.h"
#include "engine/anim/armature.h"
#include "engine/core/scene.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "progress/records.h"
#include "title/mission_bests.h"
#include "widgets/game_obj_number.h"

// The title: an animated introduction, then the start button opens the mission select on the same layer,
// with its rank and list panels. Every picture is an instance of the armature "ui_title".
class GameHomeScene : public eng::Layer {
public:
  static constexpr int kMissions = records::kMissions;

  // A new scene named "title" with one new layer as its only child.
  static eng::Ref<eng::Scene> createScene();
  // Starts the title's pictures and sounds loading beside the caller, for the scene made after to find them.
  static void loadAhead();
  // A new initialised layer, or nullptr when init fails.
  static eng::Ref<GameHomeScene> create();

  bool init();
  void loadTopTitle();
  void LoadSoundEffect();
  void movementCallback(eng::Armature* armature, eng::MovementEvent event, const std::string& movement);

  void onTouchesBegan(const eng::TouchList& touches);
  void onTouchesMoved(const eng::TouchList& touches);
  // Only began, moved and ended are registered: a cancelled touch is not handled.
  void onTouchesEnded(const eng::TouchList& touches);

  // The mission select opens in two steps: the board 0.1 s after start, everything else 0.5 s later (or once
  // every asset has arrived, its loading look up meanwhile).
  void MissionSelect01(float);
  void MissionSelect02(float);
  // Builds the best-score display the first time the rank panel opens; later calls do nothing.
  void LoadBestScore();
  // 1.0 s after a mission is chosen: the battle replaces the title.
  void ReplaceScene(float);

  void dumpState(nlohmann::json& out) const override;

  int introStage() const { return introStage_; }
  int startEnabled() const { return startEnabled_; }
  int rankOpen() const { return rankOpen_; }
  int listOpen() const { return listOpen_; }
  const std::array<int, kMissions>& missionLocked() const { return missionLocked_; }

private:
  eng::Ref<eng::Armature> addTitleArmature(std::string name, eng::Vec2 position, int z, const std::string* movement);
  void playEffect(std::string_view name);
  // Runs `then` once every asset has arrived: at once, or in the frame they have (a browser fetches all but
  // the title's own while the title plays).
  void whenAssetsArrived(std::function<void()> then);
  void startPressed(eng::Vec2 at);
  void rankPressed(eng::Vec2 at);
  void listPressed(eng::Vec2 at);
  void missionPressed(eng::Vec2 at);
  void chooseMission(int mission);
  void addBadges(int mission);
  void addBoardHero(int kind);
  void removeBoardHero(int kind);

  // State fields: all zero until init.
  int introStage_ = 0;
  int startEnabled_ = 0;
  int rankOpen_ = 0;
  int listOpen_ = 0;
  std::array<int, kMissions> missionLocked_{};
  std::array<int, kMissions> bestScores_{};
  int bestScoreLoaded_ = 0;
  int markerCount_ = 0;

  // The nodes the layer changes after creating them; each is also a child of the layer.
  eng::Ref<eng::Armature> rankPanel_, listPanel_, titleBackground_, titleLoading_;
  eng::Ref<eng::Armature> startButton_, rankButton_, listButton_, missionSelectLoading_, missionSelectBoard_;
  // The pushed-in look laid over the rank and list buttons while their panel is open.
  eng::Ref<eng::Armature> rankButtonPressed_, listButtonPressed_;
  std::array<eng::Ref<eng::Armature>, kMissions> missionButtons_;
  struct Badge {
    int mission;
    records::Rank rank;
  };
  std::vector<Badge> badges_;
  std::vector<eng::Ref<GameObjHero>> boardHeroes_;  // in the order they were added
  eng::Ref<eng::Sprite> bestScoreIcon_;
  eng::Ref<GameObjNumber> bestScoreNumber_;
  MissionBests missionBests_;
};
