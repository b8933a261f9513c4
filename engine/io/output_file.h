#pragma once
#include <string>
#include <string_view>

namespace eng {

// A file the game makes (a screenshot, a dump), written so that nothing else is ever touched: the bytes go to a
// new PATH.tmp, made exclusively and never through a link, and only a commit renames it over PATH, which must be
// a new name or a regular file. Anything else at either name is left as it is and named in the reason.
class OutputFile {
public:
  OutputFile() = default;
  ~OutputFile();  // without a commit the temporary file is removed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Makes PATH.tmp, removing first a crash's leftover of ours there. False with the reason.
  bool create(const std::string& path, std::string& reason);
  // Every byte, or false: the first failure is kept (failure()) and later writes do nothing.
  bool write(std::string_view bytes);
  const std::string& failure() const { return failure_; }
  // Syncs the file, renames it over PATH (taking the mode of the regular file there) and syncs the folder. On a
  // failure, this one or a write's, the temporary file is removed and the reason given.
  bool commit(std::string& reason);

private:
  void discard();

  std::string path_, temporary_;
  int fd_ = -1;
  std::string failure_;
};

// Writes every byte to fd, going on after short writes and interruptions: 0, or the errno of the failure.
int writeAll(int fd, std::string_view bytes);

}  // namespace eng
