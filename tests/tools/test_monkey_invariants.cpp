// The monkey's invariants: quiet on a sound battle, and each names the fault it is there to catch.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "actors/enemy_kinds.h"
#include "engine/input/touch.h"
#include "tests/game/battle_fixture.h"
#include "tools/monkey/invariants.h"

namespace {

constexpr int kBeginGame = 222;  // frames from creation to the fight, help already seen
constexpr int kTicks = 72;       // the spawn tick

GameObjEnemy* placed(const GameStartScene& b, int nth) {
  for (const auto& e : b.enemies())
    if (e->onField() == 1 && nth-- == 0) return e.get();
  return nullptr;
}

class MonkeyInvariantTest : public BattleTest {
protected:
  // With long movements several enemies stand on the field at once; with the short ones they come and go.
  GameStartScene& fighting(bool longMoves = true) {
    if (longMoves)
      for (const enemy_kinds::EnemyKindInfo& info : enemy_kinds::kKinds) {
        const std::set<std::string> moves = kindMovements(info);
        writeBoxArmature(std::string(info.armature), {moves.begin(), moves.end()}, 1000);
      }
    director().settings().setInt("Help", 1);
    GameStartScene& b = start(1);
    frames(kBeginGame);
    for (int i = 0; longMoves && i < kTicks * 10 && !placed(b, 1); ++i) frames(1);
    return b;
  }
  std::string broken() {
    std::string found = invariants::checkEngine(director());
    return found.empty() ? invariants::checkScene(director()) : found;
  }
};

TEST_F(MonkeyInvariantTest, ASoundBattleBreaksNothingFrameAfterFrame) {
  fighting(false);
  for (int i = 0; i < 600; ++i) {
    frames(1);
    ASSERT_EQ(broken(), "") << "frame " << i;
  }
}

TEST_F(MonkeyInvariantTest, EachFaultIsNamed) {
  struct Case {
    const char* fault;
    std::function<void(GameStartScene&, eng::Ref<eng::Node>& keep)> make;
    const char* named;
  };
  const Case cases[] = {
      {"an enemy flagged on the field that nothing placed",
       [](GameStartScene& b, eng::Ref<eng::Node>&) { b.enemies().back()->setOnField(1); },
       "on the field but not placed"},
      {"an enemy on a slot that does not exist",
       [](GameStartScene& b, eng::Ref<eng::Node>&) { placed(b, 0)->setSpawnSlot(99); }, "spawn slot 99"},
      {"two enemies on one slot, the other slot left claimed",
       [](GameStartScene& b, eng::Ref<eng::Node>&) { placed(b, 1)->setSpawnSlot(placed(b, 0)->spawnSlot()); }, "slot"},
      {"an enemy of no known kind",
       [](GameStartScene& b, eng::Ref<eng::Node>&) { b.enemies().front()->setKind(static_cast<EnemyKind>(99)); },
       "kind 99"},
      {"a hero of no known kind", [](GameStartScene& b, eng::Ref<eng::Node>&) { b.hero()->setHeroKind(0); },
       "hero kind 0"},
      {"a shot listed but gone from the field",
       [](GameStartScene& b, eng::Ref<eng::Node>&) {
         b.PCAddBullet(1, 0, 0, 1, 320, 200);
         b.heroShots().back()->removeFromParent(true);
       },
       "not on the field"},
      {"the field taken out of the running tree without leaving it",
       [](GameStartScene& b, eng::Ref<eng::Node>&) { b.levelRoot()->onExit(); }, "does not run while its parent does"},
      {"a touch listener left on a node outside the scene",
       [](GameStartScene&, eng::Ref<eng::Node>& orphan) {
         orphan = eng::Node::create();
         eng::Director::get().touches().addListener(eng::make<eng::TouchListener>(), orphan.get());
       },
       "listener"},
      {"the clock stopped with no pause board up",
       [](GameStartScene&, eng::Ref<eng::Node>&) { eng::Director::get().pause(); }, "clock is stopped"},
      {"the pause board up on a running clock",
       [](GameStartScene& b, eng::Ref<eng::Node>&) {
         b.onBackKey();
         eng::Director::get().resume();
       },
       "pause board is up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    restart();
    GameStartScene& b = fighting();
    ASSERT_NE(placed(b, 1), nullptr);
    ASSERT_EQ(broken(), "");
    eng::Ref<eng::Node> keep;
    c.make(b, keep);
    EXPECT_NE(broken().find(c.named), std::string::npos) << broken();
  }
}

TEST_F(MonkeyInvariantTest, AReplacedSceneStillHeldIsFoundOneFrameLater) {
  invariants::SceneWatch watch;
  for (bool heldElsewhere : {false, true}) {
    SCOPED_TRACE(heldElsewhere ? "held elsewhere" : "let go");
    restart();
    watch.reset();
    eng::Ref<eng::Scene> first = runScene("first");
    eng::Ref<eng::Node> layer = eng::make<eng::Layer>();
    first->addChild(layer);
    frames(1);
    ASSERT_EQ(watch.afterFrame(director()), "");
    layer = heldElsewhere ? layer : nullptr;
    first = nullptr;
    director().replaceScene(eng::Scene::create("second"));
    frames(1);
    const std::string found = watch.afterFrame(director());
    EXPECT_EQ(found.find("first") != std::string::npos, heldElsewhere) << found;
  }
}

}  // namespace
