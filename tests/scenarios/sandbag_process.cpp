#include "sandbag_process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path freshFolder() {
  static std::atomic<int> counter{0};
  fs::path dir =
      fs::temp_directory_path() / ("sandbag-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

pid_t start(const std::vector<std::string>& args, const fs::path& folder, const SandbagLimits& limits = {}) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!freopen((folder / "stdout.txt").c_str(), "w", stdout) ||
        !freopen((folder / "stderr.txt").c_str(), "w", stderr))
      _exit(126);
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (limits.fileSize > 0) {
      rlimit limit{rlim_t(limits.fileSize), rlim_t(limits.fileSize)};
      signal(SIGXFSZ, SIG_IGN);  // stays ignored across exec: the write fails instead of killing
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    if (limits.cpuSeconds > 0) {
      rlimit limit{rlim_t(limits.cpuSeconds), RLIM_INFINITY}, none{0, 0};
      if (setrlimit(RLIMIT_CPU, &limit) != 0 || setrlimit(RLIMIT_CORE, &none) != 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int spawn(const std::vector<std::string>& args, const fs::path& folder) { return wait(start(args, folder)); }

SandbagRun collect(int status, const fs::path& folder) {
  SandbagRun run;
  run.status = status;
  run.folder = folder.string();
  run.out = readAll(folder / "stdout.txt");
  run.err = readAll(folder / "stderr.txt");
  std::istringstream lines(readAll(folder / "dump.jsonl"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) run.dumps.push_back(nlohmann::json::parse(line));
  if (fs::exists(folder / "settings.json"))
    run.settingsAfter = nlohmann::json::parse(readAll(folder / "settings.json"));
  return run;
}

}  // namespace

SandbagRun runSandbag(const SandbagRunOptions& options) {
  fs::path folder = freshFolder();
  std::string assets = SANDBAG_ASSETS;
  if (options.doctorAssets) {
    assets = (folder / "assets").string();
    fs::copy(SANDBAG_ASSETS, assets, fs::copy_options::recursive);
    options.doctorAssets(assets);
  }
  std::vector<std::string> args{SANDBAG_BINARY};
  if (options.standardArgs) {
    args.insert(args.end(), {"--headless", "--assets", assets, "--mute", "--seed", "1", "--settings",
                             (folder / "settings.json").string(), "--dump", (folder / "dump.jsonl").string()});
    if (options.strictAssets) args.push_back("--strict-assets");
  }
  if (!options.script.empty()) {
    std::ofstream(folder / "script.txt") << options.script;
    args.insert(args.end(), {"--script", (folder / "script.txt").string()});
  }
  if (!options.settings.is_null()) std::ofstream(folder / "settings.json") << options.settings.dump();
  args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
  SandbagRun run = collect(spawn(args, folder), folder);
  if (options.doctorAssets) fs::remove_all(assets);  // a copy of the whole tree; what the run wrote stays
  return run;
}

SandbagRun runSandbagArgs(const std::vector<std::string>& args, const SandbagLimits& limits) {
  return finishSandbag(startSandbagArgs(args, limits));
}

StartedSandbag startSandbagArgs(const std::vector<std::string>& args, const SandbagLimits& limits) {
  fs::path folder = freshFolder();
  std::vector<std::string> all{SANDBAG_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  return {start(all, folder, limits), folder.string()};
}

SandbagRun finishSandbag(const StartedSandbag& started) { return collect(wait(started.pid), started.folder); }

const nlohmann::json& labelledDump(const SandbagRun& run, const std::string& label) {
  for (const nlohmann::json& d : run.dumps)
    if (d["label"] == label) return d;
  ADD_FAILURE() << "no dump labelled " << label;
  static const nlohmann::json none = nlohmann::json::object();
  return none;
}

std::string twoDigits(int mission) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", mission);
  return digits;
}
