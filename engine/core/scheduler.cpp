#include "engine/core/scheduler.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Scheduler::framesFor(float seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::lround(seconds * 60.0));
}

void Scheduler::scheduleUpdate(Node* node, bool whilePaused) {
  for (Update& u : updates_)
    if (u.node == node && !u.dead) return;
  updates_.push_back({Ref<Node>(node), whilePaused});
}

void Scheduler::unscheduleUpdate(Node* node) {
  for (Update& u : updates_)
    if (u.node == node) u.dead = true;
  compact();
}

int Scheduler::schedule(Node* node, Node::TimerFn fn, float seconds, bool repeat, long currentFrame) {
  Timer timer{nextId_++, Ref<Node>(node), std::move(fn), framesFor(seconds), 0, repeat, currentFrame};
  std::unique_ptr<Timer> t;
  if (spare_.empty()) {
    t = std::make_unique<Timer>(std::move(timer));
  } else {
    t = std::move(spare_.back());
    spare_.pop_back();
    *t = std::move(timer);
  }
  int id = t->id;
  timers_.push_back(std::move(t));
  return id;
}

void Scheduler::unschedule(int id) {
  for (auto& t : timers_)
    if (t->id == id) t->dead = true;
  compact();
}

void Scheduler::unscheduleAll(Node* node, bool withUpdate) {
  for (auto& t : timers_)
    if (t->node == node) t->dead = true;
  if (withUpdate)
    for (Update& u : updates_)
      if (u.node == node) u.dead = true;
  compact();
}

void Scheduler::runUpdates(float dt) {
  ++iterating_;
  // Updates scheduled during this loop start next frame.
  for (size_t i = 0, n = updates_.size(); i < n; ++i) {
    if (updates_[i].dead || !updates_[i].node->isRunning() || (paused_ && !updates_[i].whilePaused)) continue;
    Ref<Node> node = updates_[i].node;
    node->update(dt);
  }
  --iterating_;
  compact();
}

void Scheduler::runTimers(long currentFrame) {
  if (paused_) return;
  ++iterating_;
  // A timer counts the frames after the one it was scheduled in; timers added meanwhile wait for the next frame.
  for (size_t i = 0, n = timers_.size(); i < n; ++i) {
    Timer* t = timers_[i].get();
    if (t->dead || t->startFrame >= currentFrame || !t->node->isRunning()) continue;
    if (++t->elapsed < std::max(t->frames, 1)) continue;
    t->elapsed = 0;
    if (!t->repeat) t->dead = true;
    Ref<Node> keep = t->node;
    float seconds = static_cast<float>(std::max(t->frames, 1)) * kFrameTime;
    t->fn(seconds);
  }
  --iterating_;
  compact();
}

size_t Scheduler::pendingTimers() const {
  return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::compact() {
  if (iterating_) return;
  // Ended timers are kept for the next ones, so that a running game schedules without allocating.
  ++iterating_;  // letting go of a node may end it; nothing it does may compact meanwhile
  size_t kept = 0;
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (!timers_[i]->dead) {
      if (kept != i) timers_[kept] = std::move(timers_[i]);
      ++kept;
      continue;
    }
    timers_[i]->node = nullptr;
    timers_[i]->fn = nullptr;
    spare_.push_back(std::move(timers_[i]));
  }
  timers_.resize(kept);
  --iterating_;
  std::erase_if(updates_, [](const Update& u) { return u.dead; });
}

}  // namespace eng
