#pragma once
#include <array>

// The battle's state fields under their own names: flags are 0 or 1, everything starts at 0 but the health.
struct BattleState {
  int successShown = 0;   // the success or perfect-ending board is up
  int endingShown = 0;    // the perfect-ending board is up
  int touchLocked = 0;    // touch-begin events are ignored
  int battleStarted = 0;  // the pause button works only once the battle proper has begun
  int helpSeen = 0;       // the "Help" record
  int dragEnabled = 0;
  std::array<int, 5> heroUnlocked{};  // heroes 2 … 6 in the roster
  std::array<int, 6> heroChosen{};    // heroes 1 … 6, from "heronumber"
  int moveLocked = 0;                 // touch-move and touch-end events are ignored
  int controlEnabled = 0;             // hero control; the game-over buttons answer only while it is 0
  int endBoardLock = 0;               // the game-over retry button does not answer
  int missionScore = 0;
  std::array<int, 6> bestScores{};
  int finalScore = 0;
  int spawnedCount = 0;
  int enemiesKilled = 0;
  int enemiesLeft = 0;
  int missionIndex = 0;  // 0 … 5
  int phaseIndex = 0;    // always 0
  int missTally = 0;     // 0 minus the misses so far
  int carriedScore = 0;  // the best scores of the missions before this one
  float heroHealth = 100;
  int fightActive = 0;  // enemies may be removed or resumed
  int spawnBusy = 0;
  int missionLive = 0;  // cleared once on success or failure
  int scoreRefreshBusy = 0;
  int spawnCursor = 0;
  int paused = 0;  // the pause board is open
  int heroBlood = 0;
  int topBarBuilt = 0;
  int heroRunIn = 0;              // the new hero runs in from the left until the start-up goes on without it
  std::array<int, 4> helpTabs{};  // pages 1 … 3 and exit answer only while their flag is 1
};
