#pragma once
#include <vector>

#include "actors/game_obj_enemy.h"
#include "engine/core/node.h"

struct BattleState;

// The mission's fifty enemies and the layout's spawn points: who comes onto the field next and where. It keeps
// the roster's counts in the battle's state (the dump reads them there); what the others show of an enemy
// coming or going is the battle's to do.
class EnemySpawner {
public:
  explicit EnemySpawner(BattleState& state) : state_(state) {}

  // The layout's spawn points, in the order of their tags, each with the state it starts in.
  void collectPoints(const eng::Node& levelRoot);
  // All fifty, made before the fight; during it the tick only puts them on the field.
  void createRoster();
  // One spawn tick: the next enemy not yet fought onto a free point that fits its kind.
  enum class Tick { Busy, NoneAlive, Placed, NotPlaced };
  Tick tick(eng::Node& levelRoot);
  // A free point that fits the kind, by up to a hundred uniform draws; -1 when none was found.
  int pickPoint(EnemyKind kind);
  // Off the field, its point free for its kind again; nullptr when no such enemy is on the roster.
  GameObjEnemy* takeOff(int rosterIndex, int slot);
  // The first `count` of the roster (never the last) count as defeated, those on the field once they leave it.
  void countAsDefeated(int count);
  int defeatedAhead() const { return defeatedAhead_; }
  bool anyAlive() const;
  GameObjEnemy* enemyAt(int rosterIndex) const;
  // Nothing left: the battle is being left.
  void clear();

  const std::vector<eng::Ref<GameObjEnemy>>& enemies() const { return enemies_; }
  const std::vector<int>& slots() const { return slots_; }
  const std::vector<eng::Ref<eng::Node>>& points() const { return points_; }

private:
  int occupiedPoints() const;
  void restoreSlot(int slot, EnemyKind kind);

  BattleState& state_;
  std::vector<eng::Ref<eng::Node>> points_;
  std::vector<int> slots_;  // per point: the kind standing on it, 0 a free general point, -k one kept for kind k
  std::vector<eng::Ref<GameObjEnemy>> enemies_;
  int defeatedAhead_ = 0;  // the testing aid's count, for a roster not yet made
};
