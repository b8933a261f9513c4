#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/game_obj_bullet.h"
#include "actors/shot_field.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/scene.h"
#include "game_assets_fixture.h"
#include "tests/engine/allocation_counter.h"

using eng::Ref;

namespace {

constexpr int kFlightFrames = 5;  // a flight completes kFlightFrames frames after it is played
constexpr int kImpactFrames = 10;
constexpr int kEffectFrames = 4;

const std::vector<std::string> kHeroFlights = {"pc_bullet01", "pc_bullet02", "pc_bullet03",
                                               "pc_bullet04", "pc_bullet05", "pc_bullet06"};
const std::vector<std::string> kEnemyFlights = {"npc_gunbullet", "npc_cannonbullet", "boss_gunbullet",
                                                "boss_cannonbullet"};
const std::vector<std::string> kImpacts = {"npc_gunsplash", "npc_cannonsplash", "boss_gunsplash", "boss_cannonsplash"};

int destroyed = 0;  // shots of the kinds below destroyed so far

template <class Shot>
struct Counted : Shot {
  ~Counted() override { ++destroyed; }
};

// The battle layer as a shot sees it: three lists holding one reference each, and the enemies resumed.
class FakeBattle : public eng::Layer, public ShotField {
public:
  void removeEnemyShot(GameObjBullet* shot) override { take(enemyShots, shot); }
  void removeHitEffect(GameObjBullet* effect) override { take(hitEffects, effect); }
  void removeHeroShot(GameObjPCBullet* shot) override { take(heroShots, shot); }
  void ResumeEnemy(int rosterIndex) override { resumed.push_back(rosterIndex); }

  std::vector<Ref<GameObjBullet>> enemyShots, hitEffects;
  std::vector<Ref<GameObjPCBullet>> heroShots;
  std::vector<int> resumed;

private:
  template <class T, class U>
  static void take(std::vector<Ref<T>>& list, U* shot) {
    auto it = std::find(list.begin(), list.end(), shot);
    ASSERT_NE(it, list.end()) << "a shot left a list it is not in";
    list.erase(it);
  }
};

class ShotTest : public GameAssetsTest {
protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    writeSound("hit01.wav");
    writeSound("hitwarning.wav");
    director().searchPaths().setSearchPaths({"sound"});
    writeBulletArmatures(false);
    scene_ = runScene("battle");
    battle_ = eng::make<FakeBattle>();
    scene_->addChild(battle_);
    levelRoot_ = eng::Node::create();
    battle_->addChild(levelRoot_);
  }

  void writeBulletArmatures(bool flightsLoop) {
    std::string hero, enemy;
    for (const std::string& m : kHeroFlights) {
      if (!hero.empty()) hero += ',';
      hero += movement(m, kFlightFrames, flightsLoop);
    }
    for (const std::string& m : kEnemyFlights) enemy += movement(m, kFlightFrames, flightsLoop) + ',';
    for (const std::string& m : kImpacts) enemy += movement(m, kImpactFrames) + ',';
    enemy += movement("npc_washit", kEffectFrames);
    writeAndRegister("bullet01", hero);
    writeAndRegister("bullet02", enemy);
  }

  void writeAndRegister(const std::string& name, const std::string& movements) {
    writeArmature(name, movements);
    director().armatures().remove(name);
    director().armatures().addFile(root() / "animate" / name / (name + ".ExportJson"));
  }

  // Shots made as the battle makes them: kind fields, position, into the level root and a list, first state.
  template <class Shot = GameObjBullet>
  Ref<Shot> addEnemyShot(int kind, int code, float x, float y) {
    Ref<Shot> shot = eng::make<Shot>();
    shot->setOwnerEnemyKind(static_cast<EnemyKind>(kind));
    shot->setShotCode(code);
    shot->setRosterIndex(7);
    shot->setPassValue(3);
    shot->setPosition(x, y);
    levelRoot_->addChild(shot, 75);
    (code >= 1000 ? battle_->hitEffects : battle_->enemyShots).push_back(shot);
    shot->setState(GameObjBullet::kFirstState);
    return shot;
  }
  template <class Shot = GameObjPCBullet>
  Ref<Shot> addHeroShot(int kind, int code, float x, float y) {
    Ref<Shot> shot = eng::make<Shot>();
    shot->setOwnerHeroKind(kind);
    shot->setShotCode(code);
    shot->setHeroValue(0);
    shot->setPassValue(200);
    shot->setPosition(x, y);
    levelRoot_->addChild(shot, 70);
    battle_->heroShots.push_back(shot);
    shot->setState(GameObjPCBullet::kFirstState);
    return shot;
  }

  static std::string movementOf(const GameObjBullet& shot) {
    const eng::Armature* a = shot.effectArmature() ? shot.effectArmature() : shot.flightArmature();
    return a ? a->currentMovement() : "";
  }
  bool onField(const GameObjBullet& shot) const { return shot.parent() == levelRoot_.get(); }
  std::string soundPath(const std::string& name) { return director().searchPaths().fullPath(name); }

  Ref<eng::Scene> scene_;
  Ref<FakeBattle> battle_;
  Ref<eng::Node> levelRoot_;
};

struct PictureCase {
  int heroKind, enemyKind, code;
  const char* armature;
};

TEST_F(ShotTest, AShotShowsItsOwnersPictureOrTheOneNamedAfterItsCode) {
  const std::vector<PictureCase> cases = {
      {1, 0, 101, "bullet01"}, {1, 0, 102, "bullet01"}, {1, 0, 103, "bullet103"}, {2, 0, 103, "bullet103"},
      {6, 0, 102, "bullet01"}, {3, 0, 103, "bullet01"}, {5, 0, 101, "bullet01"},  {3, 0, 104, "bullet104"},
      {4, 0, 104, "bullet01"}, {0, 1, 1, "bullet02"},   {0, 4, 1, "bullet02"},    {0, 10, 1, "bullet02"},
      {0, 10, 3, "bullet03"},  {0, 2, 2, "bullet02"},   {0, 2, 3, "bullet03"},    {0, 12, 3, "bullet02"},
      {0, 13, 3, "bullet02"},  {0, 6, 21, "bullet21"},  {0, 8, 6, "bullet02"},    {0, 8, 7, "bullet07"},
      {0, 9, 5, "bullet02"},   {0, 9, 6, "bullet06"},   {0, 15, 9, "bullet02"},   {0, 16, 8, "bullet02"},
      {0, 16, 9, "bullet09"},  {0, 17, 19, "bullet02"}, {0, 17, 20, "bullet20"},  {0, 11, 1, "bullet01"},
  };
  for (const PictureCase& c : cases)
    if (!director().armatures().find(c.armature)) writeAndRegister(c.armature, "");

  for (const PictureCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.heroKind) + "/" + std::to_string(c.enemyKind) + " code " + std::to_string(c.code));
    Ref<GameObjBullet> shot = eng::make<GameObjBullet>();
    shot->setOwnerHeroKind(c.heroKind);
    shot->setOwnerEnemyKind(static_cast<EnemyKind>(c.enemyKind));
    shot->setShotCode(c.code);
    levelRoot_->addChild(shot);
    ASSERT_NE(shot->flightArmature(), nullptr);
    EXPECT_EQ(shot->flightArmature()->armatureName(), c.armature);
    EXPECT_EQ(shot->childByTag(GameObjBullet::kFlightTag), shot->flightArmature());
    EXPECT_FALSE(shot->flightArmature()->isVisible());
    EXPECT_EQ(shot->effectArmature(), nullptr);
    EXPECT_EQ(shot->enemyOwned(), c.enemyKind > 0 ? 1 : 0);
    EXPECT_EQ(shot->alive(), 1);
    EXPECT_EQ(shot->shotState(), 0);
    EXPECT_EQ(shot->phase(), 0);
    shot->removeFromParent();
  }
}

TEST_F(ShotTest, AnImpactEffectCarriesOnlyTheEffectArmature) {
  Ref<GameObjBullet> effect = eng::make<GameObjBullet>();
  effect->setOwnerEnemyKind(EnemyKind::Carrier);
  effect->setShotCode(1001);
  levelRoot_->addChild(effect);
  ASSERT_NE(effect->effectArmature(), nullptr);
  EXPECT_EQ(effect->effectArmature()->armatureName(), "bullet02");
  EXPECT_EQ(effect->childByTag(GameObjBullet::kEffectTag), effect->effectArmature());
  EXPECT_FALSE(effect->effectArmature()->isVisible());
  EXPECT_EQ(effect->flightArmature(), nullptr);
  EXPECT_EQ(effect->children().size(), 1u);
}

struct FlightCase {
  int kind, code;
  const char* movement;  // empty: the pair has no flight
};

TEST_F(ShotTest, EnemyShotsPlayTheFlightOfTheirKindAndCode) {
  const std::vector<FlightCase> cases = {
      {1, 1, "npc_gunbullet"},
      {2, 2, "npc_gunbullet"},
      {3, 3, "npc_gunbullet"},
      {4, 1, "npc_cannonbullet"},
      {5, 3, "npc_cannonbullet"},
      {6, 3, "boss_gunbullet"},
      {7, 1, "boss_cannonbullet"},
      {8, 3, "boss_gunbullet"},
      {8, 4, "boss_cannonbullet"},
      {9, 3, "boss_gunbullet"},
      {9, 5, "boss_cannonbullet"},
      {10, 1, "boss_cannonbullet"},
      {12, 1, "boss_gunbullet"},
      {13, 2, "boss_cannonbullet"},
      {14, 6, "boss_gunbullet"},
      {14, 7, "boss_cannonbullet"},
      {15, 1, "boss_gunbullet"},
      {15, 9, "boss_cannonbullet"},
      {16, 8, "boss_cannonbullet"},
      {17, 9, "boss_gunbullet"},
      {17, 10, "boss_cannonbullet"},
      {17, 19, "boss_cannonbullet"},
      {1, 2, ""},
      {11, 1, ""},
      {12, 2, ""},
      {6, 21, ""},
      {9, 6, ""},
  };
  for (const FlightCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " code " + std::to_string(c.code));
    Ref<GameObjBullet> shot = addEnemyShot(c.kind, c.code, 300, 900);
    EXPECT_EQ(shot->shotState(), 1);
    EXPECT_EQ(movementOf(*shot), c.movement);
    EXPECT_EQ(shot->phase(), *c.movement ? 2 : 0);
    EXPECT_EQ(shot->halted(), 0);
    EXPECT_EQ(shot->hitReady(), 0);
    EXPECT_TRUE(shot->flightArmature()->isVisible());
    shot->removeFromParent();
  }
}

TEST_F(ShotTest, HeroShotsPlayTheFlightOfTheirKindAndBarrel) {
  const std::vector<FlightCase> cases = {
      {1, 101, "pc_bullet03"},
      {1, 102, "pc_bullet01"},
      {2, 101, "pc_bullet01"},
      {2, 102, "pc_bullet02"},
      {3, 101, "pc_bullet01"},
      {3, 102, "pc_bullet03"},
      {3, 103, "pc_bullet01"},
      {4, 101, "pc_bullet02"},
      {4, 102, "pc_bullet04"},
      {4, 103, "pc_bullet04"},
      {4, 104, "pc_bullet02"},
      {5, 101, "pc_bullet05"},
      {5, 102, "pc_bullet06"},
      {5, 103, "pc_bullet05"},
      {6, 101, "pc_bullet06"},
      {6, 102, "pc_bullet06"},
      {1, 103, ""},
      {7, 101, ""},
  };
  for (const FlightCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " code " + std::to_string(c.code));
    Ref<GameObjPCBullet> shot = addHeroShot(c.kind, c.code, 300, 100);
    EXPECT_EQ(shot->shotState(), 2);
    EXPECT_EQ(movementOf(*shot), c.movement);
    EXPECT_EQ(shot->phase(), *c.movement ? 2 : 0);
    EXPECT_EQ(shot->enemyOwned(), 0);
    EXPECT_TRUE(shot->flightArmature()->isVisible());
    shot->removeFromParent();
  }
}

struct StepCase {
  int kind, code, dx, dy;
};

TEST_F(ShotTest, EnemyShotsMoveTheStepOfTheirKindAndCodeEachFrame) {
  const std::vector<StepCase> cases = {
      {1, 1, 0, -8},
      {2, 2, 0, -8},
      {4, 1, 0, -8},
      {3, 1, -2, -8},
      {3, 2, 0, -8},
      {3, 3, 2, -8},
      {5, 1, -3, -8},
      {5, 3, 3, -8},
      {6, 2, 0, -20},
      {10, 1, 0, -20},
      {12, 1, 0, -20},
      {13, 3, 0, -20},
      {7, 1, -4, -20},
      {7, 3, 4, -20},
      {8, 4, -6, -20},
      {8, 5, 0, -20},
      {8, 6, 6, -20},
      {9, 1, -6, -20},
      {9, 3, 6, -20},
      {9, 5, 0, -20},
      {14, 2, -6, -20},
      {14, 4, 0, -20},
      {14, 5, 6, -20},
      {14, 9, 0, -20},
      {15, 6, 6, -20},
      {15, 7, -6, -20},
      {15, 8, 0, -20},
      {15, 9, 6, -20},
      {16, 1, -4, -20},
      {16, 5, 0, -20},
      {16, 6, -4, -20},
      {16, 8, 4, -20},
      {17, 1, -6, -20},
      {17, 6, -6, -20},
      {17, 11, -6, -20},
      {17, 2, 6, -20},
      {17, 5, 6, -20},
      {17, 15, 6, -20},
      {17, 4, 0, -20},
      {17, 12, 0, -20},
      {17, 19, 0, -20},
      // not listed: they stand
      {1, 2, 0, 0},
      {2, 3, 0, 0},
      {11, 1, 0, 0},
      {12, 2, 0, 0},
      {6, 21, 0, 0},
      {17, 20, 0, 0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " code " + std::to_string(c.code));
    Ref<GameObjBullet> shot = addEnemyShot(c.kind, c.code, 300.75f, 900.5f);
    frames(1);
    EXPECT_EQ(shot->position(), (c.dx || c.dy ? eng::Vec2{300.0f + c.dx, 900.0f + c.dy} : eng::Vec2{300.75f, 900.5f}));
    shot->removeFromParent();
  }
}

struct ImpactCase {
  int kind, code;
  int below;  // bursts in the first frame that starts below this height; 0: never
  short state;
  const char* movement;
};

TEST_F(ShotTest, EnemyShotsBurstBelowTheirKindsHeight) {
  const std::vector<ImpactCase> cases = {
      {1, 1, 221, 101, "npc_gunsplash"},
      {2, 2, 221, 101, "npc_gunsplash"},
      {3, 3, 221, 101, "npc_gunsplash"},
      {4, 1, 141, 102, "npc_cannonsplash"},
      {5, 3, 141, 102, "npc_cannonsplash"},
      {10, 1, 141, 102, "npc_cannonsplash"},
      {6, 1, 221, 103, "boss_gunsplash"},
      {12, 1, 221, 103, "boss_gunsplash"},
      {7, 2, 141, 104, "boss_cannonsplash"},
      {8, 3, 221, 103, "boss_gunsplash"},
      {9, 1, 221, 103, "boss_gunsplash"},
      {8, 6, 141, 104, "boss_cannonsplash"},
      {9, 4, 141, 104, "boss_cannonsplash"},
      {13, 1, 141, 104, "boss_cannonsplash"},
      {16, 8, 141, 104, "boss_cannonsplash"},
      {14, 6, 221, 103, "boss_gunsplash"},
      {15, 7, 141, 104, "boss_cannonsplash"},
      {17, 9, 221, 103, "boss_gunsplash"},
      {17, 10, 141, 104, "boss_cannonsplash"},
      {17, 19, 141, 104, "boss_cannonsplash"},
      {11, 1, 0, 1, ""},
      {1, 4, 0, 1, ""},
      {17, 20, 0, 1, ""},
      {10, 4, 0, 1, ""},
  };
  for (const ImpactCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " code " + std::to_string(c.code));
    if (c.below) {
      Ref<GameObjBullet> high = addEnemyShot(c.kind, c.code, 300, static_cast<float>(c.below));
      frames(1);
      EXPECT_EQ(high->shotState(), 1) << "a frame that starts at the height itself flies on";
      high->removeFromParent();
    }
    Ref<GameObjBullet> shot = addEnemyShot(c.kind, c.code, 300, static_cast<float>(c.below ? c.below - 1 : -500));
    frames(1);
    EXPECT_EQ(shot->shotState(), c.state);
    if (!c.below) continue;
    const eng::Vec2 burstAt = shot->position();
    EXPECT_EQ(movementOf(*shot), c.movement);
    EXPECT_EQ(shot->halted(), 1);
    EXPECT_EQ(shot->hitReady(), 1);
    EXPECT_EQ(shot->phase(), 1);
    frames(kImpactFrames - 1);
    EXPECT_EQ(shot->position(), burstAt) << "a burst stands still";
    shot->removeFromParent();
  }
}

TEST_F(ShotTest, AGunnerShotFromHeight500FallsTwoLeftAndEightDownAFrameUntilItBurstsBelow221) {
  Ref<GameObjBullet> shot = addEnemyShot(3, 1, 300, 500);
  frames(35);
  EXPECT_EQ(shot->position(), (eng::Vec2{230, 220}));
  EXPECT_EQ(shot->shotState(), 1);
  EXPECT_EQ(shot->hitReady(), 0);
  frames(1);  // starts at 220: the last step, then the burst
  EXPECT_EQ(shot->position(), (eng::Vec2{228, 212}));
  EXPECT_EQ(shot->shotState(), 101);
  EXPECT_EQ(shot->hitReady(), 1);
  EXPECT_EQ(movementOf(*shot), "npc_gunsplash");
  frames(kImpactFrames - 1);
  EXPECT_EQ(shot->position(), (eng::Vec2{228, 212}));
  EXPECT_TRUE(onField(*shot));
  frames(1);  // the burst completes
  EXPECT_FALSE(onField(*shot));
  EXPECT_EQ(shot->alive(), 0);
  EXPECT_EQ(shot->hitReady(), 0);
  EXPECT_TRUE(battle_->enemyShots.empty());
}

TEST_F(ShotTest, AFlightThatCompletesStartsAgainWhileTheShotFliesOnExceptForKind6) {
  Ref<GameObjBullet> gun = addEnemyShot(1, 1, 100, 1000);
  Ref<GameObjBullet> boss = addEnemyShot(6, 1, 300, 1000);
  frames(kFlightFrames + 1);
  EXPECT_EQ(gun->shotState(), 1);
  EXPECT_TRUE(gun->flightArmature()->isPlaying());
  EXPECT_EQ(movementOf(*gun), "npc_gunbullet");
  EXPECT_FALSE(boss->flightArmature()->isPlaying());
  EXPECT_EQ(boss->phase(), 2);
  frames(10);
  EXPECT_FLOAT_EQ(gun->positionY(), 1000 - 8 * (kFlightFrames + 11));
  EXPECT_FLOAT_EQ(boss->positionY(), 1000 - 20 * (kFlightFrames + 11));
}

TEST_F(ShotTest, AHeroShotOfKind4Barrel103RisesFortyAFrameAndGoesAtTheFlightsNextCompletionAboveTheField) {
  for (bool loops : {false, true}) {
    SCOPED_TRACE(loops ? "looping flight" : "flight played once");
    writeBulletArmatures(loops);
    Ref<GameObjPCBullet> shot = addHeroShot(4, 103, 300.5f, 300);
    EXPECT_EQ(movementOf(*shot), "pc_bullet04");
    EXPECT_EQ(shot->flightArmature()->armatureName(), "bullet01");
    frames(10);  // the completions after 5 and 10 frames replay the flight
    EXPECT_EQ(shot->position(), (eng::Vec2{300, 700}));
    EXPECT_EQ(shot->shotState(), 2);
    EXPECT_EQ(shot->phase(), 2);
    frames(1);  // starts at 700, above 699
    EXPECT_FLOAT_EQ(shot->positionY(), 740);
    EXPECT_EQ(shot->shotState(), 100);
    EXPECT_EQ(shot->phase(), 1);
    EXPECT_EQ(movementOf(*shot), "pc_bullet04");
    frames(3);
    EXPECT_TRUE(onField(*shot));
    frames(1);  // the next completion
    EXPECT_FALSE(onField(*shot));
    EXPECT_FALSE(shot->isVisible());
    EXPECT_EQ(shot->alive(), 0);
    EXPECT_EQ(shot->flightArmature(), nullptr);
    EXPECT_TRUE(battle_->heroShots.empty());
  }
}

struct EffectCase {
  int code;
  const char* movement;
  int frames;  // the movement's length
};

TEST_F(ShotTest, AnImpactEffectPlaysItsVariantAndHit01AndNeverHurts) {
  for (const EffectCase& c :
       {EffectCase{1001, "npc_washit", kEffectFrames}, EffectCase{2001, "npc_cannonsplash", kImpactFrames}}) {
    for (short state : {1, 101}) {
      SCOPED_TRACE(std::to_string(c.code) + " in state " + std::to_string(state));
      takePlayed();
      Ref<GameObjBullet> effect = addEnemyShot(9, c.code, 120, 200);
      effect->setState(state);
      EXPECT_EQ(effect->shotState(), state);
      EXPECT_TRUE(effect->effectArmature()->isVisible());
      EXPECT_EQ(movementOf(*effect), c.movement);
      EXPECT_EQ(takePlayed(), (std::vector<std::string>{"hit01.wav", "hit01.wav"}));
      EXPECT_EQ(effect->halted(), 1);
      EXPECT_EQ(effect->phase(), 1);
      for (int i = 0; i <= c.frames; ++i) {
        EXPECT_EQ(effect->hitReady(), 0);
        EXPECT_EQ(effect->position(), (eng::Vec2{120, 200}));
        frames(1);
      }
      EXPECT_FALSE(onField(*effect));
      EXPECT_EQ(battle_->resumed, std::vector<int>{7});
      EXPECT_TRUE(battle_->hitEffects.empty());
      battle_->resumed.clear();
    }
  }
}

TEST_F(ShotTest, EndingAnyShotUnloadsItsSoundsAndCutsAWarningStillPlaying) {
  struct EndCase {
    const char* what;
    std::function<Ref<GameObjBullet>()> add;
    int framesToEnd;
  };
  const std::vector<EndCase> cases = {
      {"enemy burst", [&] { return addEnemyShot(1, 1, 300, 0); }, kImpactFrames + 1},
      {"hero shot above the field", [&] { return Ref<GameObjBullet>(addHeroShot(1, 101, 300, 800)); }, kFlightFrames},
      {"impact effect", [&] { return addEnemyShot(1, 1001, 300, 0); }, kEffectFrames},
  };
  const std::string warning = soundPath("hitwarning.wav"), hit = soundPath("hit01.wav");
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<GameObjBullet> shot = c.add();
    director().sound().playEffect(warning, true);
    director().sound().preloadEffect(hit);
    frames(c.framesToEnd - 1);
    ASSERT_TRUE(onField(*shot));
    EXPECT_TRUE(director().sound().isEffectPlaying(warning));
    frames(1);
    EXPECT_FALSE(onField(*shot));
    EXPECT_FALSE(director().sound().isEffectPlaying(warning));
    EXPECT_FALSE(director().sound().isEffectLoaded(warning));
    EXPECT_FALSE(director().sound().isEffectLoaded(hit));
  }
}

// The end comes from the shot's own armature event and removes that armature and the shot's last references;
// under the address sanitizer any use after that is caught.
TEST_F(ShotTest, AShotEndingFromItsOwnMovementEventLeavesItsListAndIsDestroyed) {
  destroyed = 0;
  addEnemyShot<Counted<GameObjBullet>>(3, 2, 300, 100);
  addEnemyShot<Counted<GameObjBullet>>(13, 1001, 300, 100);
  addHeroShot<Counted<GameObjPCBullet>>(2, 102, 300, 900);
  addHeroShot<Counted<GameObjPCBullet>>(2, 101, 300, 900);
  EXPECT_EQ(levelRoot_->children().size(), 4u);
  frames(kImpactFrames + 2);
  EXPECT_EQ(destroyed, 4);
  EXPECT_TRUE(levelRoot_->children().empty());
  EXPECT_TRUE(battle_->enemyShots.empty());
  EXPECT_TRUE(battle_->hitEffects.empty());
  EXPECT_TRUE(battle_->heroShots.empty());
  EXPECT_EQ(battle_->resumed, std::vector<int>{7});
}

TEST_F(ShotTest, OutsideABattleAShotPlaysAndRemovesItselfAlone) {
  Ref<eng::Node> board = eng::Node::create();
  scene_->addChild(board);
  Ref<GameObjBullet> shot = eng::make<GameObjBullet>();
  shot->setOwnerEnemyKind(EnemyKind::BurstRifleman);
  shot->setShotCode(1);
  shot->setPosition(300, 150);
  board->addChild(shot);
  shot->setState(1);
  frames(3);
  EXPECT_EQ(shot->shotState(), 102);
  frames(kImpactFrames);
  EXPECT_EQ(shot->parent(), nullptr);
  EXPECT_EQ(shot->alive(), 0);
}

TEST_F(ShotTest, AHeroShotsEffectEndingOnlyStopsItCounting) {
  Ref<GameObjPCBullet> shot = addHeroShot(1, 1001, 300, 300);
  frames(kEffectFrames + 1);
  EXPECT_EQ(shot->alive(), 0);
  EXPECT_EQ(shot->hitReady(), 0);
  EXPECT_TRUE(onField(*shot));
  EXPECT_EQ(battle_->heroShots.size(), 1u);
  EXPECT_TRUE(battle_->resumed.empty());
}

TEST_F(ShotTest, FlyingShotsAllocateNothing) {
  Ref<GameObjBullet> enemy = addEnemyShot(17, 12, 300, 1000);
  Ref<GameObjPCBullet> hero = addHeroShot(5, 102, 300, -1000);
  frames(kFlightFrames + 2);  // each flight has completed and started again once
  long before = allocationCount();
  frames(3 * (kFlightFrames + 1));
  EXPECT_EQ(allocationCount(), before);
  EXPECT_EQ(enemy->shotState(), 1);
  EXPECT_EQ(hero->shotState(), 2);
}

TEST_F(ShotTest, DescribeGivesWhatTheStateDumpShows) {
  Ref<GameObjBullet> shot = addEnemyShot(3, 1, 300, 150);
  frames(1);
  EXPECT_EQ(shot->describe(), (nlohmann::json{{"state", 101},
                                              {"code", 1},
                                              {"position", {{"x", 298}, {"y", 142}}},
                                              {"kind", 3},
                                              {"hitReady", 1},
                                              {"phase", 1},
                                              {"movement", "npc_gunsplash"}}));
}

}  // namespace
