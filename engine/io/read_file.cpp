#include "engine/io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {

const char* fileKind(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symlink";
  return "not a regular file";
}

namespace {

// The whole file when it holds at most maxBytes (else TooLarge), or with `head` only its first maxBytes.
ReadProblem readFile(const std::string& path, size_t maxBytes, bool head, std::string& text, std::string& reason,
                     bool followLinks) {
  auto failed = [&](ReadProblem problem, std::string why) {
    reason = std::move(why);
    return problem;
  };
  auto errnoProblem = [&] {
    ReadProblem problem = errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing : ReadProblem::Unreadable;
    return failed(problem, std::strerror(errno));
  };
  struct stat st;
  if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return errnoProblem();
  if (!S_ISREG(st.st_mode)) return failed(ReadProblem::NotRegular, std::string("is ") + fileKind(st.st_mode));

  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
  if (fd < 0 && errno == ELOOP) return failed(ReadProblem::NotRegular, "is a symlink");
  if (fd < 0) return errnoProblem();
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) return errnoProblem();
  if (!S_ISREG(st.st_mode)) return failed(ReadProblem::NotRegular, std::string("is ") + fileKind(st.st_mode));
  if (!head && static_cast<unsigned long long>(st.st_size) > maxBytes)
    return failed(ReadProblem::TooLarge, std::to_string(st.st_size) + " bytes, more than the " +
                                             std::to_string(maxBytes) + " this file may hold");

  text.resize(std::min(static_cast<size_t>(st.st_size), maxBytes));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errnoProblem();
    if (n == 0) break;  // shrank while we read
    done += static_cast<size_t>(n);
  }
  text.resize(done);
  return ReadProblem::None;
}

}  // namespace

ReadProblem readRegularFile(const std::string& path, size_t maxBytes, std::string& text, std::string& reason,
                            bool followLinks) {
  return readFile(path, maxBytes, false, text, reason, followLinks);
}

bool fileIdentity(const std::string& path, FileIdentity& identity) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  identity = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size),
              static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
  return true;
}

ReadProblem readFileHead(const std::string& path, size_t count, std::string& text, std::string& reason) {
  return readFile(path, count, true, text, reason, true);
}

}  // namespace eng
