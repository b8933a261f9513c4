#include "engine/io/store_files.h"

#include "engine/io/output_file.h"
#include "engine/io/read_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

namespace eng::store_files {
namespace {

// As many links as the system itself follows before it calls the chain a loop.
constexpr int kMaxLinks = 40;
constexpr int kMaxAside = 10000;
// Another copy of the game holds the lock for a few milliseconds; much longer is something else.
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kLockPoll = std::chrono::milliseconds(5);

std::string errnoText() { return std::strerror(errno); }

Read readOpen(int fd, off_t maxSize, std::string& text, std::string& reason) {
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    reason = errnoText();
    return Read::Failed;
  }
  if (!S_ISREG(st.st_mode)) {
    reason = fileKind(st.st_mode);  // put there since it was looked at
    return Read::Failed;
  }
  if (st.st_size > maxSize) {
    reason = "larger than " + std::to_string(maxSize >> 20) + " MB";
    return Read::TooLarge;
  }
  text.resize(size_t(st.st_size));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = errnoText();
      return Read::Failed;
    }
    if (n == 0) break;  // shrank while we read
    done += size_t(n);
  }
  text.resize(done);
  return Read::Done;
}

std::string asideName(const std::string& file, int n) { return file + ".corrupt-" + std::to_string(n); }

}  // namespace

Target findTarget(const std::string& path) {
  Target t;
  t.file = path;
  for (int links = 0;; ++links) {
    struct stat st;
    if (::lstat(t.file.c_str(), &st) != 0) {
      // Nothing there (or a plain file where a folder should be): a save will make it or say why it can't.
      if (errno == ENOENT || errno == ENOTDIR) {
        t.kind = Target::Kind::Missing;
      } else if (errno == ELOOP) {
        t.kind = Target::Kind::Other;
        t.what = "a symlink loop";
      } else {
        t.kind = Target::Kind::Unreachable;
        t.what = errnoText();
      }
      return t;
    }
    if (!S_ISLNK(st.st_mode)) {
      t.kind = S_ISREG(st.st_mode) ? Target::Kind::Regular : Target::Kind::Other;
      if (!S_ISREG(st.st_mode)) t.what = fileKind(st.st_mode);
      return t;
    }
    std::error_code ec;
    std::filesystem::path link = std::filesystem::read_symlink(t.file, ec);
    if (ec || links == kMaxLinks) {
      t.kind = ec ? Target::Kind::Unreachable : Target::Kind::Other;
      t.what = ec ? ec.message() : "a symlink loop";
      return t;
    }
    t.file = (std::filesystem::path(t.file).parent_path() / link).string();  // an absolute link replaces it all
    t.linked = true;
  }
}

Read readRegular(const std::string& file, off_t maxSize, std::string& text, std::string& reason) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return Read::Missing;
  if (fd < 0) {
    reason = errnoText();
    return Read::Failed;
  }
  Read result = readOpen(fd, maxSize, text, reason);
  ::close(fd);
  return result;
}

Write writeNew(const std::string& file, const std::string& text, std::string& reason) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) return reason = "create " + file + ": " + errnoText(), Write::InTheWay;
  if (fd < 0) return reason = "create " + file + ": " + errnoText(), Write::Failed;
  if (int error = writeAll(fd, text); error == 0 && ::fsync(fd) == 0) {
    if (::close(fd) == 0) return Write::Done;
    reason = "close " + file + ": " + errnoText();
  } else {
    if (error != 0) errno = error;
    reason = "write " + file + ": " + errnoText();
    ::close(fd);
  }
  ::unlink(file.c_str());  // ours: made just now
  return Write::Failed;
}

bool removeStale(const std::string& file, std::string& reason) {
  struct stat st;
  if (::lstat(file.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;  // gone meanwhile
    return reason = "look at " + file + ": " + errnoText(), false;
  }
  // Ours is a regular file with one name, made by this user; a link, a folder or another's file stays.
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) {
    std::string what = S_ISREG(st.st_mode) ? "a file this program did not make" : fileKind(st.st_mode);
    return reason = file + " is in the way (" + what + ")", false;
  }
  if (::unlink(file.c_str()) != 0 && errno != ENOENT)
    return reason = "remove the leftover " + file + ": " + errnoText(), false;
  return true;
}

std::string copyAside(const std::string& file, const std::string& bytes, std::string& reason) {
  std::string tmp = file + ".corrupt.tmp";
  Write written = writeNew(tmp, bytes, reason);
  if (written == Write::InTheWay && removeStale(tmp, reason)) written = writeNew(tmp, bytes, reason);
  if (written != Write::Done) return {};
  reason.clear();
  std::string taken;
  for (int n = 1; n <= kMaxAside && taken.empty() && reason.empty(); ++n) {
    std::string aside = asideName(file, n);
    // A second name for the whole copy: link never replaces what is there.
    if (::link(tmp.c_str(), aside.c_str()) == 0) {
      taken = aside;
    } else if (errno == EEXIST) {
      continue;
    } else if (errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP) {
      // A file system without hard links: look first, then rename.
      struct stat st;
      if (::lstat(aside.c_str(), &st) == 0) continue;
      if (errno == ENOENT && ::rename(tmp.c_str(), aside.c_str()) == 0) return aside;
      reason = "rename " + tmp + ": " + errnoText();
    } else {
      reason = "link " + aside + ": " + errnoText();
    }
  }
  ::unlink(tmp.c_str());
  if (taken.empty() && reason.empty()) reason = "no free name " + file + ".corrupt-N";
  return taken;
}

Lock::Lock(const std::string& file) {
  std::string name = file + ".lock";
  fd_ = ::open(name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    reason_ = errno == ELOOP ? name + " is in the way (a symlink); remove it so that progress can be saved"
                             : "open the lock file " + name + ": " + errnoText();
    return;
  }
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    reason_ = "look at the lock file " + name + ": " + errnoText();
  } else if (!S_ISREG(st.st_mode)) {
    reason_ = name + " is in the way (" + fileKind(st.st_mode) + "); remove it so that progress can be saved";
  } else {
    auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
        reason_ = errno == EWOULDBLOCK ? "another program holds the lock " + name : "lock " + name + ": " + errnoText();
        break;
      }
      std::this_thread::sleep_for(kLockPoll);
    }
    if (reason_.empty()) return;
  }
  ::close(fd_);
  fd_ = -1;
}

Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

std::string folderOf(const std::string& file) { return std::filesystem::path(file).parent_path().string(); }

bool syncFolder(const std::string& folder, std::string& reason) {
  std::string name = folder.empty() ? "." : folder;
  int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Some file systems can't sync a folder; the rename has happened all the same.
  bool ok = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
  if (!ok) reason = "sync folder " + name + ": " + errnoText();
  if (fd >= 0) ::close(fd);
  return ok;
}

}  // namespace eng::store_files
