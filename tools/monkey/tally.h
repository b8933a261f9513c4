#pragma once
#include <array>
#include <string>

#include "progress/records.h"

namespace eng {
class Director;
}

// What a run reached, seen after every frame: scenes, battles and their ends by mission, bosses, the end
// boards and the closing board. Only the monkey's figures: nothing here decides what the monkey does.
class Tally {
public:
  using PerMission = std::array<long, records::kMissions>;

  // `byBot`: the frame was played by the bot, not by the monkey's own input.
  void afterFrame(eng::Director& director, bool byBot);
  // A few lines of figures, each ending in a newline.
  std::string report() const;

  long titles = 0;
  PerMission battles{}, wins{}, botWins{}, losses{}, bossesReached{}, bossesBeaten{};
  long successBoards = 0, gameOverBoards = 0, closingBoards = 0;
  long mostKilled = 0, battleFrames = 0, pausedFrames = 0, fightFrames = 0;

private:
  // What has been counted of the scene running now; a new scene starts afresh.
  struct Seen {
    const void* scene = nullptr;
    bool live = false, won = false, lost = false, boss = false, bossDown = false, success = false, gameOver = false,
         closing = false;
  };
  Seen seen_;
};
