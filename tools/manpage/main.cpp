// sandbag_manpage OUT: writes the manual page sandbag(6) to OUT, made from the text of `sandbag --help`, so
// the two never disagree. Run by the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_line.h"
#include "tools/manpage/man_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sandbag_manpage OUT\n");
    return 2;
  }
  std::string page, error;
  if (!makeManPage(kUsage, SANDBAG_VERSION, page, error)) {
    std::fprintf(stderr, "sandbag_manpage: %s\n", error.c_str());
    return 1;
  }
  // A half-written page must not look finished to the next build: write beside it, then rename.
  const std::filesystem::path out = argv[1];
  std::filesystem::path temporary = out;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << page;
    file.close();
    if (!file) {
      std::fprintf(stderr, "sandbag_manpage: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "sandbag_manpage: cannot rename %s: %s\n", temporary.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
