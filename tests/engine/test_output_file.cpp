// A file the game writes: made new beside its name and renamed over it, and nothing else at either name touched.
#include "engine/io/output_file.h"

#include "tests/engine/odd_files.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

namespace {

using Listing = std::map<std::string, std::string>;
namespace fs = std::filesystem;

// The content of a bystander file. The listings compare it afterwards, so a write that went
// through a link would show.
const std::string kNotes = "a player's notes";

// The text with every "DIR" standing for the folder.
std::string inFolder(std::string text, const TempFolder& dir) {
  // Searches from the start again after each replacement, so the folder's path must not contain
  // "DIR" itself.
  for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir.path());
  return text;
}

// The permission bits alone, or 0 when the file can't be looked at. stat follows symlinks.
mode_t modeOf(const std::string& file) {
  struct stat st;
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

mode_t newFileMode() {
  // The mask can only be read by setting it, so it is set to 0 and put straight back. With a mask
  // of 022 the result is 0644, with 077 it is 0600.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}

TEST(OutputFile, OnlyANewNameOrARegularFileIsWrittenAndNothingElseIsTouched) {
  struct Case {
    const char* name;
    std::function<bool(const TempFolder&)> make;  // false: this system can't make it
    std::string path;                             // in the folder unless absolute
    std::string reason;                           // of create; empty: written
    Listing after;
    mode_t mode = 0;  // of out.txt when written
  };
  auto notes = [](const TempFolder& dir) { return !dir.write("notes.txt", kNotes).empty(); };
  // Returns a setup step that writes the notes and then makes the link. The target is kept as
  // given, relative, which is how the listing shows it.
  auto linkAt = [notes](const char* name, const char* target) {
    return [=](const TempFolder& dir) { return notes(dir) && ::symlink(target, dir.file(name).c_str()) == 0; };
  };
  const std::string written = odd_files::fileHolding("new bytes");
  const std::string kept = odd_files::fileHolding(kNotes);
  const Case cases[] = {
      {"a new name", [](const TempFolder&) { return true; }, "out.txt", "", {{"out.txt", written}}, newFileMode()},
      {"a regular file replaced, its mode kept",
       [](const TempFolder& dir) { return ::chmod(dir.write("out.txt", "old bytes").c_str(), 0600) == 0; },
       "out.txt",
       "",
       {{"out.txt", written}},
       0600},
      {"a crash's leftover replaced",
       [](const TempFolder& dir) { return !dir.write("out.txt.tmp", "half").empty(); },
       "out.txt",
       "",
       {{"out.txt", written}},
       newFileMode()},
      {"a symlink at the temporary name",
       linkAt("out.txt.tmp", "notes.txt"),
       "out.txt",
       "DIR/out.txt.tmp is in the way (a symlink)",
       {{"notes.txt", kept}, {"out.txt.tmp", "link to notes.txt"}}},
      {"a second name of another file at the temporary name",
       [notes](const TempFolder& dir) {
         // A hard link is a regular file by type, so only its second name gives it away.
         // Truncating it would empty the notes, and kept is expected under both names.
         return notes(dir) && ::link(dir.file("notes.txt").c_str(), dir.file("out.txt.tmp").c_str()) == 0;
       },
       "out.txt",
       "DIR/out.txt.tmp is in the way (a file this program did not make)",
       {{"notes.txt", kept}, {"out.txt.tmp", kept}}},
      {"a symlink at the name",
       linkAt("out.txt", "notes.txt"),
       "out.txt",
       "it is a symlink, not a regular file",
       {{"notes.txt", kept}, {"out.txt", "link to notes.txt"}}},
      {"a symlink to nothing at the name",
       linkAt("out.txt", "missing.txt"),
       "out.txt",
       "it is a symlink, not a regular file",
       {{"notes.txt", kept}, {"out.txt", "link to missing.txt"}}},
      {"a folder at the name",
       [](const TempFolder& dir) { return fs::create_directory(dir.file("out.txt")); },
       "out.txt",
       "it is a folder, not a regular file",
       {{"out.txt", "folder"}}},
      {"a FIFO at the name",
       [](const TempFolder& dir) { return odd_files::makeFifo(dir.file("out.txt")); },
       "out.txt",
       "it is a FIFO, not a regular file",
       {{"out.txt", "FIFO"}}},
      {"a device at the name",
       [](const TempFolder&) { return true; },
       "/dev/null",
       "it is a device, not a regular file",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    // False means the setup couldn't be made here, and the checks below would then say nothing.
    ASSERT_TRUE(c.make(dir));
    // An absolute path such as /dev/null is used as it stands; the others go into the case's own
    // folder.
    std::string path = c.path[0] == '/' ? c.path : dir.file(c.path);
    eng::OutputFile file;
    std::string reason;
    bool created = file.create(path, reason);
    EXPECT_EQ(reason, inFolder(c.reason, dir));
    if (created) {
      // Two writes, so the content also shows that the second is added after the first.
      EXPECT_TRUE(file.write("new ") && file.write("bytes")) << file.failure();
      EXPECT_TRUE(file.commit(reason)) << reason;
      EXPECT_EQ(modeOf(path), c.mode);
    }
    EXPECT_EQ(created, c.reason.empty());
    // The whole folder is compared, so a leftover out.txt.tmp fails the case as surely as a
    // changed bystander.
    EXPECT_EQ(odd_files::listing(dir.path()), c.after);
  }
}

// The name is looked at again before the rename: whatever took it meanwhile stays, and the temporary file goes.
TEST(OutputFile, ANameTakenBeforeTheCommitIsLeftAloneAndTheTemporaryFileRemoved) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> take;
    const char* reason;
    const char* left;
  };
  const Case cases[] = {
      {"a symlink", [](const std::string& p) { return ::symlink("notes.txt", p.c_str()) == 0; },
       "it is a symlink, not a regular file", "link to notes.txt"},
      {"a folder", [](const std::string& p) { return fs::create_directory(p); }, "it is a folder, not a regular file",
       "folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    dir.write("notes.txt", kNotes);
    eng::OutputFile file;
    std::string reason;
    // The name is still free here, so create succeeds; the refusal must come from commit.
    ASSERT_TRUE(file.create(dir.file("out.txt"), reason)) << reason;
    EXPECT_TRUE(file.write("new bytes"));
    ASSERT_TRUE(c.take(dir.file("out.txt")));
    EXPECT_FALSE(file.commit(reason));
    EXPECT_EQ(reason, c.reason);
    // The file object is still alive, so it is the failed commit and not the destructor that must
    // have removed out.txt.tmp.
    EXPECT_EQ(odd_files::listing(dir.path()),
              (Listing{{"notes.txt", odd_files::fileHolding(kNotes)}, {"out.txt", c.left}}));
  }
}

TEST(OutputFile, WithoutACommitTheTemporaryFileGoes) {
  TempFolder dir;
  dir.write("out.txt", "old bytes");
  {
    eng::OutputFile file;
    std::string reason;
    ASSERT_TRUE(file.create(dir.file("out.txt"), reason)) << reason;
    EXPECT_TRUE(file.write("half of it"));
    // Shows that the temporary file was really there, so its absence after the block is the
    // destructor's doing.
    EXPECT_TRUE(fs::exists(dir.file("out.txt.tmp")));
  }
  EXPECT_EQ(odd_files::listing(dir.path()), (Listing{{"out.txt", odd_files::fileHolding("old bytes")}}));
}

// A child under a file size limit, the signal ignored so that the write fails as on a full disk, tells the
// reasons it was given through a pipe.
TEST(OutputFile, AFailedWriteIsReportedAtTheCommitAndLeavesNoFile) {
  TempFolder dir;
  dir.write("out.txt", "old bytes");
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeEnds[0]);
    // Regular files stop growing at 4096 bytes, so the write of 10000 fails. The limit doesn't
    // apply to the pipe that carries the answer.
    rlimit limit{4096, 4096};
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    eng::OutputFile file;
    std::string reason, said;
    // _exit leaves without running destructors or the test program's exit handlers, so the
    // temporary file must already be gone after the failed commit.
    if (!file.create(dir.file("out.txt"), reason)) _exit(1);
    bool first = file.write(std::string(10000, 'x'));
    bool second = file.write("more");
    // Two lines: the reason kept since the failed write, then the one commit gives. The parent
    // expects them to be equal.
    said = file.failure() + "\n" + (file.commit(reason) ? "committed" : reason) + "\n";
    if (first || second || eng::writeAll(pipeEnds[1], said) != 0) _exit(1);
    _exit(0);
  }
  ::close(pipeEnds[1]);
  // The parent has closed its own write end, so read returns 0 once the child is gone and the loop
  // ends.
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
  ::close(pipeEnds[0]);
  // Waits only after the pipe is drained, so the child can't be stuck writing while the parent
  // waits for it.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "both writes failed";
  // "File too large" is the system's text for EFBIG, the error for a write past the size limit.
  const std::string reason = "write " + dir.file("out.txt.tmp") + ": File too large";
  EXPECT_EQ(said, reason + "\n" + reason + "\n");
  EXPECT_EQ(odd_files::listing(dir.path()), (Listing{{"out.txt", odd_files::fileHolding("old bytes")}}));
}

}  // namespace
