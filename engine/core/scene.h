#pragma once
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace eng {

// The root of what runs; the dump reports it under its name.
class Scene : public Node {
public:
  static Ref<Scene> create(std::string name = {}) {
    Ref<Scene> s = make<Scene>();
    s->setName(std::move(name));
    return s;
  }
  // Made after the director: pictures and armatures asked for from now on count as this scene's (its
  // preloads), so that the change to it keeps them and lets go of what only the scenes before it asked for.
  Scene();
  long assetPeriod() const { return assetPeriod_; }

private:
  long assetPeriod_ = 0;
};

// A full-screen node that game scenes build on; it receives touches through a listener.
class Layer : public Node {
public:
  Layer();
  // The Back key (Escape on a desktop).
  virtual void onBackKey() {}
  // A script's `hook NAME VALUE`: a testing aid that a game scene may answer; the engine gives it no meaning.
  virtual void onScriptHook(std::string_view /*name*/, int /*value*/) {}
};

// The scene's first layer of type T (which may be const), or null; null for no scene.
template <class T>
T* layerOf(const Scene* scene) {
  if (!scene) return nullptr;
  for (const Ref<Node>& child : scene->children())
    if (T* layer = dynamic_cast<T*>(child.get())) return layer;
  return nullptr;
}

}  // namespace eng
