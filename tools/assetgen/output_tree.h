#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assetgen {

// A file of the tree could not be written.
class WriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The folder the tree is written into. Each file is written to a temporary name beside it, synced and
// renamed over the real name, so a reader never sees half a file.
class OutputTree {
public:
  explicit OutputTree(std::filesystem::path root) : root_(std::move(root)) {}

  void write(std::string_view relativePath, std::span<const std::uint8_t> bytes);
  void write(std::string_view relativePath, std::string_view text);

  int filesWritten() const { return files_; }
  std::uintmax_t bytesWritten() const { return bytes_; }

private:
  std::filesystem::path root_;
  int files_ = 0;
  std::uintmax_t bytes_ = 0;
};

}  // namespace assetgen
