#include "engine/run/state_dump.h"

#include "engine/audio/sound_engine.h"
#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"

namespace eng {

namespace {

nlohmann::json boxJson(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Every named node, under its name, with its box in design units (world space).
void collectNamed(const Node& node, nlohmann::json& out) {
  for (const Ref<Node>& child : node.children()) {
    if (!child->name().empty()) {
      Rect box = child->boundingBox();
      if (const Node* parent = child->parent()) box = parent->nodeToWorldTransform().applyRect(box);
      const std::string& movement = child->currentMovementName();
      out[child->name()] = {{"visible", child->isVisible()},
                            {"movement", movement.empty() ? nlohmann::json(nullptr) : nlohmann::json(movement)},
                            {"box", boxJson(box)}};
    }
    collectNamed(*child, out);
  }
}

}  // namespace

nlohmann::json dumpState(Director& director, const std::string& label) {
  nlohmann::json out = nlohmann::json::object();
  out["label"] = label;
  out["frame"] = director.frame();
  Scene* scene = director.runningScene();
  out["scene"] = scene ? scene->name() : "";
  out["paused"] = director.isPaused();
  out["animating"] = director.isAnimating();
  nlohmann::json nodes = nlohmann::json::object();
  if (scene) {
    collectNamed(*scene, nodes);
    for (const Ref<Node>& child : scene->children()) child->dumpState(out);
  }
  out["nodes"] = std::move(nodes);
  out["settings"] = director.settings().contents();
  out["sound"] = director.sound().state(true);
  SearchPaths& paths = director.searchPaths();
  const AssetFaults& faults = paths.faults();
  out["assets"] = {{"failedLookups", paths.failedLookups()},
                   {"failedNames", paths.failedNames()},
                   {"faultCount", faults.count()},
                   {"faults", faults.messages()}};
  return out;
}

}  // namespace eng
