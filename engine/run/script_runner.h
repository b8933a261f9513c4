#pragma once
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/run/frame_feed.h"
#include "engine/run/script.h"

namespace eng {

class Director;
class DumpFile;

// Feeds an input script to the director one frame at a time.
class ScriptRunner : public FrameFeed {
public:
  // The dump lines go to dump (none without one).
  ScriptRunner(Director& director, std::vector<ScriptCommand> commands, DumpFile* dump = nullptr);

  // Runs every command due before the next frame. False once the script has ended (quit, the last command,
  // or a failure: see status()).
  bool beforeFrame() override;
  // Exit status so far: 0, or 1 when a dump or screenshot could not be written (error() says why).
  int status() const override { return status_; }
  const std::string& error() const { return error_; }
  // Writes one dump line now (also used for the final dump of a run).
  bool writeDump(const std::string& label);

private:
  Director& director_;
  std::vector<ScriptCommand> commands_;
  DumpFile* dump_;
  size_t next_ = 0;
  long framesLeft_ = 0;
  bool pendingUp_ = false;
  int tapId_ = 0;
  Vec2 tapAt_;
  int status_ = 0;
  std::string error_;
};

// Runs frames as fast as the CPU goes until the feed ends or the director reaches maxFrames (0: no limit;
// without a feed, maxFrames frames). Returns the exit status.
int runHeadless(Director& director, FrameFeed* feed, long maxFrames);

}  // namespace eng
