#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace eng {

class Node;
class InputObserver;

struct Touch {
  int id = 0;
  Vec2 location;  // design units
};

using TouchList = std::vector<Touch*>;

// A multi-touch listener: each handler gets every touch of one event at once. A cancelled touch reaches only
// onCancelled: a listener without it never hears of the touch again.
class TouchListener : public RefCounted {
public:
  std::function<void(const TouchList&)> onBegan, onMoved, onEnded, onCancelled;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Queues raw touches from the backends or a script and delivers them at the start of a frame. Consecutive
// touches of the same phase queued in one frame form one event. Listeners on nodes of the running scene get
// the events front-most node first (scene-graph priority).
class TouchDispatcher {
public:
  static constexpr int kMaxTouches = 256;
  struct Entry {
    Ref<TouchListener> listener;
    Node* node;
    int order = 0;
  };
  TouchDispatcher();

  void addListener(Ref<TouchListener> listener, Node* node);
  void removeListenersFor(Node* node);
  void removeAllListeners();
  size_t listenerCount() const { return listeners_.size(); }
  const std::vector<Entry>& listeners() const { return listeners_; }

  void queue(TouchPhase phase, int id, Vec2 location);
  void deliver(Node* runningScene);
  void dropQueued() { queue_.clear(); }
  void setObserver(InputObserver* observer) { observer_ = observer; }

private:
  struct Raw {
    TouchPhase phase;
    int id;
    Vec2 location;
  };
  void dispatch(TouchPhase phase, Node* runningScene);

  std::vector<Entry> listeners_;
  std::vector<Raw> queue_;
  std::array<Touch, kMaxTouches> touches_{};
  TouchList event_;
  std::vector<Entry> snapshot_;
  InputObserver* observer_ = nullptr;
};

}  // namespace eng
