#include "engine/run/dump_file.h"

#include <unistd.h>
#include <cstring>

namespace eng {
namespace {

std::string failedOn(const std::string& path, const std::string& why) {
  return "cannot write the dump file " + path + ": " + why;
}

}  // namespace

bool DumpFile::open(const std::string& path, std::string& error) {
  // The browser build prints what goes to /dev/stdout on the console; the name is never opened.
  if (path == "-" || path == "/dev/stdout") {
    toStdout_ = true;
    return true;
  }
  std::string reason;
  if (!file_.create(path, reason)) {
    error = failedOn(path, reason);
    return false;
  }
  path_ = path;
  return true;
}

bool DumpFile::write(std::string_view text) {
  if (failed()) return false;
  if (toStdout_) {
    if (int e = writeAll(STDOUT_FILENO, text)) error_ = std::string("cannot write the dump: ") + std::strerror(e);
  } else if (!file_.write(text)) {
    error_ = failedOn(path_, file_.failure());
  }
  return !failed();
}

bool DumpFile::finish() {
  if (path_.empty()) return true;
  std::string reason;
  const bool committed = file_.commit(reason);
  if (!committed) error_ = failedOn(path_, reason);
  path_.clear();  // put in place, or failed: either way done
  return committed;
}

}  // namespace eng
