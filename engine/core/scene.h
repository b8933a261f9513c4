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

}  // namespace eng
