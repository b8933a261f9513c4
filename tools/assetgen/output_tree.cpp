#include "output_tree.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace assetgen {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& what, int error) {
  throw WriteError("cannot write " + path.string() + ": " + what + ": " + std::strerror(error));
}

void writeAll(int fd, const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      fail(path, "write", error);
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void OutputTree::write(std::string_view relativePath, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path path = root_ / std::filesystem::path(relativePath);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) fail(path.parent_path(), "create folder", ec.value());

  std::filesystem::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail(temporary, "open", errno);
  writeAll(fd, temporary, bytes);
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    fail(temporary, "fsync", error);
  }
  if (::close(fd) != 0) fail(temporary, "close", errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(path, "rename", error);
  }
  ++files_;
  bytes_ += bytes.size();
}

void OutputTree::write(std::string_view relativePath, std::string_view text) {
  write(relativePath, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace assetgen
