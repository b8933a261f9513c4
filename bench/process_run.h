#pragma once
// Runs the real `sandbag` program as a player starts it and measures it from the outside: wall time from
// exec to exit, its CPU time and its peak memory, taken by the small measured_run program beside the benches.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ProcessRun {
  int status = -1;  // -1: it could not be run or measured
  double milliseconds = 0;
  double cpuMilliseconds = 0;  // user and system, over every thread
  double peakMegabytes = 0;
};

// A program started with its standard output into a pipe: its pid and the pipe's reading end (pid -1 when it
// could not be started).
struct PipedChild {
  pid_t pid = -1;
  int out = -1;
};

// Starts `command` (its first word a path); `prepareChild` runs in the child just before the exec and returns
// false when the child can't go on.
template <class Prepare>
PipedChild startPiped(std::vector<std::string> command, Prepare prepareChild) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    if (dup2(out[1], STDOUT_FILENO) < 0 || !prepareChild()) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  if (pid < 0) {
    close(out[0]);
    return {};
  }
  return {pid, out[0]};
}

// `args` follow the program's name; its output is thrown away.
inline ProcessRun runProgram(const std::vector<std::string>& args) {
  std::vector<std::string> all{SANDBAG_MEASURED_RUN, SANDBAG_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  ProcessRun run;
  const PipedChild child = startPiped(std::move(all), [] { return true; });
  if (child.pid < 0) return run;
  std::string line;
  char buffer[128];
  for (ssize_t n; (n = read(child.out, buffer, sizeof buffer)) > 0;) line.append(buffer, static_cast<size_t>(n));
  close(child.out);
  int status = 0;
  if (waitpid(child.pid, &status, 0) != child.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
  long peakKb = 0;
  if (std::sscanf(line.c_str(), "%d %lf %lf %ld", &run.status, &run.milliseconds, &run.cpuMilliseconds, &peakKb) != 4)
    return ProcessRun{};
  run.peakMegabytes = static_cast<double>(peakKb) / 1024.0;
  return run;
}

}  // namespace bench
