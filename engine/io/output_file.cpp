#include "engine/io/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "engine/io/read_file.h"
#include "engine/io/store_files.h"

namespace eng {
namespace {

// errno is read first, before the text is put together.
std::string stepFailed(const char* step, const std::string& file) {
  int error = errno;
  return std::string(step) + " " + file + ": " + std::strerror(error);
}

int openNew(const std::string& file) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// A new name or a regular file may be written over (mode: the file's permission bits, or -1 for a new name);
// anything else not.
bool replaceable(const std::string& path, int& mode, std::string& reason) {
  struct stat st;
  mode = -1;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    return reason = stepFailed("look at", path), false;
  }
  if (!S_ISREG(st.st_mode))
    return reason = std::string("it is ") + fileKind(st.st_mode) + ", not a regular file", false;
  mode = int(st.st_mode & 0777);
  return true;
}

}  // namespace

OutputFile::~OutputFile() { discard(); }

void OutputFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());  // ours: made by create
  fd_ = -1;
  temporary_.clear();
}

bool OutputFile::create(const std::string& path, std::string& reason) {
  discard();
  failure_.clear();
  int mode;
  if (!replaceable(path, mode, reason)) return false;
  std::string temporary = path + ".tmp";
  int fd = openNew(temporary);
  if (fd < 0 && errno == EEXIST) {
    if (!store_files::removeStale(temporary, reason)) return false;
    fd = openNew(temporary);
  }
  if (fd < 0) return reason = stepFailed("create", temporary), false;
  path_ = path;
  temporary_ = temporary;
  fd_ = fd;
  return true;
}

bool OutputFile::write(std::string_view bytes) {
  if (!failure_.empty()) return false;
  if (int error = writeAll(fd_, bytes)) {
    errno = error;
    failure_ = stepFailed("write", temporary_);
    return false;
  }
  return true;
}

bool OutputFile::commit(std::string& reason) {
  auto fail = [&](std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
    reason = failure_;
    discard();
    return false;
  };
  if (!failure_.empty()) return fail({});
  // Looked at again: something else may have taken the name since create.
  int mode;
  std::string why;
  if (!replaceable(path_, mode, why)) return fail(why);
  if (mode >= 0 && ::fchmod(fd_, mode_t(mode)) != 0) return fail(stepFailed("set the mode of", temporary_));
  if (::fsync(fd_) != 0) return fail(stepFailed("sync", temporary_));
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(stepFailed("close", temporary_));
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    int error = errno;
    return fail("rename " + temporary_ + " to " + path_ + ": " + std::strerror(error));
  }
  temporary_.clear();  // it is the file now
  if (!store_files::syncFolder(store_files::folderOf(path_), why)) return fail(why);
  return true;
}

int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

}  // namespace eng
