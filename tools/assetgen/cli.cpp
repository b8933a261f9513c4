#include "cli.h"

#include <string_view>

namespace assetgen {

const char* const kUsage =
    "usage: assetgen --out DIR [--only NAME] [--download]\n"
    "  --out DIR    write the asset tree into DIR\n"
    "  --only NAME  write one unit only (the units are listed below)\n"
    "  --download   smaller to download (the browser build's tree): pictures at the highest compression,\n"
    "               sounds as IMA ADPCM\n"
    "  --help       show this text\n";

Options parseOptions(int argc, const char* const* argv) {
  Options options;
  bool haveOut = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))
        throw UsageError(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--out") {
      if (haveOut) throw UsageError("--out given twice");
      options.out = value();
      haveOut = true;
    } else if (arg == "--download") {
      options.download = true;
    } else if (arg == "--only") {
      if (!options.only.empty()) throw UsageError("--only given twice");
      options.only = value();
    } else {
      throw UsageError("unknown argument '" + std::string(arg) + "'");
    }
  }
  if (!options.help && !haveOut) throw UsageError("--out DIR is required");
  if (haveOut && options.out.empty()) throw UsageError("--out needs a folder name");
  return options;
}

}  // namespace assetgen
