// scripts/setup.sh against a stand-in apt-get: another package manager holding the lock is waited for, any
// other failure stops it at once. Nothing is installed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "tests/engine/temp_folder.h"

namespace {

struct SetupRun {
  int status;
  std::string aptCalls, err;
};

// `lockedUpdates`: how many `apt-get update` calls find the lists locked; `otherError`: update fails otherwise.
SetupRun runSetup(int lockedUpdates, bool otherError) {
  TempFolder dir;
  auto tool = [&](const char* name, const std::string& body) {
    std::string file = dir.write(std::string("bin/") + name, "#!/bin/bash\n" + body + "\n");
    ::chmod(file.c_str(), 0755);
  };
  tool("id", "echo 0");
  tool("sleep", "exit 0");
  tool("dpkg-query", "exit 1");  // nothing is installed
  tool("apt-get", "echo \"$*\" >> " + dir.file("calls.txt") + "\n" + "[[ \" $* \" == *' update '* ]] || exit 0\n" +
                      (otherError ? "echo 'E: Failed to fetch' >&2; exit 100\n" : "") + "n=$(cat " + dir.file("count") +
                      " 2>/dev/null || echo 0); echo $((n + 1)) > " + dir.file("count") + "\n" + "[ $n -ge " +
                      std::to_string(lockedUpdates) +
                      " ] && exit 0\n"
                      "echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)' >&2\n"
                      "exit 100");
  std::string command = "PATH=" + dir.file("bin") + ":/usr/bin:/bin bash " SANDBAG_SOURCE_DIR "/scripts/setup.sh >" +
                        dir.file("out.txt") + " 2>" + dir.file("err.txt");
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::read(dir.file("calls.txt")),
          TempFolder::read(dir.file("err.txt"))};
}

size_t lines(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SetupScript, WaitsForAnotherPackageManagerThenInstallsWaitingForTheDpkgLockToo) {
  SetupRun run = runSetup(3, false);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines(run.aptCalls, "-o DPkg::Lock::Timeout=600 update"), 4u) << run.aptCalls;
  EXPECT_EQ(lines(run.aptCalls, "-o DPkg::Lock::Timeout=600 install"), 1u) << run.aptCalls;
  EXPECT_EQ(lines(run.err, "waiting for it"), 1u) << run.err;
}

TEST(SetupScript, GivesUpOnALockHeldForTenMinutesAndOnAnyOtherFailureAtOnce) {
  SetupRun locked = runSetup(1000, false);
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(lines(locked.aptCalls, " update"), 121u);  // every 5 s for 600 s, and the first try
  EXPECT_NE(locked.err.find("Could not get lock"), std::string::npos) << locked.err;
  EXPECT_EQ(lines(locked.aptCalls, " install"), 0u);

  SetupRun broken = runSetup(0, true);
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(lines(broken.aptCalls, " update"), 1u);
  EXPECT_NE(broken.err.find("Failed to fetch"), std::string::npos) << broken.err;
}

}  // namespace
