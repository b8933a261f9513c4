#include "engine/run/script.h"

#include <gtest/gtest.h>

namespace {

using eng::ScriptCommand;
using Kind = ScriptCommand::Kind;

TEST(ScriptTest, ReadsEveryCommand) {
  const char* text =
      "# a whole run\n"
      "\n"
      "wait 1.5\r\n"
      "frames 12   # comment after a command\n"
      "  down 320 100\n"
      "move\t330.5 -4 3\n"
      "up 1e2 0 255\n"
      "tap 10 20 1\n"
      "dump\n"
      "dump after_tap\n"
      "screenshot shots/title.png\n"
      "background\n"
      "foreground\n"
      "back\n"
      "hook defeated 49\n"
      "hook ready\n"
      "quit";
  std::vector<ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(eng::parseScript(text, "script.txt", c, error)) << error;
  ASSERT_EQ(c.size(), 15u);
  std::vector<Kind> kinds;
  std::vector<int> lines;
  for (const ScriptCommand& cmd : c) kinds.push_back(cmd.kind), lines.push_back(cmd.line);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Wait, Kind::Frames, Kind::Down, Kind::Move, Kind::Up, Kind::Tap, Kind::Dump,
                                      Kind::Dump, Kind::Screenshot, Kind::Background, Kind::Foreground, Kind::Back,
                                      Kind::Hook, Kind::Hook, Kind::Quit}));
  EXPECT_EQ(lines, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(c[0].frames, 90);
  EXPECT_EQ(c[1].frames, 12);
  EXPECT_EQ(c[2].x, 320.f);
  EXPECT_EQ(c[2].y, 100.f);
  EXPECT_EQ(c[2].id, 0);
  EXPECT_EQ(c[3].x, 330.5f);
  EXPECT_EQ(c[3].y, -4.f);
  EXPECT_EQ(c[3].id, 3);
  EXPECT_EQ(c[4].x, 100.f);
  EXPECT_EQ(c[4].id, 255);
  EXPECT_EQ(c[6].text, "");
  EXPECT_EQ(c[7].text, "after_tap");
  EXPECT_EQ(c[8].text, "shots/title.png");
  EXPECT_EQ(c[12].text, "defeated");
  EXPECT_EQ(c[12].value, 49);
  EXPECT_EQ(c[13].text, "ready");
  EXPECT_EQ(c[13].value, 0);
}

TEST(ScriptTest, WaitRoundsToWholeFrames) {
  struct Case {
    const char* seconds;
    int frames;
  } cases[] = {{"0", 0}, {"0.008", 0}, {"0.0084", 1}, {"0.01", 1}, {"0.5", 30}, {"2", 120}, {"166666.65", 9999999}};
  for (const Case& c : cases) {
    std::vector<ScriptCommand> out;
    std::string error;
    ASSERT_TRUE(eng::parseScript(std::string("wait ") + c.seconds, "s", out, error)) << error;
    EXPECT_EQ(out.at(0).frames, c.frames) << c.seconds;
  }
}

TEST(ScriptTest, EmptyScriptIsFine) {
  std::vector<ScriptCommand> out{ScriptCommand{}};
  std::string error;
  EXPECT_TRUE(eng::parseScript("\n# nothing\n\r\n   \n", "s", out, error));
  EXPECT_TRUE(out.empty());
}

TEST(ScriptTest, ALeadingByteOrderMarkIsSkippedAndAnyOtherIsAnUnknownWord) {
  std::vector<ScriptCommand> out;
  std::string error;
  ASSERT_TRUE(eng::parseScript("\xEF\xBB\xBFwait 1\nquit\n", "s", out, error)) << error;
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].frames, 60);
  EXPECT_EQ(out[0].line, 1);
  EXPECT_FALSE(eng::parseScript("wait 1\n\xEF\xBB\xBFquit\n", "s", out, error));
  EXPECT_EQ(error, "s:2: unknown command '\xEF\xBB\xBFquit'");
}

// The bad line comes third, after two good ones, so the line number is checked too.
TEST(ScriptTest, MalformedLineStopsWithItsNumberAndReason) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump", "unknown command 'jump'"},
      {"Wait 1", "unknown command 'Wait'"},
      {"wait", "wrong number of arguments for 'wait' (expected: wait SECONDS)"},
      {"wait 1 2", "wrong number of arguments for 'wait'"},
      {"wait -1", "negative time '-1'"},
      {"wait abc", "expected a number, got 'abc'"},
      {"wait 1s", "expected a number, got '1s'"},
      {"wait nan", "expected a number, got 'nan'"},
      {"wait inf", "expected a number, got 'inf'"},
      {"wait 166667", "time above"},
      {"wait 1e308", "time above"},
      {"frames", "wrong number of arguments for 'frames'"},
      {"frames 1.5", "expected a frame count from 0 to 10000000, got '1.5'"},
      {"frames -3", "expected a frame count from 0 to 10000000, got '-3'"},
      {"frames 10000001", "a frame count above 10000000"},
      {"frames 99999999999999999999999", "a frame count above 10000000"},
      {"frames 0x10", "expected a frame count"},
      {"down 1", "wrong number of arguments for 'down' (expected: down X Y [ID])"},
      {"down 1 2 3 4", "wrong number of arguments for 'down'"},
      {"move x 2", "expected a number, got 'x'"},
      {"up 1 2 -1", "expected a touch id from 0 to 255, got '-1'"},
      {"tap 1 2 256", "a touch id above 255"},
      {"tap 1 2 0.5", "expected a touch id"},
      {"tap 1e39 2", "coordinate out of range: '1e39'"},
      {"down 1 nan", "expected a number, got 'nan'"},
      {"screenshot", "wrong number of arguments for 'screenshot'"},
      {"dump a b", "wrong number of arguments for 'dump'"},
      {"quit now", "wrong number of arguments for 'quit'"},
      {"background 1", "wrong number of arguments for 'background'"},
      {"back now", "wrong number of arguments for 'back'"},
      {"hook", "wrong number of arguments for 'hook' (expected: hook NAME [N])"},
      {"hook a 1 2", "wrong number of arguments for 'hook'"},
      {"hook defeated many", "expected a hook value from 0 to 1000000, got 'many'"},
      {"hook defeated -1", "expected a hook value from 0 to 1000000, got '-1'"},
      {"hook defeated 1000001", "a hook value above 1000000"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptCommand> out;
    std::string error;
    EXPECT_FALSE(eng::parseScript(std::string("frames 1\r\n# fine\n") + c.line + "\nquit\n", "script.txt", out, error))
        << c.line;
    std::string expected = std::string("script.txt:3: ") + c.message;
    EXPECT_EQ(error.substr(0, expected.size()), expected) << c.line;
    EXPECT_TRUE(out.empty()) << c.line;
  }
}

}  // namespace
