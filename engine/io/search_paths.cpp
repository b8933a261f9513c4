#include "engine/io/search_paths.h"

#include <sys/stat.h>
#include <algorithm>

namespace eng {
namespace {

std::string join(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

bool hasParentComponent(std::string_view name) {
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void SearchPaths::setAssetRoot(std::string root) {
  root_ = std::move(root);
  answers_.clear();
  current_ = nullptr;
}

void SearchPaths::setSearchPaths(std::vector<std::string> paths) {
  paths_ = std::move(paths);
  current_ = nullptr;
}

std::vector<std::string> SearchPaths::candidates(std::string_view name) const {
  if (name.empty() || hasParentComponent(name)) return {};
  if (name.front() == '/') return {std::string(name)};
  std::vector<std::string> out;
  for (const std::string& p : paths_) out.push_back(join(join(root_, p), name));
  out.push_back(join(root_, name));
  return out;
}

std::string SearchPaths::resolve(std::string_view name) const {
  for (const std::string& path : candidates(name))
    if (isRegularFile(path)) return path;
  return {};
}

void SearchPaths::recordFailure(std::string_view name) {
  ++failedLookups_;
  bool first = std::find(failedNames_.begin(), failedNames_.end(), name) == failedNames_.end();
  if (first) failedNames_.emplace_back(name);
  if (!first && !strict()) return;
  std::string message = "asset not found: '" + std::string(name) + "'";
  std::vector<std::string> tried = candidates(name);
  if (tried.empty()) message += " (refused: empty or with a '..' component)";
  for (size_t i = 0; i < tried.size(); ++i) message += (i ? ", " : " (tried ") + tried[i];
  if (!tried.empty()) message += ")";
  // The game goes on without it (unless strict); it is said once, so a broken installation is not a silent one.
  faults_.report(message);
}

const std::string& SearchPaths::fullPath(std::string_view name) {
  if (!current_) current_ = &answers_[paths_];
  auto it = current_->find(name);
  if (it == current_->end()) it = current_->emplace(std::string(name), resolve(name)).first;
  if (it->second.empty()) recordFailure(name);
  return it->second;
}

}  // namespace eng
