#pragma once
// Tells a test when another thread has read a file: a read ahead of time is then known to have happened, with
// no guess at how long it takes.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <thread>

// Work ahead runs beside the thread that takes it, so only where there is more than one core.
inline bool worksAhead() { return std::thread::hardware_concurrency() > 1; }

class ReadWatch {
public:
  // Watches from now on: make it before whatever reads the file starts.
  explicit ReadWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, path.c_str(), IN_CLOSE_NOWRITE);
  }
  ~ReadWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;

  // True once the file was opened for reading and closed again; false when that does not happen in time.
  bool waitForRead(int milliseconds = 10000) {
    pollfd p{fd_, POLLIN, 0};
    if (fd_ < 0 || ::poll(&p, 1, milliseconds) != 1) return false;
    alignas(inotify_event) char events[4096];
    return ::read(fd_, events, sizeof events) > 0;
  }

private:
  int fd_;
};
