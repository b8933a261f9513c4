#include "engine/anim/armature.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/parallel.h"
#include "engine/core/work_ahead.h"
#include "engine/io/read_file.h"
#include "engine/io/search_paths.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {

constexpr size_t kMaxArmatureBytes = 16u << 20;
constexpr size_t kParseThreads = 4;
// Parsing ahead runs beside the game: a file's parse tree is large, and more at once only raise the peak.
constexpr size_t kParseAheadThreads = 2;

std::string fileNameOf(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// An armature is named after its file: NAME.ExportJson holds NAME.
std::string armatureNameOf(std::string_view path) {
  std::string file = fileNameOf(path);
  return file.substr(0, file.find('.'));
}

const std::string& emptyName() {
  static const std::string none;
  return none;
}

// A picture file named by an armature lies in the armature's folder or below it, so it can't reach outside
// the asset tree.
bool staysInFolder(std::string_view file) {
  if (file.empty() || file.front() == '/') return false;
  for (size_t start = 0; start <= file.size();) {
    size_t end = std::min(file.find('/', start), file.size());
    if (file.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string pictureFile(const ArmatureData& data, const TextureRegion& region) {
  return data.folder.empty() ? region.file : data.folder + "/" + region.file;
}

bool liesInside(const TextureRegion& r, const Texture& picture) {
  return r.x + r.w <= picture.width() && r.y + r.h <= picture.height();  // x, y, w, h are never negative
}

}  // namespace

ArmatureDataCache::ArmatureDataCache() = default;
ArmatureDataCache::~ArmatureDataCache() = default;

void ArmatureDataCache::parseAhead(std::vector<std::string> fullPaths) {
  parsedAhead_ = std::make_unique<WorkAhead<Parsed>>(std::move(fullPaths), kParseAheadThreads, parseAheadJob);
}

std::optional<ArmatureDataCache::Parsed> ArmatureDataCache::parseAheadJob(const std::string& fullPath) {
  Parsed parsed;
  std::string text, reason, error;
  if (!fileIdentity(fullPath, parsed.file) ||
      readRegularFile(fullPath, kMaxArmatureBytes, text, reason) != ReadProblem::None ||
      !parseArmature(text, fullPath, parsed.data, error))
    return std::nullopt;
  return parsed;
}

bool ArmatureDataCache::takeParsed(const std::string& fullPath, ArmatureData& data) {
  std::optional parsed = parsedAhead_ ? parsedAhead_->take(fullPath) : std::nullopt;
  if (FileIdentity now; !parsed || !fileIdentity(fullPath, now) || now != parsed->file) return false;
  data = std::move(parsed->data);
  return true;
}

bool ArmatureDataCache::addFile(const std::string& fullPath) { return addFiles({fullPath}); }

namespace {

struct Pending {
  const std::string* path;
  std::shared_ptr<ArmatureDataCache::Entry> entry;
  std::string error;
};

// Each file is read and parsed on its own; a battle's few dozen take a quarter of its making on one thread.
// `takeParsed` gives a file's data already parsed ahead, when there is some.
template <class TakeParsed>
void parseAll(std::vector<Pending>& pending, const TakeParsed& takeParsed) {
  runInParallel(pending.size(), kParseThreads, [&](size_t i) {
    Pending& p = pending[i];
    if (takeParsed(*p.path, p.entry->data)) return;
    std::string text, reason;
    if (readRegularFile(*p.path, kMaxArmatureBytes, text, reason) != ReadProblem::None)
      p.error = *p.path + ": cannot be read: " + reason;
    else
      parseArmature(text, *p.path, p.entry->data, p.error);
  });
}

std::vector<std::string> picturesOf(const std::vector<Pending>& pending) {
  std::vector<std::string> pictures;
  for (const Pending& p : pending)
    if (p.error.empty())
      for (const TextureRegion& region : p.entry->data.textures)
        if (staysInFolder(region.file)) pictures.push_back(pictureFile(p.entry->data, region));
  return pictures;
}

}  // namespace

// Every file is read first, so that all their pictures decode together; faults are then said file by file, as
// adding them one at a time says them.
bool ArmatureDataCache::addFiles(const std::vector<std::string>& fullPaths) {
  std::vector<Pending> pending;
  bool all = true;
  for (const std::string& path : fullPaths) {
    if (path.empty()) {
      all = false;  // a failed lookup, said by the search paths
      continue;
    }
    const std::string file = fileNameOf(path);
    if (auto it = byName_.find(file); it != byName_.end()) {
      asked_[it->second.get()] = period_;
      continue;
    }
    if (std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return fileNameOf(*p.path) == file; }))
      continue;
    pending.push_back(Pending{&path, std::make_shared<Entry>(), {}});
  }
  parseAll(pending, [this](const std::string& path, ArmatureData& data) { return takeParsed(path, data); });
  Director::get().textures().prefetch(picturesOf(pending));

  for (Pending& p : pending) {
    if (!p.error.empty()) {
      lastError_ = std::move(p.error);
      all = reject(*p.path);
      continue;
    }
    loadPictures(*p.path, *p.entry);
    std::shared_ptr<const Entry> shared = std::move(p.entry);
    byName_[fileNameOf(*p.path)] = shared;
    byName_[shared->data.name] = shared;
    asked_[shared.get()] = period_;
  }
  return all;
}

void ArmatureDataCache::prefetchAhead(const std::vector<std::string>& fullPaths) {
  std::vector<Pending> pending;
  for (const std::string& path : fullPaths)
    if (!path.empty() && !byName_.count(fileNameOf(path)))
      pending.push_back(Pending{&path, std::make_shared<Entry>(), {}});
  parseAll(pending, [this](const std::string& path, ArmatureData& data) { return takeParsed(path, data); });
  Director::get().textures().prefetchAhead(picturesOf(pending));
}

// A picture that can't be had, or a rectangle outside its picture, leaves that texture without a picture:
// the rest of the armature still draws.
void ArmatureDataCache::loadPictures(const std::string& fullPath, Entry& entry) {
  Director& director = Director::get();
  entry.textures.reserve(entry.data.textures.size());
  for (const TextureRegion& region : entry.data.textures) {
    Ref<Texture> picture;
    if (!staysInFolder(region.file))
      director.assetFaults().report(fullPath + ": texture '" + region.name + "' names '" + region.file +
                                    "', outside the armature's folder");
    else
      picture = director.textures().load(pictureFile(entry.data, region));
    if (picture && !liesInside(region, *picture)) {
      director.assetFaults().report(fullPath + ": texture '" + region.name + "' (" + std::to_string(region.x) + ", " +
                                    std::to_string(region.y) + ", " + std::to_string(region.w) + " x " +
                                    std::to_string(region.h) + ") lies outside its picture " + region.file + " (" +
                                    std::to_string(picture->width()) + " x " + std::to_string(picture->height()) + ")");
      picture = nullptr;
    }
    entry.textures.push_back(std::move(picture));
  }
}

void ArmatureDataCache::remove(const std::string& name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) return;
  std::shared_ptr<const Entry> entry = it->second;
  std::erase_if(byName_, [&](const auto& kv) { return kv.second == entry; });
  asked_.erase(entry.get());
}

void ArmatureDataCache::dropUnused(long period) {
  std::map<const Entry*, long> names;
  for (const auto& [name, entry] : byName_) ++names[entry.get()];
  // Held by its names alone, and not asked for since the period began.
  auto unused = [&](const std::shared_ptr<const Entry>& entry) {
    return asked_[entry.get()] < period && entry.use_count() == names[entry.get()];
  };
  std::vector<const Entry*> dropped;
  for (const auto& [name, entry] : byName_)
    if (unused(entry)) dropped.push_back(entry.get());
  std::erase_if(byName_, [&](const auto& kv) {
    return std::find(dropped.begin(), dropped.end(), kv.second.get()) != dropped.end();
  });
  for (const Entry* entry : dropped) asked_.erase(entry);
}

bool ArmatureDataCache::reject(const std::string& fullPath) {
  rejected_.push_back(armatureNameOf(fullPath));
  Director::get().assetFaults().report(lastError_);
  return false;
}

bool ArmatureDataCache::alreadyReported(std::string_view name) const {
  if (std::find(rejected_.begin(), rejected_.end(), name) != rejected_.end()) return true;
  for (const std::string& missing : Director::get().searchPaths().failedNames())
    if (armatureNameOf(missing) == name) return true;
  return false;
}

std::shared_ptr<const ArmatureDataCache::Entry> ArmatureDataCache::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  asked_[it->second.get()] = period_;
  return it->second;
}

Ref<Armature> Armature::create(const std::string& name) {
  ArmatureDataCache& cache = Director::get().armatures();
  std::shared_ptr<const ArmatureDataCache::Entry> entry = cache.find(name);
  if (!entry && !cache.alreadyReported(name))
    Director::get().assetFaults().report("no armature '" + name + "' is registered");
  return make<Armature>(std::move(entry));
}

Armature::Armature(std::shared_ptr<const ArmatureDataCache::Entry> entry) : entry_(std::move(entry)) {
  if (!entry_) return;
  pose_.resize(entry_->data.bones.size());
  size_t tracks = 0;
  for (const MovementData& m : entry_->data.movements) tracks = std::max(tracks, m.tracks.size());
  keyHints_.resize(tracks);
}

Armature::~Armature() = default;

const std::string& Armature::currentMovement() const { return movement_ ? movement_->name : emptyName(); }

const std::string& Armature::armatureName() const { return entry_ ? entry_->data.name : emptyName(); }

bool Armature::hasMovement(std::string_view name) const { return entry_ && entry_->data.movement(name); }

void Armature::play(const std::string& movement) {
  const MovementData* m = entry_ ? entry_->data.movement(movement) : nullptr;
  // Without data, the armature's absence has been said already.
  if (entry_ && !m)
    Director::get().assetFaults().report("armature '" + entry_->data.name + "' has no movement '" + movement + "'");
  movement_ = m;
  frame_ = 0;
  playing_ = m != nullptr;
  pendingStart_ = playing_;
  poseDirty_ = true;
  timeStart();
}

void Armature::timeStart() {
  const Director& d = Director::get();
  startMovesOn_ = d.armaturesAdvanced();
  heldFrame_ = d.advancingArmatures() ? d.frame() : -1;
}

void Armature::stop() {
  playing_ = false;
  pendingStart_ = false;
}

void Armature::setMovementEventCallback(RefCounted* target, MovementCallback callback) {
  target_ = target;
  callback_ = std::move(callback);
}

void Armature::deliver(MovementEvent event) {
  if (!callback_) return;
  // The handler may remove this armature or its owner: hold both until it returns. The name lives in the
  // armature data this node holds, so it stays valid even if the handler plays another movement.
  Ref<Armature> self(this);
  Ref<RefCounted> owner(target_);
  const std::string& name = movement_->name;
  MovementCallback cb = std::move(callback_);
  cb(this, event, name);
  if (!callback_) callback_ = std::move(cb);
}

int Armature::stepsToComplete() const {
  if (!isPlaying() || !movement_) return 0;
  // A start still to come takes a step of its own unless frame 0 has been shown already.
  const int startStep = pendingStart_ && !startMovesOn_ ? 1 : 0;
  return movement_->frames - frame_ + startStep;
}

void Armature::advance() {
  if (!playing_ || paused_ || !movement_) return;
  if (pendingStart_) {
    if (heldFrame_ == Director::get().frame() && Director::get().advancingArmatures()) return;
    pendingStart_ = false;
    deliver(MovementEvent::Start);
    // Unless the handler played again, stopped or paused: frame 0 shows in this frame or has been shown.
    if (pendingStart_ || !isPlaying() || !startMovesOn_) return;
  }
  ++frame_;
  poseDirty_ = true;
  if (frame_ < movement_->frames) return;
  if (movement_->loop) {
    frame_ = 0;
    deliver(MovementEvent::LoopComplete);
  } else {
    frame_ = movement_->frames - 1;
    playing_ = false;
    deliver(MovementEvent::Complete);
  }
}

void Armature::updatePose() const {
  if (!poseDirty_ || !entry_) return;
  poseDirty_ = false;
  const ArmatureData& data = entry_->data;
  // A bone without a track shows nothing but still carries its children.
  for (BonePose& p : pose_) p = BonePose{};
  if (!movement_) return;
  for (size_t t = 0; t < movement_->tracks.size(); ++t) {
    const Track& track = movement_->tracks[t];
    if (track.bone < 0 || static_cast<size_t>(track.bone) >= pose_.size()) continue;
    Keyframe k = sampleTrack(track, static_cast<float>(frame_), &keyHints_[t]);
    const std::vector<int>& pictures = data.bones[track.bone].pictures;
    BonePose& p = pose_[track.bone];
    p.world = Affine::make({k.x, k.y}, k.rotation, k.scaleX, k.scaleY);
    p.opacity = k.opacity;
    p.region = (k.picture >= 0 && static_cast<size_t>(k.picture) < pictures.size()) ? pictures[k.picture] : -1;
  }
  // Parents come before their children in bone order, so one pass composes each chain.
  for (size_t i = 0; i < pose_.size(); ++i) {
    int parent = data.bones[i].parent;
    if (parent < 0) continue;
    pose_[i].world = pose_[parent].world * pose_[i].world;
    pose_[i].opacity *= pose_[parent].opacity;
  }
}

Rect Armature::boundingBox() const {
  updatePose();
  Rect box;
  if (!entry_) return box;
  Affine toParent = nodeToParentTransform();
  for (const BonePose& p : pose_) {
    if (p.region < 0) continue;
    const TextureRegion& r = entry_->data.textures[p.region];
    Rect local{-r.pivotX * r.w, -r.pivotY * r.h, static_cast<float>(r.w), static_cast<float>(r.h)};
    box = box.united((toParent * p.world).applyRect(local));
  }
  if (box.empty()) return {position().x, position().y, 0, 0};
  return box;
}

void Armature::draw(Renderer& renderer, const Affine& world, float opacity) {
  updatePose();
  if (!entry_) return;
  for (const BonePose& p : pose_) {
    if (p.region < 0 || p.opacity <= 0) continue;
    Texture* texture = entry_->textures[p.region].get();
    if (!texture) continue;
    const TextureRegion& r = entry_->data.textures[p.region];
    Affine placed = world * p.world * Affine::translate({-r.pivotX * r.w, -r.pivotY * r.h});
    renderer.drawTexture(
        *texture, {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)},
        placed, opacity * p.opacity, r.opaque || texture->opaque());
  }
}

void Armature::onEnter() {
  Node::onEnter();
  if (pendingStart_) timeStart();
  Director::get().addPlayingArmature(this);
}

void Armature::onExit() {
  Director::get().removePlayingArmature(this);
  Node::onExit();
}

}  // namespace eng
