#include "engine/io/files_under.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace eng {

std::vector<std::string> filesUnder(const std::string& folder, std::string_view extension, size_t mostEntries) {
  namespace fs = std::filesystem;
  std::vector<std::pair<uintmax_t, std::string>> found;
  std::error_code error;
  size_t entries = 0;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    if (++entries > mostEntries) return {};
    if (!it->path().native().ends_with(extension)) continue;
    std::error_code statError;
    if (it->is_symlink(statError) || !it->is_regular_file(statError)) continue;
    const uintmax_t size = it->file_size(statError);
    if (!statError) found.emplace_back(size, it->path().string());
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  std::vector<std::string> paths;
  paths.reserve(found.size());
  for (auto& [size, path] : found) paths.push_back(std::move(path));
  return paths;
}

}  // namespace eng
