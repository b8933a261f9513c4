#pragma once
#include <sys/types.h>
#include <string>

// The file steps behind the settings store. Each one looks before it acts and never follows a link it was not
// asked to, blocks on a FIFO or replaces anything but a regular file.
namespace eng::store_files {

// What a path names once every symlink at its end is followed.
struct Target {
  enum class Kind { Missing, Regular, Other, Unreachable };
  Kind kind = Kind::Missing;
  std::string file;     // the path with the links at its end followed: the file to read, write and keep aside
  std::string what;     // Other: "a folder", "a device", "a FIFO", "a socket", "a symlink loop"; Unreachable: why
  bool linked = false;  // the path itself is a symlink
};
Target findTarget(const std::string& path);

enum class Read { Done, Missing, TooLarge, Failed };
// Reads a regular file whole, opened without blocking and not through a link; the reason when not Done.
Read readRegular(const std::string& file, off_t maxSize, std::string& text, std::string& reason);

enum class Write { Done, InTheWay, Failed };
// Creates a file that must not exist yet (exclusively, never through a link), writes text and syncs it.
// InTheWay: something already has the name and is left untouched. Failed: the reason names the step, and a
// half-written file is removed.
Write writeNew(const std::string& file, const std::string& text, std::string& reason);

// Removes a regular file of ours left at this name by a crash; anything else there stays and the reason says
// what is in the way ("FILE is in the way (a symlink)").
bool removeStale(const std::string& file, std::string& reason);

// Keeps a copy of bytes under the first free name FILE.corrupt-N (N from 1): written whole to a new temporary
// file first and then given the name, so a kill never leaves half a copy there; an existing one is never
// replaced. The name taken, or empty with the reason.
std::string copyAside(const std::string& file, const std::string& bytes, std::string& reason);

// An advisory lock on FILE.lock (made once, never written, never removed), held while the object lives, so
// that two programs' read-merge-write of FILE never interleave. Waits a while for another holder; held()
// false with the reason when it could not be had.
class Lock {
public:
  explicit Lock(const std::string& file);
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  bool held() const { return fd_ >= 0; }
  const std::string& reason() const { return reason_; }

private:
  int fd_ = -1;
  std::string reason_;
};

std::string folderOf(const std::string& file);  // "" for a bare name
// Makes a rename in the folder durable; false with the reason.
bool syncFolder(const std::string& folder, std::string& reason);

}  // namespace eng::store_files
