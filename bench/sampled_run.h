#pragma once
// Runs a program in its own process and reads its CPU time, every thread's, at two lines it prints on its
// standard output while it runs: the first holding "label":"steady" and the first holding "label":"done"
// (the game's dump lines with `--dump /dev/stdout`, or the floor program's). Each line carries "frame":N.
#include <dirent.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/process_run.h"

namespace bench {

struct SampledRun {
  bool ok = false;
  double cpuMilliseconds = 0;  // between the two lines, over every thread of the process
  double wallMilliseconds = 0;
  long frames = 0;
};

// The CPU time every thread of `pid` has had so far, in milliseconds.
inline double processCpuMilliseconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return 0;
  double ns = 0;
  while (dirent* d = readdir(dir)) {
    if (d->d_name[0] == '.') continue;
    if (FILE* f = std::fopen((tasks + "/" + d->d_name + "/schedstat").c_str(), "r")) {
      unsigned long long run = 0;
      if (std::fscanf(f, "%llu", &run) == 1) ns += static_cast<double>(run);
      std::fclose(f);
    }
  }
  closedir(dir);
  return ns / 1e6;
}

// `cpu` (unless negative) is the one processor the program may run on.
inline SampledRun runSampled(const std::vector<std::string>& command, int cpu = -1) {
  SampledRun run;
  const PipedChild child = startPiped(command, [cpu] {
    if (cpu >= 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      sched_setaffinity(0, sizeof one, &one);
    }
    return std::freopen("/dev/null", "w", stderr) != nullptr;
  });
  const pid_t pid = child.pid;
  if (pid < 0) return run;
  FILE* lines = fdopen(child.out, "r");
  if (!lines) close(child.out);
  char* line = nullptr;
  size_t capacity = 0;
  double cpuAt[2] = {0, 0};
  long frameAt[2] = {0, 0};
  std::chrono::steady_clock::time_point wallAt[2];
  int seen = 0;
  while (lines && getline(&line, &capacity, lines) > 0) {
    if (seen == 2 || !std::strstr(line, seen == 0 ? "\"label\":\"steady\"" : "\"label\":\"done\"")) continue;
    cpuAt[seen] = processCpuMilliseconds(pid);
    wallAt[seen] = std::chrono::steady_clock::now();
    if (const char* f = std::strstr(line, "\"frame\":")) frameAt[seen] = std::strtol(f + 8, nullptr, 10);
    ++seen;
  }
  std::free(line);
  if (lines) std::fclose(lines);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || seen < 2)
    return run;
  run.ok = frameAt[1] > frameAt[0];
  run.cpuMilliseconds = cpuAt[1] - cpuAt[0];
  run.wallMilliseconds = std::chrono::duration<double, std::milli>(wallAt[1] - wallAt[0]).count();
  run.frames = frameAt[1] - frameAt[0];
  return run;
}

}  // namespace bench
