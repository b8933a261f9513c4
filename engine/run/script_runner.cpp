#include "engine/run/script_runner.h"

#include "engine/core/director.h"
#include "engine/input/touch.h"
#include "engine/run/dump_file.h"
#include "engine/run/screenshot.h"
#include "engine/run/state_dump.h"

namespace eng {

ScriptRunner::ScriptRunner(Director& director, std::vector<ScriptCommand> commands, DumpFile* dump)
    : director_(director), commands_(std::move(commands)), dump_(dump) {}

bool ScriptRunner::writeDump(const std::string& label) {
  if (!dump_) return true;
  std::string line = dumpState(director_, label).dump();
  line += '\n';
  if (dump_->write(line)) return true;
  error_ = dump_->error();
  status_ = 1;
  return false;
}

bool ScriptRunner::beforeFrame() {
  if (status_ != 0) return false;
  if (pendingUp_) {
    // The second half of a tap: one frame after its down.
    pendingUp_ = false;
    director_.touches().queue(TouchPhase::Ended, tapId_, tapAt_);
  }
  if (framesLeft_ > 0) {
    --framesLeft_;
    return true;
  }
  while (next_ < commands_.size()) {
    const ScriptCommand& c = commands_[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::Wait:
      case ScriptCommand::Kind::Frames:
        if (c.frames <= 0) continue;
        framesLeft_ = c.frames - 1;
        return true;
      case ScriptCommand::Kind::Down: director_.touches().queue(TouchPhase::Began, c.id, {c.x, c.y}); break;
      case ScriptCommand::Kind::Move: director_.touches().queue(TouchPhase::Moved, c.id, {c.x, c.y}); break;
      case ScriptCommand::Kind::Up: director_.touches().queue(TouchPhase::Ended, c.id, {c.x, c.y}); break;
      case ScriptCommand::Kind::Tap:
        director_.touches().queue(TouchPhase::Began, c.id, {c.x, c.y});
        tapId_ = c.id;
        tapAt_ = {c.x, c.y};
        pendingUp_ = true;
        return true;
      case ScriptCommand::Kind::Dump:
        if (!writeDump(c.text)) return false;
        break;
      case ScriptCommand::Kind::Screenshot: {
        std::string error;
        if (!saveScreenshot(director_, c.text, error)) {
          error_ = "line " + std::to_string(c.line) + ": " + error;
          status_ = 1;
          return false;
        }
        break;
      }
      case ScriptCommand::Kind::Background: director_.stopAnimation(); break;
      case ScriptCommand::Kind::Foreground: director_.startAnimation(); break;
      case ScriptCommand::Kind::Back: director_.keyPressed(Key::Back); break;
      case ScriptCommand::Kind::Hook: director_.scriptHook(c.text, c.value); break;
      case ScriptCommand::Kind::Quit: next_ = commands_.size(); return false;
    }
  }
  return false;
}

int runHeadless(Director& director, FrameFeed* feed, long maxFrames) {
  while (maxFrames <= 0 || director.frame() < maxFrames) {
    if (feed ? !feed->beforeFrame() : maxFrames <= 0) break;
    director.stepFrame();
  }
  return feed ? feed->status() : 0;
}

}  // namespace eng
