#include "engine/core/director.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/anim/armature.h"
#include "engine/audio/recording_sound_engine.h"
#include "engine/core/hand_back_memory.h"
#include "engine/input/input_observer.h"
#include "engine/input/touch.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
Director* gDirector = nullptr;
}  // namespace

Director::Director(Services services)
    : services_(std::move(services)),
      touches_(std::make_unique<TouchDispatcher>()),
      textures_(std::make_unique<TextureCache>()),
      armatureData_(std::make_unique<ArmatureDataCache>()) {
  assert(!gDirector && "one director per process");
  if (!services_.searchPaths) services_.searchPaths = std::make_unique<SearchPaths>();
  if (!services_.settings) services_.settings = std::make_unique<SettingsStore>();
  if (!services_.sound) services_.sound = std::make_unique<RecordingSoundEngine>();
  if (!services_.random) services_.random = std::make_unique<Random>();
  textures_->setFaults(&assetFaults());
  services_.sound->setFaults(&assetFaults());
  armaturesPlaying_.reserve(256);
  gDirector = this;
}

Director::~Director() {
  // Scenes go first: their nodes still talk to the scheduler and the dispatcher as they leave.
  if (next_) next_->cleanup();
  next_ = nullptr;
  nextMaker_ = nullptr;
  if (running_) {
    running_->onExit();
    running_->cleanup();
  }
  running_ = nullptr;
  touches_->removeAllListeners();
  textures_->clear();
  gDirector = nullptr;
}

Director& Director::get() {
  assert(gDirector);
  return *gDirector;
}

bool Director::exists() { return gDirector != nullptr; }

void Director::runWithScene(Ref<Scene> scene) {
  if (running_) {
    replaceScene(std::move(scene));
    return;
  }
  running_ = std::move(scene);
  if (running_) running_->onEnter();
}

void Director::replaceScene(Ref<Scene> scene) {
  next_ = std::move(scene);
  nextMaker_ = nullptr;
}

void Director::replaceScene(SceneMaker make) {
  next_ = nullptr;
  nextMaker_ = std::move(make);
}

long Director::beginAssetPeriod() {
  ++assetPeriod_;
  textures_->setPeriod(assetPeriod_);
  armatureData_->setPeriod(assetPeriod_);
  return assetPeriod_;
}

void Director::stopAnimation() {
  animating_ = false;
  if (observer_) observer_->animationChanged(false);
}

void Director::startAnimation() {
  animating_ = true;
  if (observer_) observer_->animationChanged(true);
}

void Director::setInputObserver(InputObserver* observer) {
  observer_ = observer;
  touches_->setObserver(observer);
}

void Director::stepFrame(bool draw) {
  if (observer_) observer_->frameStepped();
  if (!animating_) {
    touches_->dropQueued();
    return;
  }
  ++frame_;
  armaturesAdvanced_ = false;
  touches_->deliver(running_.get());
  scheduler_.runUpdates(frameInterval());
  scheduler_.runTimers(frame_);
  if (!scheduler_.isPaused()) advanceArmatures();
  if (next_ || nextMaker_) {
    Ref<Scene> old = std::move(running_);
    running_ = std::move(next_);
    if (old) {
      old->onExit();
      old->cleanup();
    }
    old = nullptr;  // destroyed here, with every node and pending timer of it
    if (renderer_) renderer_->sceneChanged();
    if (nextMaker_) {
      armatureData_->dropUnused(assetPeriod_ + 1);
      textures_->dropUnused(assetPeriod_ + 1);
      running_ = std::exchange(nextMaker_, nullptr)();
      if (!running_) running_ = Scene::create();  // a maker that failed leaves an empty scene, not none
    }
    running_->onEnter();
    // Armatures first: their data holds pictures.
    const long period = running_->assetPeriod();
    armatureData_->dropUnused(period);
    textures_->dropUnused(period);
    if (renderer_) handBackFreedMemory();  // headless the process is small, and its time counts more
  }
  if (draw && renderer_) drawScene(*renderer_);
}

void Director::drawScene(Renderer& renderer) {
  renderer.beginFrame();
  if (running_) running_->visit(renderer, Affine{}, 1.0f);
  renderer.endFrame();
}

void Director::forEachLayer(const std::function<void(Layer&)>& tell) {
  if (!running_) return;
  Ref<Scene> scene = running_;  // a layer may replace the scene while it is told
  for (const Ref<Node>& child : scene->children())
    if (auto* layer = dynamic_cast<Layer*>(child.get())) tell(*layer);
}

void Director::keyPressed(Key key) {
  if (observer_) observer_->keyPressed(key);
  if (onKey) onKey(key);
  if (key == Key::Back) forEachLayer([](Layer& layer) { layer.onBackKey(); });
}

void Director::scriptHook(std::string_view name, int value) {
  forEachLayer([&](Layer& layer) { layer.onScriptHook(name, value); });
}

void Director::addPlayingArmature(Armature* armature) { armaturesPlaying_.push_back(armature); }

void Director::removePlayingArmature(Armature* armature) {
  auto it = std::find(armaturesPlaying_.begin(), armaturesPlaying_.end(), armature);
  if (it == armaturesPlaying_.end()) return;
  if (armatureIterating_)
    *it = nullptr;
  else
    armaturesPlaying_.erase(it);
}

void Director::advanceArmatures() {
  armaturesAdvanced_ = true;
  ++armatureIterating_;
  // Armatures that enter during this step start next frame.
  for (size_t i = 0, n = armaturesPlaying_.size(); i < n; ++i) {
    Armature* a = armaturesPlaying_[i];
    if (!a) continue;
    Ref<Armature> keep(a);
    a->advance();
  }
  --armatureIterating_;
  std::erase(armaturesPlaying_, nullptr);
}

}  // namespace eng
