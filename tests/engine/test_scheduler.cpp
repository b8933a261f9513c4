#include <vector>

#include "engine/core/director.h"
#include "engine_fixture.h"

using eng::Node;
using eng::Ref;

namespace {

class Counter : public Node {
public:
  int updates = 0;
  void update(float) override { ++updates; }
};

}  // namespace

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, OneShotFiresOnceAfterItsDelayInFrames) {
  auto scene = runScene();
  std::vector<long> fired;
  scene->scheduleOnce([&](float) { fired.push_back(director().frame()); }, 1.0f);
  long start = director().frame();
  frames(200);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], start + 60);
}

TEST_F(SchedulerTest, RepeatingTimerFiresEveryIntervalUntilCancelled) {
  auto scene = runScene();
  int count = 0;
  int id = scene->schedule(
      [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.3f);
        ++count;
      },
      0.3f);
  frames(18 * 5);
  EXPECT_EQ(count, 5);
  scene->unschedule(id);
  frames(100);
  EXPECT_EQ(count, 5);
}

TEST_F(SchedulerTest, ZeroDelayFiresNextFrame) {
  auto scene = runScene();
  int count = 0;
  scene->scheduleOnce([&](float) { ++count; }, 0);
  EXPECT_EQ(count, 0);
  frames(1);
  EXPECT_EQ(count, 1);
}

TEST_F(SchedulerTest, TimerCanScheduleAnotherAndCancelItself) {
  auto scene = runScene();
  std::vector<long> fired;
  int self = 0;
  self = scene->schedule(
      [&](float) {
        fired.push_back(director().frame());
        scene->unschedule(self);
        scene->scheduleOnce([&](float) { fired.push_back(director().frame()); }, 0.1f);
      },
      0.1f);
  frames(60);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[1] - fired[0], 6);
}

TEST_F(SchedulerTest, SceneReplacementCancelsPendingTimers) {
  auto first = runScene("first");
  bool fired = false;
  auto child = Node::create();
  first->addChild(child);
  child->scheduleOnce([&](float) { fired = true; }, 3.0f);
  first->scheduleOnce([&](float) { director().replaceScene(eng::Scene::create("second")); }, 2.0f);
  first = nullptr;
  child = nullptr;
  frames(300);
  EXPECT_FALSE(fired);
  EXPECT_EQ(director().runningScene()->name(), "second");
  EXPECT_EQ(director().scheduler().pendingTimers(), 0u);
}

TEST_F(SchedulerTest, ReplacementTakesEffectAtTheEndOfTheFrame) {
  auto first = runScene("first");
  std::string seenAfterCall;
  first->scheduleOnce(
      [&](float) {
        director().replaceScene(eng::Scene::create("second"));
        seenAfterCall = director().runningScene()->name();
      },
      0.5f);
  frames(30);
  EXPECT_EQ(seenAfterCall, "first");
  EXPECT_EQ(director().runningScene()->name(), "second");
}

TEST_F(SchedulerTest, PauseStopsUpdatesAndTimersAndResumeContinues) {
  auto scene = runScene();
  auto counter = eng::make<Counter>();
  auto board = eng::make<Counter>();  // moves while the game stands
  scene->addChild(counter);
  scene->addChild(board);
  counter->scheduleUpdate();
  board->scheduleUpdate(true);
  int fired = 0;
  counter->scheduleOnce([&](float) { ++fired; }, 1.0f);
  frames(30);
  director().pause();
  frames(100);
  EXPECT_EQ(counter->updates, 30);
  EXPECT_EQ(board->updates, 130);
  EXPECT_EQ(fired, 0);
  director().resume();
  frames(29);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, BackgroundFreezesAPendingTimerWithItsTimeLeft) {
  auto scene = runScene();
  long firedAt = -1;
  scene->scheduleOnce([&](float) { firedAt = director().frame(); }, 2.0f);
  frames(40);
  director().stopAnimation();
  frames(500);  // the loop is stopped: nothing advances
  EXPECT_EQ(director().frame(), 40);
  director().startAnimation();
  frames(100);
  EXPECT_EQ(firedAt, 120);
}

TEST_F(SchedulerTest, UpdatesRunOnlyForNodesInTheRunningScene) {
  auto scene = runScene();
  auto inside = eng::make<Counter>();
  auto outside = eng::make<Counter>();
  scene->addChild(inside);
  inside->scheduleUpdate();
  outside->scheduleUpdate();
  frames(5);
  EXPECT_EQ(inside->updates, 5);
  EXPECT_EQ(outside->updates, 0);
  inside->removeFromParent();  // with cleanup: its update is cancelled
  scene->addChild(inside);
  frames(5);
  EXPECT_EQ(inside->updates, 5);
  outside->unscheduleUpdate();
}
