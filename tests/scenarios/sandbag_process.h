#pragma once
// Runs the real `sandbag` program headless in a temporary folder and collects what it wrote.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// NOLINTNEXTLINE(bugprone-exception-escape): clang-tidy 14 misreads a plain struct's implicit moves (LLVM #54668)
struct SandbagRun {
  int status = -1;
  std::string out, err;
  std::vector<nlohmann::json> dumps;  // one per dump line, the final "end" dump last
  nlohmann::json settingsAfter;       // the settings file afterwards (null when none was written)
  std::string folder;                 // the run's temporary folder (screenshots land here)
};

// NOLINTNEXTLINE(bugprone-exception-escape): as above
struct SandbagRunOptions {
  std::string script;                  // the script's text; empty: no --script
  nlohmann::json settings;             // written as the settings file first, unless null
  std::vector<std::string> extraArgs;  // e.g. {"--frames", "10"}
  bool standardArgs = true;            // --headless --assets --strict-assets --mute --seed 1 --settings --dump
  bool strictAssets = true;            // with the standard arguments: pass --strict-assets
  // When set, the run gets its own copy of the generated asset tree, handed to this first to break.
  std::function<void(const std::string& assets)> doctorAssets = nullptr;
};

SandbagRun runSandbag(const SandbagRunOptions& options);
// The run's dump with that label; an empty object (and a test failure) when there is none.
const nlohmann::json& labelledDump(const SandbagRun& run, const std::string& label);
// Limits the run gets, as a user's shell would set them (0: none).
struct SandbagLimits {
  long fileSize = 0;    // a write that would make any file larger fails ("File too large") as on a full disk
  long cpuSeconds = 0;  // past them the program is killed (SIGXCPU), as by a crash
};
// Just the arguments, nothing added.
SandbagRun runSandbagArgs(const std::vector<std::string>& args, const SandbagLimits& limits = {});
// The same, started and left running: finishSandbag waits for it to end and collects what it wrote.
struct StartedSandbag {
  int pid;
  std::string folder;
};
StartedSandbag startSandbagArgs(const std::vector<std::string>& args, const SandbagLimits& limits = {});
SandbagRun finishSandbag(const StartedSandbag& started);
// A mission's number as its records spell it: 1 → "01".
std::string twoDigits(int mission);
