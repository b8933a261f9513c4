#include "engine/core/stderr_capture.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

namespace eng {

StderrCapture::StderrCapture() {
#ifdef __EMSCRIPTEN__
  return;  // a browser's stderr is its console: swapped away once, it would never show a line again
#endif
  std::FILE* file = std::tmpfile();
  if (!file) return;
  file_ = ::dup(::fileno(file));
  std::fclose(file);  // the file lives on, nameless, as long as file_ is open
  std::fflush(stderr);
  saved_ = file_ >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
  if (saved_ < 0 || ::dup2(file_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    if (file_ >= 0) ::close(file_);
    saved_ = file_ = -1;
  }
}

StderrCapture::~StderrCapture() { release(); }

std::string StderrCapture::release() {
  if (saved_ < 0) return {};
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  saved_ = -1;
  std::string caught;
  char buffer[4096];
  ::lseek(file_, 0, SEEK_SET);
  for (ssize_t n; (n = ::read(file_, buffer, sizeof buffer)) > 0 && caught.size() < 65536;)
    caught.append(buffer, static_cast<size_t>(n));
  ::close(file_);
  file_ = -1;
  std::string joined;
  for (size_t start = 0; start < caught.size();) {
    size_t end = caught.find('\n', start);
    if (end == std::string::npos) end = caught.size();
    if (end > start) joined += (joined.empty() ? "" : "; ") + caught.substr(start, end - start);
    start = end + 1;
  }
  return joined;
}

}  // namespace eng
