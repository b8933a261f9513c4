#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "actors/enemy_kinds.h"
#include "enemy_names.h"

namespace {

namespace ek = enemy_kinds;
namespace er = enemy_rows;

// A misspelt name or a step that leads nowhere would leave an enemy frozen on the field.
TEST(EnemyKinds, EveryKindNamesItsOwnArmatureAndOnlyMovementsUnderItsPrefix) {
  for (EnemyKind kind : kEnemyKinds) {
    SCOPED_TRACE("kind " + std::to_string(kindNumber(kind)));
    const ek::EnemyKindInfo& info = *ek::info(kind);
    char armature[16];
    std::snprintf(armature, sizeof armature, "npc%02d", kindNumber(kind));
    EXPECT_EQ(info.armature, armature);
    for (const std::string& m : kindMovements(info)) EXPECT_TRUE(m.starts_with(info.prefix)) << m;
  }
  EXPECT_EQ(ek::info(EnemyKind::None), nullptr);
  EXPECT_EQ(ek::info(static_cast<EnemyKind>(18)), nullptr);
}

// A row that plays with no movement would never complete, and the enemy would freeze.
TEST(EnemyKinds, EveryRowThatPlaysHasAMovementForEitherSide) {
  for (const ek::EnemyKindInfo& info : ek::kKinds)
    for (const er::Row& row : info.rows)
      if (row.step != er::Step::Remove && row.step != er::Step::Hide) {
        EXPECT_TRUE(row.movement.left && row.movement.right) << info.armature << " row " << row.action;
      }
}

// The tables are checked as they compile; these small tables show that the checks catch what they say.
TEST(EnemyKinds, TheStepCheckRefusesAStepThatLeadsToNoRow) {
  using er::Step;
  const std::string m = "npc01_cover";
  const er::Sided move = er::both(m);
  const er::Pose pose = {er::Off, er::Off, er::Off, er::kKeep};
  auto row = [&](int action, Step step, int next, er::Sided movement) {
    return er::Row{action, step, pose, er::kKeep, -1, movement, {}, {}, next};
  };
  struct Case {
    const char* what;
    std::vector<er::Row> rows;
    er::Patterns patterns;
    int appearsAt;  // the appearance's row for either choice
    bool sound;
  };
  const er::Row cover = row(0, Step::Play, er::kHideAction, move);
  er::Row repeatsOnAPlay = row(1, Step::Play, 0, move);
  repeatsOnAPlay.repeatFrom = 0;
  er::Row firstMissionNowhere = row(1, Step::Repeat, 0, move);
  firstMissionNowhere.nextInFirstMission = 9;
  const std::vector<Case> cases = {
      {"two rows that lead to each other and out", {cover, row(1, Step::Play, 0, move)}, {}, 1, true},
      {"a row whose next is no row", {cover, row(1, Step::Play, 9, move)}, {}, 1, false},
      {"a first-mission next that is no row", {cover, firstMissionNowhere}, {}, 1, false},
      {"a Play row that repeats", {cover, repeatsOnAPlay}, {}, 1, false},
      {"a pattern step without patterns", {cover, row(1, Step::Choose, er::kNoAction, move)}, {}, 1, false},
      {"a pattern whose first row is missing",
       {cover, row(1, Step::Choose, er::kNoAction, move)},
       {2, {0, 9}},
       1,
       false},
      {"patterns that start at rows", {cover, row(1, Step::Choose, er::kNoAction, move)}, {2, {0, 1}}, 1, true},
      {"an appearance that leads to no row", {cover}, {}, 1, false},
      {"a removing row needs no movement", {cover, row(1, Step::Remove, er::kNoAction, {})}, {}, 1, true},
  };
  for (const Case& c : cases) {
    ek::EnemyKindInfo kind = ek::kKinds[0];
    kind.rows = c.rows;
    kind.patterns = c.patterns;
    kind.appear.next = kind.appear.nextOnSecondChoice = c.appearsAt;
    EXPECT_EQ(ek::stepsLeadToRows(kind), c.sound) << c.what;
  }
}

}  // namespace
