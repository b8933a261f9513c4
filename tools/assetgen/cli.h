#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace assetgen {

// The command line was not understood.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path out;
  std::string only;       // empty: every unit
  bool download = false;  // pictures made small to download rather than quick to decode (the browser's)
  bool help = false;
};

extern const char* const kUsage;

// Throws UsageError for anything but `--out DIR [--only NAME] [--download]` or `--help`.
Options parseOptions(int argc, const char* const* argv);

}  // namespace assetgen
