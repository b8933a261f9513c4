#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

enum class ReadProblem { None, Missing, NotRegular, TooLarge, Unreadable };

// Reads a whole regular file of at most maxBytes into text. A folder, device, FIFO or socket is refused
// before it is opened, and opening never waits (a FIFO swapped in meanwhile is refused too). With
// followLinks false a symlink at the path is refused. On a problem, reason says it in a few words
// ("is a folder", "Permission denied").
ReadProblem readRegularFile(const std::string& path, size_t maxBytes, std::string& text, std::string& reason,
                            bool followLinks = true);

// The first `count` bytes of a regular file (fewer when it is shorter), whatever its size, under the same
// rules as readRegularFile (links followed).
ReadProblem readFileHead(const std::string& path, size_t count, std::string& text, std::string& reason);

// What tells one version of a file from another without reading it: rewritten, replaced or touched, a file
// shows another identity.
struct FileIdentity {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};
// The identity of the file at path (links followed); false when it can't be had.
bool fileIdentity(const std::string& path, FileIdentity& identity);

// "a folder", "a device", "a FIFO", "a socket", "a symlink" or "not a regular file", for a stat mode.
const char* fileKind(unsigned mode);

}  // namespace eng
