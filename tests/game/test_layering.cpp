// The layers' rule, held on the sources themselves: every quoted include points at the file's own folder or
// one the folder may use. Arrows point down only: the engine knows no game; actors and widgets know nothing of
// the scenes they serve; the title and the battle reach each other only through the scene factories.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder of the program and what it may include besides itself.
const std::map<std::string, std::set<std::string>> kMayUse = {
    {"engine", {}},
    {"actors", {"engine", "widgets"}},
    {"widgets", {"engine"}},
    {"progress", {"engine"}},
    {"scenes", {"engine"}},
    {"title", {"engine", "actors", "widgets", "progress", "scenes"}},
    {"battle", {"engine", "actors", "widgets", "progress", "scenes"}},
    {"autoplay", {"engine", "actors", "widgets", "progress", "scenes", "title", "battle"}},
    {"app", {"engine", "actors", "widgets", "progress", "scenes", "title", "battle", "autoplay"}},
};

// The first folder of a path relative to the source root ("engine/core/node.h" → "engine").
std::string topFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// "FILE: includes TARGET" for every include of `file` that leaves the folders it may use.
std::vector<std::string> strayIncludes(const fs::path& root, const fs::path& file, const std::string& folder) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> stray;
  std::ifstream in(file);
  const std::set<std::string>& allowed = kMayUse.at(folder);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    const std::string target = m[1];
    const std::string to = topFolder(target);
    if (to == folder || allowed.contains(to)) continue;
    stray.push_back(fs::relative(file, root).string() + ": includes " + target);
  }
  return stray;
}

std::vector<std::string> strayIncludesUnder(const fs::path& root) {
  std::vector<std::string> stray;
  for (const auto& [folder, allowed] : kMayUse)
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      for (std::string& s : strayIncludes(root, entry.path(), folder)) stray.push_back(std::move(s));
    }
  return stray;
}

TEST(Layering, EveryIncludePointsDownALayer) {
  const fs::path root = SANDBAG_SOURCE_DIR;
  for (const auto& [folder, allowed] : kMayUse) ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
  const std::vector<std::string> stray = strayIncludesUnder(root);
  std::string list;
  for (const std::string& s : stray) list += "\n  " + s;
  EXPECT_TRUE(stray.empty()) << "includes that point up a layer or across:" << list;
}

// The rule itself catches what it is for: a tree with one include of each forbidden kind.
TEST(Layering, TheRuleSeesIncludesThatPointUpOrAcross) {
  const fs::path root = fs::temp_directory_path() / ("sandbag_layering_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const std::vector<std::pair<std::string, std::string>> files = {
      {"engine/core/node.h", "#include \"battle/game_start_scene.h\"\n"},
      {"actors/game_obj_hero.cpp", "#include \"battle/hero_battle_field.h\"\n#include \"engine/core/node.h\"\n"},
      {"title/game_home_scene.cpp", "  #include \"battle/game_start_scene.h\"\n"},
      {"battle/leaving.cpp", "#include \"title/game_home_scene.h\"\n#include \"progress/records.h\"\n"},
      {"progress/records.h", "#include \"app/application.h\"\n"},
      {"widgets/progress_view.h", "#include <vector>\n#include \"widgets/game_obj_number.h\"\n"},
  };
  for (const auto& [folder, allowed] : kMayUse) fs::create_directories(root / folder);
  for (const auto& [path, text] : files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  const std::vector<std::string> stray = strayIncludesUnder(root);
  fs::remove_all(root);
  const std::set<std::string> found(stray.begin(), stray.end());
  EXPECT_EQ(found, (std::set<std::string>{"engine/core/node.h: includes battle/game_start_scene.h",
                                          "actors/game_obj_hero.cpp: includes battle/hero_battle_field.h",
                                          "title/game_home_scene.cpp: includes battle/game_start_scene.h",
                                          "battle/leaving.cpp: includes title/game_home_scene.h",
                                          "progress/records.h: includes app/application.h"}));
}

}  // namespace
