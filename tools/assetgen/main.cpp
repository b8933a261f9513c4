// assetgen: writes every picture, armature, layout and sound the game loads.
#include "cli.h"
#include "output_tree.h"
#include "png_file.h"
#include "units.h"
#include "wav.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
  using namespace assetgen;
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "assetgen: %s\n%s%s\n", e.what(), kUsage, unitList().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s%s\n", kUsage, unitList().c_str());
    return 0;
  }

  if (options.download) {
    encodePngsForDownload();
    encodeWavsForDownload();
  }

  std::vector<const Unit*> chosen;
  for (const Unit& unit : units())
    if (options.only.empty() ? !unit.onRequest : unit.name == options.only) chosen.push_back(&unit);
  if (chosen.empty()) {
    std::fprintf(stderr, "assetgen: no unit named '%s'\n%s\n", options.only.c_str(), unitList().c_str());
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  OutputTree out(options.out);
  try {
    for (const Unit* unit : chosen) unit->write(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("assetgen: %d files, %.1f MB into %s in %.2f s\n", out.filesWritten(),
              static_cast<double>(out.bytesWritten()) / 1e6, options.out.string().c_str(), took.count());
  return 0;
}
