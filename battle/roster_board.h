#pragma once
#include <array>
#include <cstddef>

#include "battle/locked_hero_nudge.h"
#include "engine/anim/armature.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

struct BattleState;

// The pause board's hero roster: a disc for each of the six heroes, a lock over those no win has freed yet,
// the marker on the one fighting, and a locked disc's shake with the line that names its mission.
class RosterBoard {
public:
  explicit RosterBoard(eng::Node& layer) : layer_(layer) {}

  void create();
  void remove();
  // Kind k + 1 is free once mission k is won; the first kind always is. Shown, it notes which are free.
  void show(bool shown, BattleState& state);
  // Every disc under the point, in kind order: fn(kind index, free).
  template <class Fn>
  void forEachPressed(eng::Vec2 at, const BattleState& state, Fn&& fn) const;
  void refuse(size_t kind);
  void markChosen(size_t kind);

private:
  static constexpr size_t kKinds = 6;
  bool isFree(size_t kind, const BattleState& state) const;

  eng::Node& layer_;
  std::array<eng::Ref<eng::Armature>, kKinds> buttons_, lockedPictures_, chosenMarkers_,
      unlockHints_;  // kind 1 has no lock
  eng::Ref<LockedHeroNudge> nudge_ = eng::make<LockedHeroNudge>();
};

template <class Fn>
void RosterBoard::forEachPressed(eng::Vec2 at, const BattleState& state, Fn&& fn) const {
  for (size_t k = 0; k < kKinds; ++k) {
    const bool free = isFree(k, state);
    const eng::Ref<eng::Armature>& piece = free ? buttons_[k] : lockedPictures_[k];
    if (piece && piece->boundingBox().containsPoint(at)) fn(k, free);
  }
}
