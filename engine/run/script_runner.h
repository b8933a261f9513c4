#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/run/script.h"

namespace eng {

class Director;

// Feeds an input script to the director one frame at a time; the headless loop and the window loop both
// call beforeFrame() ahead of every frame.
class ScriptRunner {
public:
  ScriptRunner(Director& director, std::vector<ScriptCommand> commands, std::string dumpFile);
  ~ScriptRunner();

  // Runs every command due before the next frame. False once the script has ended (quit, the last command,
  // or a failure: see status()).
  bool beforeFrame();
  // Exit status so far: 0, or 1 when a dump or screenshot could not be written (error() says why).
  int status() const { return status_; }
  const std::string& error() const { return error_; }
  // Writes one dump line now (also used for the final dump of a run).
  bool writeDump(const std::string& label);

private:
  Director& director_;
  std::vector<ScriptCommand> commands_;
  std::string dumpFile_;
  std::FILE* dump_ = nullptr;
  size_t next_ = 0;
  long framesLeft_ = 0;
  bool pendingUp_ = false;
  int tapId_ = 0;
  Vec2 tapAt_;
  int status_ = 0;
  std::string error_;
};

// Runs frames as fast as the CPU goes until the script ends or the director reaches maxFrames (0: no limit;
// without a script, maxFrames frames). Returns the exit status.
int runHeadless(Director& director, ScriptRunner* script, long maxFrames);

}  // namespace eng
