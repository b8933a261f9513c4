#pragma once
#include <string>
#include <string_view>

#include "engine/io/output_file.h"

namespace eng {

// Where the state dumps of a run go. The lines go to FILE.tmp as they are made (a crash leaves those so far
// there) and the file is renamed over FILE once the run is over; "-" and /dev/stdout are the standard output,
// written to as it is, nothing opened.
class DumpFile {
public:
  // False with the reason when FILE can't be written: anything but a new name or a regular file is refused.
  bool open(const std::string& path, std::string& error);
  // False once a line could not be written (error() says why); nothing more is written after.
  bool write(std::string_view text);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Puts the lines in place once the run is over and no write failed; false with error() when that fails.
  // Without it (a failed write) the temporary file is removed. A second call does nothing.
  bool finish();

private:
  std::string path_;  // empty: not opened, or the standard output
  bool toStdout_ = false;
  OutputFile file_;
  std::string error_;
};

}  // namespace eng
