#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/work_ahead.h"
#include "engine/render/picture_file.h"

namespace eng {

namespace {
// A scene's few large atlas pages decide the time; more threads than that only wait.
constexpr size_t kDecodeThreads = 4;
}  // namespace

// A picture checked ahead: sound, and the identity its file had before it was read (the room is the loader's to
// judge, by what is held by then).
std::optional<TextureCache::Checked> TextureCache::checkAheadJob(const std::string& fullPath) {
  Checked checked;
  std::string reason;
  if (!fileIdentity(fullPath, checked.file) || !checkPictureFile(fullPath, reason, SIZE_MAX, checked.picture))
    return std::nullopt;
  return checked;
}

Texture::Texture(std::string path, SDL_Surface* surface, bool fromFile)
    : path_(std::move(path)), opaque_(isOpaque(surface)), surface_(toRendererFormat(surface)), fromFile_(fromFile) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

Texture::Texture(std::string path, int width, int height, bool opaque)
    : path_(std::move(path)), opaque_(opaque), surface_(nullptr), width_(width), height_(height), fromFile_(true) {}

Texture::~Texture() {
  if (freeGpu) freeGpu(gpuHandle);
  SDL_FreeSurface(surface_);
}

void Texture::releasePixels() {
  if (!fromFile_) return;
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

SDL_Surface* Texture::takePixels() {
  if (!fromFile_ || !surface()) return nullptr;
  return std::exchange(surface_, nullptr);
}

SDL_Surface* Texture::surface() const {
  if (surface_ || !fromFile_ || reloadFailed_) return surface_;
  std::string reason;
  surface_ = toRendererFormat(decodePictureFile(path_, reason));
  if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
    reason = "its size changed";
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  if (!surface_) {
    reloadFailed_ = true;
    logLine("cannot load picture " + path_ + " again: " + (reason.empty() ? SDL_GetError() : reason));
  }
  return surface_;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

void TextureCache::clear() {
  ahead_.reset();
  textures_.clear();
  failed_.clear();
  waiting_.clear();
  checked_.clear();
  heldBytes_ = waitingBytes_ = 0;
}

void TextureCache::checkAhead(std::vector<std::string> fullPaths) {
  if (!keepsPixels_) ahead_ = std::make_unique<WorkAhead<Checked>>(std::move(fullPaths), kDecodeThreads, checkAheadJob);
}

Ref<Texture> TextureCache::load(const std::string& fullPath) {
  if (auto it = textures_.find(fullPath); it != textures_.end()) {
    it->second.asked = period_;
    return it->second.texture;
  }
  if (failed_.count(fullPath)) return nullptr;
  if (auto it = waiting_.find(fullPath); it != waiting_.end()) {
    Decoded decoded = std::move(it->second);
    waiting_.erase(it);
    waitingBytes_ -= decoded.bytes;
    // Decoded ahead, it is held only where loading it now would hold it.
    if (decoded.bytes > room()) {
      const bool kept = decoded.surface != nullptr;
      const int width = kept ? decoded.surface->w : decoded.check.width;
      const int height = kept ? decoded.surface->h : decoded.check.height;
      decoded.reason = roomProblem(width, height, room());
      decoded.surface.reset();
      decoded.check = {};
    }
    if (decoded.check.width > 0) return holdChecked(fullPath, decoded.check, decoded.file, decoded.identified);
    return store(fullPath, decoded.surface.release(), std::move(decoded.reason));
  }
  if (!keepsPixels_) return check(fullPath);
  std::string reason;
  SDL_Surface* surface = decodePictureFile(fullPath, reason, room());
  return store(fullPath, surface, std::move(reason));
}

Ref<Texture> TextureCache::check(const std::string& fullPath) {
  FileIdentity file;
  const bool identified = fileIdentity(fullPath, file);
  PictureCheck picture;
  std::string reason;
  std::optional<PictureCheck> known;
  if (std::optional ahead = ahead_ ? ahead_->take(fullPath) : std::nullopt; ahead && identified && ahead->file == file)
    known = ahead->picture;
  else if (const Checked* checked = checkedAlready(fullPath, file, identified))
    known = checked->picture;
  if (known) {
    picture = *known;
    reason = roomProblem(picture.width, picture.height, room());
  } else if (!checkPictureFile(fullPath, reason, room(), picture)) {
    return store(fullPath, nullptr, std::move(reason));
  }
  if (!reason.empty()) return store(fullPath, nullptr, std::move(reason));
  return holdChecked(fullPath, picture, file, identified);
}

void TextureCache::prefetch(const std::vector<std::string>& fullPaths) {
  std::vector<std::string> todo, hurried;
  std::vector<size_t> rooms;  // each picture's share of the budget, by its header
  size_t reserved = heldBytes_ + waitingBytes_ + copyBytes_;
  for (const std::string& path : fullPaths) {
    if (auto it = textures_.find(path); it != textures_.end()) it->second.asked = period_;
    if (auto it = waiting_.find(path); it != waiting_.end()) it->second.asked = period_;
    if (textures_.count(path) || failed_.count(path) || waiting_.count(path) ||
        std::find(todo.begin(), todo.end(), path) != todo.end())
      continue;
    if (!keepsPixels_ && ahead_ && ahead_->holds(path)) {
      hurried.push_back(path);
      continue;
    }
    if (FileIdentity file; !keepsPixels_ && fileIdentity(path, file) && checkedAlready(path, file, true)) continue;
    // Only what fits the budget with everything held and waiting decodes ahead; load() decides on the rest in
    // the order of the loads, and says what is wrong with a header that is not sound.
    int width = 0, height = 0;
    if (!pictureFileSize(path, width, height) || width > kMaxPictureSide || height > kMaxPictureSide) continue;
    const size_t bytes = pictureBytes(width, height);
    if (bytes > budget_ || reserved > budget_ - bytes) continue;
    reserved += bytes;
    todo.push_back(path);
    rooms.push_back(bytes);
  }
  if (!hurried.empty()) ahead_->hurry(hurried);
  std::vector<Decoded> results(todo.size());
  // Pictures not kept are checked as load() checks them, so that a scene's pages are never all held together.
  runInParallel(todo.size(), kDecodeThreads, [&, keep = keepsPixels_](size_t i) {
    Decoded& d = results[i];
    if (!keep) {
      d.identified = fileIdentity(todo[i], d.file);
      if (checkPictureFile(todo[i], d.reason, rooms[i], d.check))
        d.bytes = pictureBytes(d.check.width, d.check.height);
      else
        d.check = {};
      return;
    }
    SDL_Surface* surface = decodePictureFile(todo[i], d.reason, rooms[i]);
    if (surface) d.bytes = pictureBytes(surface->w, surface->h);
    d.surface = {surface, SDL_FreeSurface};
  });
  for (size_t i = 0; i < todo.size(); ++i) {
    results[i].asked = period_;
    waitingBytes_ += results[i].bytes;
    waiting_.emplace(std::move(todo[i]), std::move(results[i]));
  }
}

void TextureCache::dropUnused(long period) {
  std::erase_if(textures_, [&](const auto& kv) {
    const bool unused = kv.second.asked < period && kv.second.texture->referenceCount() == 1;
    if (unused) heldBytes_ -= pictureBytes(kv.second.texture->width(), kv.second.texture->height());
    return unused;
  });
  std::erase_if(waiting_, [&](const auto& kv) {
    const bool unused = kv.second.asked < period;
    if (unused) waitingBytes_ -= kv.second.bytes;
    return unused;
  });
}

Ref<Texture> TextureCache::store(const std::string& fullPath, SDL_Surface* surface, std::string reason) {
  Ref<Texture> texture;
  if (surface) {
    texture = make<Texture>(fullPath, surface, true);
    if (!texture->holdsPixels()) reason = std::string("cannot be converted: ") + SDL_GetError();
  }
  if (!texture || !texture->holdsPixels()) {
    failed_[fullPath] = true;
    reportAssetFault(faults_, "cannot load picture " + fullPath + ": " + reason);
    return nullptr;
  }
  if (!keepsPixels_) texture->releasePixels();
  return hold(fullPath, std::move(texture));
}

const TextureCache::Checked* TextureCache::checkedAlready(const std::string& fullPath, const FileIdentity& file,
                                                          bool identified) const {
  if (!identified) return nullptr;
  auto it = checked_.find(fullPath);
  return it != checked_.end() && it->second.file == file ? &it->second : nullptr;
}

Ref<Texture> TextureCache::holdChecked(const std::string& fullPath, const PictureCheck& picture,
                                       const FileIdentity& file, bool identified) {
  if (identified) checked_[fullPath] = Checked{file, picture};
  return hold(fullPath, make<Texture>(fullPath, picture.width, picture.height, picture.opaque));
}

Ref<Texture> TextureCache::hold(const std::string& fullPath, Ref<Texture> texture) {
  heldBytes_ += pictureBytes(texture->width(), texture->height());
  textures_[fullPath] = Held{texture, period_};
  return texture;
}

}  // namespace eng
