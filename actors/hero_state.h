#pragma once

// The hero's states, by the numbers the dump and the state table use; the table in hero_states.h says what
// entering each one does.
enum class HeroState : int {
  None = 0,  // before any state was set
  Run = 1,
  Ready = 2,
  Cover = 3,
  LeaveCover = 4,
  Shoot = 5,
  Hit = 6,
  Victory = 7,
  RunOn = 8,      // runs as 1 does and comes back to it
  PoseStand = 9,  // the mission grid's pose loop: stand, ready, cover, victory
  PoseReady = 10,
  PoseCover = 11,
  PoseVictory = 12,
  FinalHit = 13,  // the last hit of a lost mission
  FinalCover = 14,
};
