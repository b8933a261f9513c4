#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "actors/enemy_field.h"
#include "actors/game_obj_bullet.h"
#include "actors/game_obj_enemy.h"
#include "actors/game_obj_hero.h"
#include "actors/hero_battle_field.h"
#include "actors/shot_field.h"
#include "battle/battle_boards.h"
#include "battle/battle_combat.h"
#include "battle/battle_hud.h"
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "battle/enemy_spawner.h"
#include "battle/roster_board.h"
#include "engine/core/scene.h"
#include "engine/input/touch.h"

// The battle: one attempt at one mission, learnt from the "missionselect" record when the scene is made. It
// comes up through a chain of one-shot timers (init, GamePhraseLoading, CreateHero, Initialization, bg2change,
// GameStart, HelpAsk, SetGameContact, GameContact, BeginGame) and then runs from its per-frame update and its
// touch handlers. Its lock flags change by phase (battle_phases.h), and the touch handlers ask the phase. Its
// parts keep their own pieces: the spawner, the combat, the heads-up display, the boards and the hero roster;
// the entry points below decide what follows and pass the work on to them.
class GameStartScene : public eng::Layer,
                       public HeroBattleField,
                       public ShotField,
                       public EnemyField,
                       private CombatReactions {
public:
  // A new scene named "battle" holding one new layer; empty when the layer cannot start.
  static eng::Ref<eng::Scene> createScene();
  static eng::Ref<GameStartScene> create();
  ~GameStartScene() override;

  bool init();
  const BattleState& state() const { return state_; }
  battle_phases::Phase phase() const { return phase_; }

  // The start-up chain.
  void GamePhraseLoading(float);
  void CreateHero(float);
  void Initialization(float);
  void bg2change(float);
  void GameStart(float);
  void HelpAsk(float);
  void SetGameContact(float);
  void GameContact(float);
  void BeginGame(float);

  // Level layout.
  void AddPlants();

  // Enemies: the roster, the spawn tick and what enemies tell the battle.
  void CreateEnemy();
  void AddRamdonEnemy(float);
  int GetRandomEnemyPositon(EnemyKind kind);
  void HideEnemy(int rosterIndex, int slot) override;
  void RemoveEnemy(int rosterIndex, int slot) override;
  int missionIndex() const override { return state_.missionIndex; }
  int heroKind() const override { return hero_ ? hero_->heroKind() : 0; }
  uint32_t nextRandom() override;

  // Outcome.
  void GamePass();
  void GameNextLevel(float);
  void GameNextPhrase(float);
  void GamePerfectEnding(float);
  void CreateGameOverMenu();
  void DeleteGameOverMenu();
  void CreateGameSuccessMenu();
  void DeleteGameSuccessMenu();
  void GameOver(float);

  // Leaving: the switch 2.0 s after the choice, with the new title or battle scene.
  void BackHomeScene(float);
  void RebackScene(float);

  // Heads-up display.
  void CreateTopBar();
  void CreateGameCaution();
  void CreateGamePiont();
  void UpdateScore();
  void showBlood();
  void followToughestEnemy();
  void close_danger(float);
  void close_miss(float);
  void MissTimes(float);
  void DeleteTopBar();
  void showTopBar(bool shown);
  void DeleteGameCaution();
  void DeleteGamePiont();

  // Boards.
  void CreateMissionBrief();
  void DeleteMissionBrief();
  void CreateHelpMenu();
  void DeleteHelpMenu();
  void CreatePauseMenu();
  void DeletePauseMenu();
  void CreateStoreMenu();
  void DeleteStoreMenu();
  void ChangeHero();

  // Resources.
  void LoadSoundEffect();
  void resolveSoundPaths();
  void CreateLoading();
  void DeleteLoading();
  void RemoveHeroAndRelease(float);
  void RemoveHeroAndReleaseToChange();

  // Shots: positions are the firing or struck character's, in levelRoot coordinates.
  void PCAddBullet(int heroKind, int aimValue, int posX, int code, float x, float y) override;
  void NPCAddBullet(EnemyKind enemyKind, int rosterIndex, int spawnSlot, int code, float x, float y) override;
  void NPCAddBulletHitEffect(EnemyKind enemyKind, int a, int b, int code, float x, float y) override;
  void removeEnemyShot(GameObjBullet* shot) override;
  void removeHitEffect(GameObjBullet* effect) override;
  void removeHeroShot(GameObjPCBullet* shot) override;
  void ResumeEnemy(int rosterIndex) override;
  int heroRunInFlag() const override { return state_.heroRunIn; }

  // Touches.
  void onTouchesBegan(const eng::TouchList& touches);
  void onTouchesMoved(const eng::TouchList& touches);
  void onTouchesEnded(const eng::TouchList& touches);

  void onBackKey() override;
  // Testing aid, `hook defeated N` in a script: the first N of the roster (never the last) count as already
  // defeated, without score, so the next to come is the mission's last enemy. Those on the field fight on and
  // count once they leave it; given before the roster is made, it waits for it.
  void onScriptHook(std::string_view name, int value) override;
  void update(float dt) override;
  void dumpState(nlohmann::json& out) const override;

  GameObjHero* hero() const { return hero_.get(); }
  eng::Node* levelRoot() const { return levelRoot_.get(); }
  const std::vector<eng::Ref<GameObjEnemy>>& enemies() const { return spawner_.enemies(); }
  const std::vector<eng::Ref<GameObjBullet>>& enemyShots() const { return combat_.enemyShots(); }
  const std::vector<eng::Ref<GameObjBullet>>& hitEffects() const { return combat_.hitEffects(); }
  const std::vector<eng::Ref<GameObjPCBullet>>& heroShots() const { return combat_.heroShots(); }
  const ShotWarnings& shotWarnings() const { return hud_.shotWarnings(); }
  const std::vector<int>& spawnSlots() const { return spawner_.slots(); }
  const std::vector<eng::Ref<eng::Node>>& spawnPoints() const { return spawner_.points(); }

private:
  using Phase = battle_phases::Phase;
  using Board = battle_phases::Board;
  void enterPhase(Phase phase);
  const battle_phases::Touches& touchRights() const { return battle_phases::row(phase_).touches; }

  void playEffect(std::string_view name);

  // Board buttons, tested in the order the touch handler calls them.
  void topBandButtons(eng::Vec2 at);
  void battlefieldButtons(eng::Vec2 at);
  void pauseButtonPressed();
  void openPauseBoard();
  void closePauseBoard();
  void showPauseBoard(bool shown);
  void battlefieldTouch(eng::Vec2 at);
  bool endBoardButtons(eng::Vec2 at);
  void rosterButtons(eng::Vec2 at);
  void chooseHero(size_t kind);
  void refuseHero(size_t kind);
  void showRoster(bool shown);

  // The ways out of a battle: what each board's button changes first, then the common steps.
  enum class Leave { Restart, PauseBack, Retry, GameOverBack, Next, SuccessBack };
  void leaveFromPauseBoard(Leave leave);
  void emptyField();
  void leave(Leave leave, std::string_view sound, bool toTitle);
  void fullRelease(Leave leave);

  // What the battle shows of the combat's hits.
  void heroStruck() override;
  void heroFell(HeroState heroState, bool withSound) override;
  void penalised(eng::Vec2 at) override;
  void failureSequence(HeroState heroState, bool withSound);
  void warnOfShots();
  void countAsDefeated(int count);

  BattleState state_;
  Phase phase_ = Phase::Starting;

  eng::Ref<eng::Node> levelRoot_;
  eng::Ref<GameObjHero> hero_;
  BattleBoards boards_{*this};
  BattleHud hud_{*this, state_};
  EnemySpawner spawner_{state_};
  BattleCombat combat_{state_};
  RosterBoard roster_{*this};
  int spawnTimer_ = 0, warningTimer_ = 0;  // 0 while not running
};
