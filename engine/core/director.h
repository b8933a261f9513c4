#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/sound_engine.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/io/random.h"
#include "engine/io/search_paths.h"
#include "engine/io/settings_store.h"

namespace eng {

class Renderer;
class TouchDispatcher;
class TextureCache;
class ArmatureDataCache;
class InputObserver;
class Layer;

enum class Key { Back, Fullscreen };

// What the platform under the director can do; the window backend fills it in, headless leaves it empty.
struct PlatformHooks {
  std::function<void(bool)> setFullscreen;
  std::function<bool()> isFullscreen;
  // Whether every asset has arrived (a browser fetches all but the title's while the title plays; the title
  // waits for them where it needs them). Unset: all are there.
  std::function<bool()> assetsArrived;
};

// One per process: owns the running scene, the scheduler and every engine service, and runs one frame at a time.
class Director {
public:
  static constexpr float kDesignWidth = 640;
  static constexpr float kDesignHeight = 1136;

  struct Services {
    std::unique_ptr<SearchPaths> searchPaths;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SoundEngine> sound;
    std::unique_ptr<Random> random;
  };

  explicit Director(Services services);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // The director of this process; valid between construction and destruction.
  static Director& get();
  static bool exists();

  // Scenes. runWithScene starts the first one at once; replaceScene takes effect at the end of the frame.
  void runWithScene(Ref<Scene> scene);
  void replaceScene(Ref<Scene> scene);
  // The same, but the next scene is made at the change, once the running one is gone and every picture and
  // armature nothing holds any more has been let go: the two scenes' pictures are never held together. A
  // scene that shares most of its pictures with the running one is better made before (replaceScene above).
  using SceneMaker = std::function<Ref<Scene>()>;
  void replaceScene(SceneMaker make);
  Scene* runningScene() const { return running_.get(); }

  // One frame: input, updates, timers, armatures, pending scene replacement, then drawing when asked and a
  // renderer is set (a window catching up several frames draws only the last).
  void stepFrame(bool draw = true);
  long frame() const { return frame_; }
  float frameInterval() const { return Scheduler::kFrameTime; }

  // Background stops the whole frame loop; foreground resumes it where it stood.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  // Pause stops updates, timers and armature playback; touches keep working.
  void pause() { scheduler_.setPaused(true); }
  void resume() { scheduler_.setPaused(false); }
  bool isPaused() const { return scheduler_.isPaused(); }

  // The design area: window and visible size are the design size under the show-all policy.
  Size winSize() const { return {kDesignWidth, kDesignHeight}; }
  Size visibleSize() const { return {kDesignWidth, kDesignHeight}; }

  // Draws the running scene with the given renderer (used by the frame loop and for screenshots).
  void drawScene(Renderer& renderer);
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* renderer() const { return renderer_; }

  // Keys from the window: the running scene's layers get Back; the app decides what Fullscreen does.
  std::function<void(Key)> onKey;
  void keyPressed(Key key);
  // Hands a script's hook to each layer of the running scene.
  void scriptHook(std::string_view name, int value);
  PlatformHooks& platform() { return platform_; }
  bool assetsArrived() const { return !platform_.assetsArrived || platform_.assetsArrived(); }
  // Told of every touch queued, background and foreground, key and frame step (nullptr: none).
  void setInputObserver(InputObserver* observer);

  Scheduler& scheduler() { return scheduler_; }
  TouchDispatcher& touches() { return *touches_; }
  SoundEngine& sound() { return *services_.sound; }
  SearchPaths& searchPaths() { return *services_.searchPaths; }
  AssetFaults& assetFaults() { return services_.searchPaths->faults(); }
  SettingsStore& settings() { return *services_.settings; }
  Random& random() { return *services_.random; }
  TextureCache& textures() { return *textures_; }
  // A new scene is being made: what the caches are asked for from now on is its own. A change of scene lets
  // go of the pictures and armatures only the scenes before it asked for that no node holds any more.
  long beginAssetPeriod();
  ArmatureDataCache& armatures() { return *armatureData_; }

  // Armature nodes register while they are in the running scene so that they advance once a frame.
  void addPlayingArmature(class Armature* armature);
  void removePlayingArmature(class Armature* armature);
  const std::vector<class Armature*>& playingArmatures() const { return armaturesPlaying_; }
  // Where the frame stands for a movement played now: whether this frame's armature step has begun (between
  // frames: the last one's), and whether it is under way.
  bool armaturesAdvanced() const { return armaturesAdvanced_; }
  bool advancingArmatures() const { return armatureIterating_ > 0; }

private:
  // Each layer of the running scene, in order.
  void forEachLayer(const std::function<void(Layer&)>& tell);
  void advanceArmatures();

  Services services_;
  Scheduler scheduler_;
  std::unique_ptr<TouchDispatcher> touches_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<ArmatureDataCache> armatureData_;
  Ref<Scene> running_;
  Ref<Scene> next_;
  SceneMaker nextMaker_;
  Renderer* renderer_ = nullptr;
  PlatformHooks platform_;
  std::vector<class Armature*> armaturesPlaying_;
  int armatureIterating_ = 0;
  bool armaturesAdvanced_ = true;  // nothing is left to advance before the first frame
  long frame_ = 0;
  long assetPeriod_ = 0;
  bool animating_ = true;
  InputObserver* observer_ = nullptr;
};

}  // namespace eng
