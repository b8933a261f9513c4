#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/armature_data.h"
#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace eng {

template <class Result>
class WorkAhead;

enum class MovementEvent { Start, Complete, LoopComplete };

// Armature files registered by name, with their pictures loaded.
class ArmatureDataCache {
public:
  ArmatureDataCache();
  ~ArmatureDataCache();
  struct Entry {
    ArmatureData data;
    std::vector<Ref<Texture>> textures;  // one per texture region (shared per picture file)
  };
  // Reads and registers the file (a full path) under its armature name and its file name. Registering the
  // same file again keeps the loaded copy. A file that can't be read or is malformed is an asset fault and is
  // not registered (false). So is each picture it names that can't be loaded, lies outside the armature's
  // folder or holds less than its rectangle; that texture then draws nothing.
  bool addFile(const std::string& fullPath);
  // The same for several files, their pictures decoded together; true when every one is registered.
  bool addFiles(const std::vector<std::string>& fullPaths);
  // Reads the files and starts their pictures decoding beside this thread (TextureCache::prefetchAhead), so
  // that adding them after finds the pictures decoded; registers nothing and says nothing.
  void prefetchAhead(const std::vector<std::string>& fullPaths);
  // Forgets the armature registered under this name or file name; armature nodes made from it keep their copy.
  void remove(const std::string& name);
  std::shared_ptr<const Entry> find(const std::string& name) const;
  // What is registered, registered again or found from now on is marked as asked for in this period.
  void setPeriod(long period) { period_ = period; }
  // Forgets every armature last asked for before `period` that no armature node uses; its pictures go with
  // it unless something else holds them.
  void dropUnused(long period);
  const std::string& lastError() const { return lastError_; }
  // These files are read and parsed on worker threads from now on, before anything asks for them; adding one
  // then takes what was parsed while the file stays the same file.
  void parseAhead(std::vector<std::string> fullPaths);
  // True when the file of the armature of this name was reported missing or broken.
  bool alreadyReported(std::string_view name) const;

private:
  // A file parsed ahead, with the identity it had before it was read.
  struct Parsed {
    FileIdentity file;
    ArmatureData data;
  };
  static std::optional<Parsed> parseAheadJob(const std::string& fullPath);
  // The file's data parsed ahead, while the file stays the same file (true), else nothing.
  bool takeParsed(const std::string& fullPath, ArmatureData& data);
  bool reject(const std::string& fullPath);
  void loadPictures(const std::string& fullPath, Entry& entry);

  std::map<std::string, std::shared_ptr<const Entry>, std::less<>> byName_;
  mutable std::map<const Entry*, long> asked_;  // by entry: it is registered under two names
  long period_ = 0;
  std::vector<std::string> rejected_;  // names of the armatures whose files were refused
  std::string lastError_;
  std::unique_ptr<WorkAhead<Parsed>> parsedAhead_;
};

// A skeletal animation node playing named movements from registered armature data.
class Armature : public Node {
public:
  using MovementCallback = std::function<void(Armature*, MovementEvent, const std::string&)>;

  // An armature of unknown name is empty: it draws nothing and plays nothing (an asset fault, unless its file
  // was reported already).
  static Ref<Armature> create(const std::string& name);
  explicit Armature(std::shared_ptr<const ArmatureDataCache::Entry> entry);
  ~Armature() override;

  // Plays a movement with its own length and loop flag from its first frame. An unknown name stops playback
  // and is an asset fault.
  // Frame 0 is shown by the frame play() is called in (between frames: the last frame run) and each armature
  // step after that frame moves on by one: a movement of N frames completes, or completes a loop, N frames
  // after the frame it was played in, so a chain played from complete events lasts the sum of its lengths.
  // The start event comes with the first armature step after play(): this frame's if play() came before it
  // (input, updates, timers), else the next frame's. An armature outside the running scene does not advance;
  // a movement played there counts from the frame the armature enters.
  void play(const std::string& movement);
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  void stop();
  bool isPlaying() const { return playing_ && !paused_; }
  const std::string& currentMovement() const;
  int currentFrame() const { return frame_; }
  // Armature steps until the playing movement completes (or completes its lap, for a loop): the step that many
  // steps from now delivers the event. 0 when nothing plays or playback is paused.
  int stepsToComplete() const;
  bool hasMovement(std::string_view name) const;
  const std::string& armatureName() const;

  // Events reach the callback during the frame's armature step. `target`, if given, is kept alive while the
  // callback runs, so the handler may remove its owner or this armature.
  void setMovementEventCallback(RefCounted* target, MovementCallback callback);

  // One frame of playback; the director calls it once a frame for every armature in the running scene.
  void advance();

  // The union of the pictures shown in the current frame, in the parent's coordinates (hidden or not).
  Rect boundingBox() const override;
  void draw(Renderer& renderer, const Affine& world, float opacity) override;
  void onEnter() override;
  void onExit() override;
  const std::string& currentMovementName() const override { return currentMovement(); }

private:
  void updatePose() const;
  void deliver(MovementEvent event);
  void timeStart();  // notes where in the frame the movement began, for its first step

  std::shared_ptr<const ArmatureDataCache::Entry> entry_;
  const MovementData* movement_ = nullptr;
  int frame_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool pendingStart_ = false;
  bool startMovesOn_ = false;  // frame 0 has been shown before the first step, which moves on to frame 1
  long heldFrame_ = -1;        // played during this frame's armature step: the next step is the first
  RefCounted* target_ = nullptr;
  MovementCallback callback_;

  // Pose of the current frame, per bone; sized once so a frame allocates nothing.
  struct BonePose {
    Affine world;
    int region = -1;
    float opacity = 1;
  };
  mutable std::vector<BonePose> pose_;
  // Per track of the movement playing, where its key in force was last found (a stale one is only looked past).
  mutable std::vector<size_t> keyHints_;
  mutable bool poseDirty_ = true;
};

}  // namespace eng
