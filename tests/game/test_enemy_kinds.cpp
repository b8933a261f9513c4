#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

TEST(EnemyKinds, EveryStepOfAKindLeadsToARowOfItsTableOrToATerminalAction) {
  for (EnemyKind kind : kEnemyKinds) {
    SCOPED_TRACE("kind " + std::to_string(kindNumber(kind)));
    const ek::EnemyKindInfo& info = *ek::info(kind);
    auto leads = [&info](int action) {
      return er::find(info.rows, action) || action == er::kRemoveAction || action == er::kHideAction;
    };
    for (const er::Row& row : info.rows) {
      SCOPED_TRACE("row " + std::to_string(row.action));
      if (row.step == er::Step::Pattern || row.step == er::Step::Choose) {
        ASSERT_GT(info.patterns.count, 0);
        for (int i = 0; i < info.patterns.count; ++i) EXPECT_TRUE(leads(info.patterns.firstRows[i]));
      } else if (row.step == er::Step::Play || row.step == er::Step::Repeat || row.step == er::Step::WalkIn) {
        EXPECT_TRUE(leads(row.next)) << row.next;
        if (row.nextInFirstMission != er::kSameNext) {
          EXPECT_TRUE(leads(row.nextInFirstMission));
        }
        if (row.repeatFrom != er::kSameRow) {
          EXPECT_EQ(row.step, er::Step::Repeat);
          EXPECT_TRUE(leads(row.repeatFrom));
        }
      }
      if (row.step != er::Step::Remove && row.step != er::Step::Hide) {
        EXPECT_TRUE(row.movement.left && row.movement.right);
      }
    }
    EXPECT_TRUE(leads(info.appear.next));
    EXPECT_TRUE(leads(info.appear.nextOnSecondChoice));
    EXPECT_TRUE(leads(info.death.next));
    EXPECT_EQ(info.walker, info.appear.side == ek::Side::FullWidth);
    EXPECT_EQ(info.walker, er::find(info.rows, -1) != nullptr) << "walkers walk in, soldiers do not";
  }
}

}  // namespace
