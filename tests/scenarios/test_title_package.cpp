// The browser's first package (web/title_package.txt) must hold all the title loads before it waits for the
// rest: played on a tree of that alone, the title's intro and the START press up to the mission select's board
// fault on nothing but the music, which the browser's title starts once the rest is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sandbag_process.h"
#include "title_probe.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> titlePackage() {
  std::ifstream in(fs::path(SANDBAG_SOURCE_DIR) / "web" / "title_package.txt");
  std::set<std::string> items;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') items.insert(line);
  return items;
}

// Every file of the tree that is neither listed nor inside a listed folder goes.
void keepOnly(const std::set<std::string>& items, const std::string& assets) {
  std::vector<fs::path> gone;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(assets)) {
    if (!e.is_regular_file()) continue;
    bool kept = false;
    for (fs::path p = fs::relative(e.path(), assets); !p.empty() && !kept; p = p.parent_path())
      kept = items.count(p.generic_string()) > 0;
    if (!kept) gone.push_back(e.path());
  }
  for (const fs::path& p : gone) fs::remove(p);
}

TEST(TitlePackage, TheTitleLoadsNothingElseButTheMusicUntilTheMissionSelectsBoard) {
  ASSERT_EQ(scenarios::titleProbe().problem, "");
  const std::set<std::string> items = titlePackage();
  ASSERT_FALSE(items.empty());
  const fs::path folder = fs::path(__FILE__).parent_path() / "title";
  SandbagRunOptions options;
  options.strictAssets = false;
  // Every mission open: the board shows all it can.
  options.settings = nlohmann::json::parse(scenarios::readFile(folder / "all_won.json"));
  options.script = scenarios::expand("until {intro}\ntap {startButton}\nframes 29\ndump board\n");
  options.doctorAssets = [&](const std::string& assets) { keepOnly(items, assets); };
  const SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json& board = labelledDump(run, "board");
  ASSERT_TRUE(board["nodes"].contains("missionSelectBoard"));
  ASSERT_FALSE(board["nodes"].contains("missionButton1")) << "the second step has not come yet";
  const nlohmann::json& faults = board["assets"]["faults"];
  ASSERT_EQ(faults.size(), 1u) << faults.dump(1);
  EXPECT_NE(faults[0].get<std::string>().find("title.wav"), std::string::npos) << faults.dump(1);
}

}  // namespace
