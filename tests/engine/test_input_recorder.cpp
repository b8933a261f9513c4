// The recorder's lines, read back by the script reader: what was queued together stays together, ids and
// frame steps come through, and every coordinate reads back as the very same float.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine/run/input_recorder.h"
#include "engine/run/script.h"
#include "engine_fixture.h"

using eng::InputRecorder;
using eng::ScriptCommand;
using eng::TouchPhase;

namespace {

class InputRecorderTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    runScene();
    director().setInputObserver(&recorder_);
  }
  void TearDown() override {
    director().setInputObserver(nullptr);
    EngineTest::TearDown();
  }
  std::vector<ScriptCommand> readBack() {
    recorder_.finish();
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(eng::parseScript(text_, "recording", commands, error)) << error << "\n" << text_;
    return commands;
  }

  std::string text_;
  InputRecorder recorder_{[this](std::string_view line) {
    text_ += line;
    return true;
  }};
};

TEST_F(InputRecorderTest, TouchesQueuedTogetherStayTogetherBetweenTheFrameSteps) {
  recorder_.comment("seed 7\nsecond line");
  auto& touches = director().touches();
  touches.queue(TouchPhase::Began, 0, {400, 500});
  touches.queue(TouchPhase::Began, 3, {10.5f, 20});
  frames(3);
  touches.queue(TouchPhase::Moved, 3, {12, 22});
  touches.queue(TouchPhase::Cancelled, 0, {1, 1});  // the scripts have no word for it
  director().stopAnimation();
  frames(2);
  director().keyPressed(eng::Key::Back);
  director().keyPressed(eng::Key::Fullscreen);  // changes nothing the game keeps
  director().startAnimation();
  touches.queue(TouchPhase::Ended, 0, {400, 500});
  touches.queue(TouchPhase::Ended, 3, {12, 22});
  frames(1);
  EXPECT_EQ(text_.substr(0, 29), "# seed 7 second line\ndown 400") << "one comment line; whole numbers stay plain";

  using K = ScriptCommand::Kind;
  struct Line {
    K kind;
    int frames, id;
    float x, y;
  };
  const Line expected[] = {
      {K::Down, 0, 0, 400, 500},   {K::Down, 0, 3, 10.5f, 20}, {K::Frames, 3, 0, 0, 0}, {K::Move, 0, 3, 12, 22},
      {K::Background, 0, 0, 0, 0}, {K::Frames, 2, 0, 0, 0},    {K::Back, 0, 0, 0, 0},   {K::Foreground, 0, 0, 0, 0},
      {K::Up, 0, 0, 400, 500},     {K::Up, 0, 3, 12, 22},      {K::Frames, 1, 0, 0, 0},
  };
  std::vector<ScriptCommand> got = readBack();
  ASSERT_EQ(got.size(), std::size(expected)) << text_;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, expected[i].kind) << "line " << got[i].line;
    EXPECT_EQ(got[i].frames, expected[i].frames) << "line " << got[i].line;
    EXPECT_EQ(got[i].id, expected[i].id) << "line " << got[i].line;
    EXPECT_EQ(got[i].x, expected[i].x) << "line " << got[i].line;
    EXPECT_EQ(got[i].y, expected[i].y) << "line " << got[i].line;
  }
}

TEST_F(InputRecorderTest, EveryCoordinateReadsBackAsTheSameFloat) {
  // A mouse in a scaled window lands anywhere: thirds, tiny and huge values, the last float below 640.
  const float values[] = {0.1f,        1.0f / 3, 123.456787f,   std::nextafter(640.0f, 0.0f),
                          -0.0f,       -17.25f,  1e-30f,        3.4e38f,
                          16777217.0f, 2.5e-7f,  1136.0f * 0.7f};
  for (float v : values) director().touches().queue(TouchPhase::Moved, 1, {v, -v});
  std::vector<ScriptCommand> got = readBack();
  ASSERT_EQ(got.size(), std::size(values));
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(got[i].x), std::bit_cast<uint32_t>(values[i])) << text_;
    EXPECT_EQ(std::bit_cast<uint32_t>(got[i].y), std::bit_cast<uint32_t>(-values[i])) << text_;
  }
}

TEST(InputRecorder, ASinkThatFailsIsAskedOnceAndTheRecordingStops) {
  int calls = 0;
  InputRecorder recorder([&calls](std::string_view) { return ++calls, false; });
  recorder.touchQueued(TouchPhase::Began, 0, {1, 2});
  recorder.frameStepped();
  recorder.animationChanged(false);
  recorder.finish();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(recorder.failed());
}

}  // namespace
