// What reaches the terminal: one prefix a line, and no byte that could drive the terminal itself.
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Printable, EscapesControlsAndBrokenUtf8AndKeepsTheRest) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain words, 640 x 1136", "plain words, 640 x 1136"},
      {"caf\xc3\xa9 \xc3\x97 \xe2\x9c\x93 \xf0\x9f\x8e\xaf", "caf\xc3\xa9 \xc3\x97 \xe2\x9c\x93 \xf0\x9f\x8e\xaf"},
      {"red\x1b[31m", "red\\x1b[31m"},
      {"two\nlines\r\t", "two\\x0alines\\x0d\\x09"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7f"},
      {"c1 \xc2\x9b"
       "2J",
       "c1 \\xc2\\x9b2J"},                   // the one-byte CSI of the C1 set, as UTF-8
      {"lone \xc3", "lone \\xc3"},           // cut short
      {"over \xc0\xaf", "over \\xc0\\xaf"},  // overlong
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"latin1 \xe9t\xe9", "latin1 \\xe9t\\xe9"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::printable(c.in), c.out) << c.out;
}

TEST(LogLine, PrefixesTheProgramNameAndKeepsEachMessageOnOneLine) {
  eng::setLogName("sandbag");
  ::testing::internal::CaptureStderr();
  eng::logLine("first\nsecond");
  eng::logLine("third");
  std::string said = ::testing::internal::GetCapturedStderr();
  eng::setLogName("");
  EXPECT_EQ(said, "sandbag: first\\x0asecond\nsandbag: third\n");
}

}  // namespace
