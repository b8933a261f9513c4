#include "engine/core/node.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/director.h"
#include "engine/input/touch.h"

namespace eng {

Node::~Node() {
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
  if (Director::exists()) Director::get().touches().removeListenersFor(this);
}

void Node::addChild(Ref<Node> child) {
  int z = child ? child->z_ : 0;
  addChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int z) {
  if (!child || child->parent_) return;
  insertChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int z, int tag) {
  if (!child || child->parent_) return;
  child->tag_ = tag;
  insertChild(std::move(child), z);
}

void Node::insertChild(Ref<Node> child, int z) {
  Node* raw = child.get();
  raw->z_ = z;
  raw->parent_ = this;
  // After every sibling of the same z: equal z draws in order of arrival.
  auto at =
      std::upper_bound(children_.begin(), children_.end(), z, [](int zz, const Ref<Node>& c) { return zz < c->z_; });
  children_.insert(at, std::move(child));
  if (running_) raw->onEnter();
}

void Node::removeChild(Node* child, bool cleanupChild) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  Ref<Node> keep = *it;  // alive until it has left
  if (running_) child->onExit();
  if (cleanupChild) child->cleanup();
  child->parent_ = nullptr;
  children_.erase(std::find(children_.begin(), children_.end(), child));
}

void Node::removeFromParent(bool cleanupSelf) {
  if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren(bool cleanupChildren) {
  std::vector<Ref<Node>> gone;
  gone.swap(children_);
  for (const Ref<Node>& child : gone) {
    if (running_) child->onExit();
    if (cleanupChildren) child->cleanup();
    child->parent_ = nullptr;
  }
}

void Node::reorderChild(Node* child, int z) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  Ref<Node> keep = *it;
  children_.erase(it);
  child->z_ = z;
  auto at =
      std::upper_bound(children_.begin(), children_.end(), z, [](int zz, const Ref<Node>& c) { return zz < c->z_; });
  children_.insert(at, std::move(keep));
}

Node* Node::childByTag(int tag) const {
  for (const Ref<Node>& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::childByName(std::string_view name) const {
  for (const Ref<Node>& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Affine Node::nodeToParentTransform() const {
  Affine t = Affine::make(position_, rotation_, scaleX_, scaleY_);
  if (anchor_.x != 0 || anchor_.y != 0)
    t = t * Affine::translate({-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height});
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
  running_ = true;
  // Children may leave during a sibling's onEnter; walk by index over a stable copy of the references.
  for (size_t i = 0; i < children_.size(); ++i) {
    Ref<Node> c = children_[i];
    if (!c->running_) c->onEnter();
  }
}

void Node::onExit() {
  for (size_t i = 0; i < children_.size(); ++i) {
    Ref<Node> c = children_[i];
    if (c->running_) c->onExit();
  }
  running_ = false;
}

void Node::cleanup() {
  if (!Director::exists()) return;
  Director::get().scheduler().unscheduleAll(this, true);
  updateScheduled_ = false;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

void Node::scheduleUpdate(bool whilePaused) {
  if (updateScheduled_) return;
  updateScheduled_ = true;
  Director::get().scheduler().scheduleUpdate(this, whilePaused);
}

void Node::unscheduleUpdate() {
  if (!updateScheduled_) return;
  updateScheduled_ = false;
  Director::get().scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

int Node::scheduleOnce(TimerFn fn, float delay) {
  Director& d = Director::get();
  return d.scheduler().schedule(this, std::move(fn), delay, false, d.frame());
}

int Node::schedule(TimerFn fn, float interval) {
  Director& d = Director::get();
  return d.scheduler().schedule(this, std::move(fn), interval, true, d.frame());
}

void Node::unschedule(int timerId) { Director::get().scheduler().unschedule(timerId); }

void Node::unscheduleAllTimers() { Director::get().scheduler().unscheduleAll(this, false); }

void Node::draw(Renderer&, const Affine&, float) {}

void Node::visit(Renderer& renderer, const Affine& parentWorld, float parentOpacity) {
  if (!visible_) return;
  Affine world = parentWorld * nodeToParentTransform();
  float opacity = parentOpacity * opacity_;
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world, opacity);
  draw(renderer, world, opacity);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, opacity);
}

void Node::dumpState(nlohmann::json&) const {}

const std::string& Node::currentMovementName() const {
  static const std::string none;
  return none;
}

}  // namespace eng
