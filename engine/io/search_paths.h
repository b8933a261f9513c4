#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset_faults.h"

namespace eng {

// Turns asset names into full paths: each search path in order, then the asset root itself.
class SearchPaths {
public:
  void setAssetRoot(std::string root);                  // folder the relative paths are under
  void setSearchPaths(std::vector<std::string> paths);  // replaces the ordered list (relative to the root)
  const std::vector<std::string>& searchPaths() const { return paths_; }

  // The full path of the first existing regular file, or an empty string. Answers are kept per name and list
  // until the root changes (a list set again answers as it did), so a repeated lookup allocates nothing. An
  // absolute name is used as it stands; a name with a ".." component is never found.
  const std::string& fullPath(std::string_view name);

  int failedLookups() const { return failedLookups_; }                          // every failure, repeated or not
  const std::vector<std::string>& failedNames() const { return failedNames_; }  // distinct, first failure first
  // A failed lookup is an asset fault naming the name and the paths tried; strict makes every fault throw.
  void setStrict(bool strict) { faults_.setStrict(strict); }
  bool strict() const { return faults_.strict(); }
  // Where every asset fault of the run is reported, lookups or not.
  AssetFaults& faults() { return faults_; }
  const AssetFaults& faults() const { return faults_; }

private:
  std::string resolve(std::string_view name) const;
  std::vector<std::string> candidates(std::string_view name) const;
  void recordFailure(std::string_view name);

  std::string root_;
  std::vector<std::string> paths_;
  using Answers = std::map<std::string, std::string, std::less<>>;
  std::map<std::vector<std::string>, Answers> answers_;  // by list: scenes switch between a few
  Answers* current_ = nullptr;                           // the list's in answers_
  int failedLookups_ = 0;
  std::vector<std::string> failedNames_;
  AssetFaults faults_;
};

}  // namespace eng
