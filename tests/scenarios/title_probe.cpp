#include "title_probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "sandbag_process.h"

using nlohmann::json;

namespace scenarios {

namespace {

const std::filesystem::path kTitleFolder = std::filesystem::path(__FILE__).parent_path() / "title";
constexpr int kProbeFrames = 600;

}  // namespace

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string centreOf(const json& box) {
  const double x = box[0].get<double>() + box[2].get<double>() / 2, y = box[1].get<double>() + box[3].get<double>() / 2;
  return std::to_string(x) + " " + std::to_string(y);
}

const TitleProbe& titleProbe() {
  static const TitleProbe p = [] {
    TitleProbe p;
    std::string script;
    for (int i = 0; i < kProbeFrames; ++i) script += "frames 1\ndump\n";
    SandbagRunOptions introOptions;
    introOptions.script = script;
    SandbagRun intro = runSandbag(introOptions);
    if (intro.status != 0) {
      p.problem = "probe run failed: " + intro.err;
      return p;
    }
    for (const json& d : intro.dumps) {
      const int stage = d.value("introStage", 0);
      const std::string frame = std::to_string(d["frame"].get<long>());
      if (stage == 2 && !p.values.count("stage2")) p.values["stage2"] = frame;
      if (stage == 3 && !p.values.count("intro")) {
        p.values["intro"] = frame;
        p.values["startButton"] = centreOf(d["nodes"]["startButton"]["box"]);
      }
    }
    if (!p.values.count("intro") || !p.values.count("stage2")) {
      p.problem = "the introduction did not finish within " + std::to_string(kProbeFrames) + " frames";
      return p;
    }
    // Every mission unlocked, so that every button exists.
    SandbagRunOptions selectOptions;
    selectOptions.script =
        "frames " + p.values["intro"] + "\ntap " + p.values["startButton"] + "\nwait 1\ndump select\n";
    selectOptions.settings = nlohmann::json::parse(readFile(kTitleFolder / "all_won.json"));
    SandbagRun select = runSandbag(selectOptions);
    if (select.status != 0 || select.dumps.empty()) {
      p.problem = "probe of the mission select failed: " + select.err;
      return p;
    }
    for (const auto& [name, node] : select.dumps.front()["nodes"].items())
      if (name != "startButton") p.values[name] = centreOf(node["box"]);
    return p;
  }();
  return p;
}

// Fills in {name} from the probe and turns "until FRAME" into the frames still to run.
std::string expand(const std::string& text, const std::map<std::string, std::string>& values) {
  std::istringstream in(text);
  std::string out;
  long frame = 0;
  const std::regex placeholder(R"(\{(\w+)\})");
  for (std::string line; std::getline(in, line);) {
    std::string expanded;
    auto last = line.cbegin();
    for (std::sregex_iterator it(line.begin(), line.end(), placeholder), end; it != end; ++it) {
      expanded.append(last, (*it)[0].first);
      const std::string name = (*it)[1].str();
      auto found = values.find(name);
      if (found == values.end()) found = titleProbe().values.find(name);
      if (found == titleProbe().values.end())
        ADD_FAILURE() << "no probe found " << name;
      else
        expanded += found->second;
      last = (*it)[0].second;
    }
    expanded.append(last, line.cend());

    std::istringstream words(expanded);
    std::string command;
    words >> command;
    if (command == "until") {
      long target = 0;
      words >> target;
      if (target < frame) ADD_FAILURE() << "the script is already past frame " << target << ": " << line;
      if (target <= frame) continue;
      expanded = "frames " + std::to_string(target - frame);
      frame = target;
    } else if (command == "frames") {
      long n = 0;
      words >> n;
      frame += n;
    } else if (command == "wait") {
      double seconds = 0;
      words >> seconds;
      frame += std::lround(seconds * 60);
    } else if (command == "tap") {
      frame += 1;
    }
    out += expanded + "\n";
  }
  return out;
}

}  // namespace scenarios
