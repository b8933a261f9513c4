#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns asset names into full paths: each search path in order, then the asset root itself.
class SearchPaths {
public:
  void setAssetRoot(std::string root);  // folder the relative paths are under
  const std::string& assetRoot() const { return root_; }
  void setSearchPaths(std::vector<std::string> paths);  // replaces the ordered list (relative to the root)
  const std::vector<std::string>& searchPaths() const { return paths_; }

  // The full path of the first existing regular file, or an empty string. Answers are kept per name until the
  // list or the root changes, so a repeated lookup allocates nothing. An absolute name is used as it stands;
  // a name with a ".." component is never found.
  const std::string& fullPath(std::string_view name);

  int failedLookups() const { return failedLookups_; }                     // every failure, repeated or not
  const std::vector<std::string>& failedNames() const { return failedNames_; }  // distinct, first failure first
  // Strict: a failed lookup throws AssetError naming the name and the paths tried.
  void setStrict(bool strict) { strict_ = strict; }
  bool strict() const { return strict_; }

private:
  std::string resolve(std::string_view name) const;
  std::vector<std::string> candidates(std::string_view name) const;
  void recordFailure(std::string_view name);

  std::string root_;
  std::vector<std::string> paths_;
  std::map<std::string, std::string, std::less<>> cache_;
  int failedLookups_ = 0;
  std::vector<std::string> failedNames_;
  bool strict_ = false;
};

}  // namespace eng
