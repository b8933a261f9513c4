#pragma once
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace eng {

// Per-frame updates and timers. Everything is counted in whole frames of 1/60 s so that runs repeat exactly.
class Scheduler {
public:
  static constexpr float kFrameTime = 1.0f / 60.0f;
  static int framesFor(float seconds);

  // whilePaused: the update runs while the scheduler is paused too (the boards' own motion; the game stands).
  void scheduleUpdate(Node* node, bool whilePaused = false);
  void unscheduleUpdate(Node* node);
  int schedule(Node* node, Node::TimerFn fn, float seconds, bool repeat, long currentFrame);
  void unschedule(int id);
  void unscheduleAll(Node* node, bool withUpdate);

  // One frame's worth: updates first, then due timers. Only nodes in the running scene take part.
  void runUpdates(float dt);
  void runTimers(long currentFrame);

  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  size_t pendingTimers() const;

private:
  struct Timer {
    int id;
    Ref<Node> node;
    Node::TimerFn fn;
    int frames;
    int elapsed = 0;
    bool repeat;
    long startFrame;
    bool dead = false;
  };
  struct Update {
    Ref<Node> node;
    bool whilePaused = false;
    bool dead = false;
  };
  void compact();

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Timer>> spare_;  // ended, ready to be used again
  std::vector<Update> updates_;
  int nextId_ = 1;
  int iterating_ = 0;
  bool paused_ = false;
};

}  // namespace eng
