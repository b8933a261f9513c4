#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/io/asset_faults.h"
#include "engine/io/read_file.h"
#include "engine/render/picture_file.h"

struct SDL_Surface;

namespace eng {

template <class Result>
class WorkAhead;

// A decoded picture. Its pixels stay in memory for any renderer to upload, unless the renderer holding it lets
// them go (a window's does, once uploaded); a picture from a file then decodes it again if another one asks.
class Texture : public RefCounted {
public:
  Texture(std::string path, SDL_Surface* surface, bool fromFile = false);
  // A picture from a file, checked and let go: its pixels are decoded again when asked for.
  Texture(std::string path, int width, int height, bool opaque);
  ~Texture() override;

  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels, decoded again when they were let go; nullptr when that fails (said once).
  SDL_Surface* surface() const;
  bool holdsPixels() const { return surface_ != nullptr; }
  // Lets go of the pixels when the file can give them again.
  void releasePixels();
  // Hands the pixels (ARGB8888) over to the caller, who frees them, when the file can give them again;
  // nullptr otherwise. A renderer that keeps its own copy takes them instead of copying them.
  SDL_Surface* takePixels();
  // Decoded from a file without transparency (no alpha channel, no palette, no colour key).
  bool opaque() const { return opaque_; }

  // The renderer that uploaded this picture keeps its handle here (one renderer per process draws).
  void* gpuHandle = nullptr;
  const void* gpuOwner = nullptr;
  void (*freeGpu)(void*) = nullptr;

private:
  std::string path_;
  bool opaque_;  // before surface_: it looks at the picture as decoded, before any conversion
  mutable SDL_Surface* surface_;
  int width_ = 0, height_ = 0;
  bool fromFile_;
  mutable bool reloadFailed_ = false;
};

// One copy of each picture file, by full path.
class TextureCache {
public:
  TextureCache();
  ~TextureCache();
  // nullptr, and an asset fault once per path, when the file is missing, can't be read, is not a PNG or BMP,
  // is larger than the engine draws or does not decode.
  Ref<Texture> load(const std::string& fullPath);
  // Decodes every picture not held or waiting yet on a few threads and keeps it aside for load(), so what is
  // held and said stays what load() alone gives, in the order of the loads.
  void prefetch(const std::vector<std::string>& fullPaths);
  void clear();
  size_t size() const { return textures_.size(); }
  // What is loaded or prefetched from now on is marked as asked for in this period.
  void setPeriod(long period) { period_ = period; }
  // Lets go of every picture last asked for before `period` that nothing else holds (no sprite, no armature
  // data): it is decoded again if it is asked for again.
  void dropUnused(long period);
  // Pictures are checked as they load, then their pixels let go until something draws them (for a process
  // with no renderer of its own). A file checked once is not decoded again to be checked while it stays the
  // same file on disk (same identity).
  void setKeepsPixels(bool on) { keepsPixels_ = on; }
  // With pixels not kept: these files are checked on worker threads from now on, before anything asks for
  // them; a load then takes the check while the file stays the same file.
  void checkAhead(std::vector<std::string> fullPaths);
  // Where faults go; without, they are only said.
  void setFaults(AssetFaults* faults) { faults_ = faults; }
  // The pictures held take at most this many bytes decoded (kPictureBudgetBytes unless set), whether their
  // pixels are kept or not: a load past it is refused before decoding, as an asset fault, and stays refused.
  // Pictures decoded ahead count too, so that held and waiting together stay within it.
  void setBudget(size_t bytes) { budget_ = bytes; }
  // Held and waiting, decoded.
  size_t decodedBytes() const { return heldBytes_ + waitingBytes_; }
  // What the renderer holds in copies of the pictures (scaled once to its target) counts against the budget
  // too: a copy is made only where it fits, and loads have that much less room.
  void setCopyBytes(size_t bytes) { copyBytes_ = bytes; }
  size_t copyBytes() const { return copyBytes_; }
  bool copyFits(size_t bytes) const { return bytes <= room(); }

private:
  struct Decoded {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, nullptr};
    std::string reason;
    long asked = 0;
    // Checked, and nothing kept, when pixels are not kept (no surface then; no width when it failed).
    PictureCheck check;
    size_t bytes = 0;   // counted against the budget
    FileIdentity file;  // taken before it was read
    bool identified = false;
  };
  // A picture file that decoded soundly, as it was then.
  struct Checked {
    FileIdentity file;
    PictureCheck picture;
  };
  static std::optional<Checked> checkAheadJob(const std::string& fullPath);
  struct Held {
    Ref<Texture> texture;
    long asked = 0;
  };
  Ref<Texture> store(const std::string& fullPath, SDL_Surface* surface, std::string reason);
  // A picture whose pixels are not kept: checked, or taken as checked while its file stays the same file.
  Ref<Texture> check(const std::string& fullPath);
  // The check of this file when its identity still stands, else null.
  const Checked* checkedAlready(const std::string& fullPath, const FileIdentity& file, bool identified) const;
  // Holds a picture checked and not kept, and notes the check when the file's identity was had.
  Ref<Texture> holdChecked(const std::string& fullPath, const PictureCheck& picture, const FileIdentity& file,
                           bool identified);
  // Keeps the texture and counts its pixels against the budget.
  Ref<Texture> hold(const std::string& fullPath, Ref<Texture> texture);
  // What a load may still take.
  size_t room() const { return budget_ > heldBytes_ + copyBytes_ ? budget_ - heldBytes_ - copyBytes_ : 0; }

  std::map<std::string, Decoded, std::less<>> waiting_;  // prefetched, not loaded yet
  std::map<std::string, Held, std::less<>> textures_;
  std::map<std::string, bool, std::less<>> failed_;
  std::map<std::string, Checked, std::less<>> checked_;
  std::unique_ptr<WorkAhead<Checked>> ahead_;  // checks under way before anything asks
  AssetFaults* faults_ = nullptr;
  long period_ = 0;
  bool keepsPixels_ = true;
  size_t budget_ = kPictureBudgetBytes;
  size_t heldBytes_ = 0, waitingBytes_ = 0, copyBytes_ = 0;
};

}  // namespace eng
