#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace eng {

class Renderer;

// A scene-graph node. A parent holds one reference per child; children are kept sorted by local z-order,
// then by the order they arrived, which is the drawing order (negative z draws before the parent).
class Node : public RefCounted {
public:
  using TimerFn = std::function<void(float)>;

  static Ref<Node> create() { return make<Node>(); }
  Node() = default;
  ~Node() override;

  // Tree.
  void addChild(Ref<Node> child);
  void addChild(Ref<Node> child, int z);
  void addChild(Ref<Node> child, int z, int tag);
  // cleanup: also cancel every timer and update of the child and its subtree.
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void reorderChild(Node* child, int z);
  Node* parent() const { return parent_; }
  Node* childByTag(int tag) const;
  Node* childByName(std::string_view name) const;
  const std::vector<Ref<Node>>& children() const { return children_; }

  int zOrder() const { return z_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // Names are what the state dump lists a node under; unnamed nodes are not listed.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Transform. Position is the anchor point's place in the parent's coordinates.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }
  void setPositionX(float x) { position_.x = x; }
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleY(float s) { scaleY_ = s; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  float opacity() const { return opacity_; }
  void setOpacity(float o) { opacity_ = o; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s) { contentSize_ = s; }

  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  // The content rectangle in the parent's coordinates.
  virtual Rect boundingBox() const;

  // Life in the running scene.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Cancels the update and every timer of this node and its subtree.
  void cleanup();

  // Per-frame update, called once per frame while scheduled and running; whilePaused keeps it going while the
  // director is paused (a board's own motion).
  void scheduleUpdate(bool whilePaused = false);
  void unscheduleUpdate();
  virtual void update(float dt);

  // Timers run while the node is running; delays are in seconds, counted in whole frames. A pending timer
  // holds a reference to its node. Returns an id for unschedule().
  int scheduleOnce(TimerFn fn, float delay);
  int schedule(TimerFn fn, float interval);
  void unschedule(int timerId);
  void unscheduleAllTimers();

  // Drawing: draw() paints this node's own content with the given world transform; visit() walks the subtree.
  virtual void draw(Renderer& renderer, const Affine& world, float opacity);
  void visit(Renderer& renderer, const Affine& parentWorld, float parentOpacity);

  // The state dump: a node adds the fields it owns (a scene's layer adds the game's state).
  virtual void dumpState(nlohmann::json& out) const;
  // The current movement for the dump; empty for nodes that play none.
  virtual const std::string& currentMovementName() const;

private:
  void insertChild(Ref<Node> child, int z);

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  int z_ = 0;
  int tag_ = -1;
  std::string name_;
  Vec2 position_;
  Vec2 anchor_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, opacity_ = 1;
  bool visible_ = true;
  bool running_ = false;
  bool updateScheduled_ = false;
  Size contentSize_;
};

}  // namespace eng
