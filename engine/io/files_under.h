#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The regular files under a folder whose names end in `extension` (".png"), symlinks left out, the largest
// first (where jobs on them are shared among threads, the few large ones decide the time). Empty when the
// folder can't be read, or when it holds more than `mostEntries` (a folder given by mistake, a home or the
// root, is not walked through).
std::vector<std::string> filesUnder(const std::string& folder, std::string_view extension, size_t mostEntries = 20000);

}  // namespace eng
