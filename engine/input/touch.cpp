#include "engine/input/touch.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/input/input_observer.h"

namespace eng {

namespace {

// Front-most first: the reverse of drawing order. Counts nodes in drawing order.
void numberInDrawOrder(const Node* node, int& counter, std::vector<TouchDispatcher::Entry>& entries);

}  // namespace

TouchDispatcher::TouchDispatcher() {
  queue_.reserve(64);
  event_.reserve(kMaxTouches);
  snapshot_.reserve(16);
  for (int i = 0; i < kMaxTouches; ++i) touches_[i].id = i;
}

void TouchDispatcher::addListener(Ref<TouchListener> listener, Node* node) {
  if (!listener || !node) return;
  listeners_.push_back({std::move(listener), node});
}

void TouchDispatcher::removeListenersFor(Node* node) {
  std::erase_if(listeners_, [node](const Entry& e) { return e.node == node; });
}

void TouchDispatcher::removeAllListeners() { listeners_.clear(); }

void TouchDispatcher::queue(TouchPhase phase, int id, Vec2 location) {
  if (id < 0 || id >= kMaxTouches) return;
  queue_.push_back({phase, id, location});
  if (observer_) observer_->touchQueued(phase, id, location);
}

void TouchDispatcher::deliver(Node* runningScene) {
  size_t i = 0;
  while (i < queue_.size()) {
    // Consecutive touches of one phase make one event.
    TouchPhase phase = queue_[i].phase;
    event_.clear();
    for (; i < queue_.size() && queue_[i].phase == phase; ++i) {
      Touch& t = touches_[queue_[i].id];
      t.location = queue_[i].location;
      if (std::find(event_.begin(), event_.end(), &t) == event_.end()) event_.push_back(&t);
    }
    dispatch(phase, runningScene);
  }
  queue_.clear();
}

namespace {

void numberInDrawOrder(const Node* node, int& counter, std::vector<TouchDispatcher::Entry>& entries) {
  const auto& children = node->children();
  size_t i = 0;
  for (; i < children.size() && children[i]->zOrder() < 0; ++i) numberInDrawOrder(children[i].get(), counter, entries);
  int mine = counter++;
  for (auto& e : entries)
    if (e.node == node) e.order = mine;
  for (; i < children.size(); ++i) numberInDrawOrder(children[i].get(), counter, entries);
}

}  // namespace

void TouchDispatcher::dispatch(TouchPhase phase, Node* runningScene) {
  if (!runningScene || listeners_.empty()) return;
  // Handlers may add or remove listeners: work on a copy that holds a reference to each.
  snapshot_.assign(listeners_.begin(), listeners_.end());
  for (auto& e : snapshot_) e.order = -1;
  int counter = 0;
  numberInDrawOrder(runningScene, counter, snapshot_);
  // Front-most first, ties in the order they were added; an insertion sort keeps it stable without the
  // scratch buffer std::stable_sort allocates, and there are only a few listeners.
  for (size_t i = 1; i < snapshot_.size(); ++i)
    for (size_t j = i; j > 0 && snapshot_[j - 1].order < snapshot_[j].order; --j)
      std::swap(snapshot_[j - 1], snapshot_[j]);
  for (const Entry& e : snapshot_) {
    if (e.order < 0) continue;  // not in the running scene
    bool stillListening =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.listener == e.listener; });
    if (!stillListening || !e.node->isRunning()) continue;
    const TouchListener& l = *e.listener;
    switch (phase) {
      case TouchPhase::Began:
        if (l.onBegan) l.onBegan(event_);
        break;
      case TouchPhase::Moved:
        if (l.onMoved) l.onMoved(event_);
        break;
      case TouchPhase::Ended:
        if (l.onEnded) l.onEnded(event_);
        break;
      case TouchPhase::Cancelled:
        if (l.onCancelled) l.onCancelled(event_);
        break;
    }
  }
  snapshot_.clear();
}

}  // namespace eng
