#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "tests/engine/allocation_counter.h"
#include "tests/engine/engine_fixture.h"
#include "widgets/game_obj_number.h"

using eng::Ref;

namespace {

constexpr int kStep = 29;

class NumberTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    runScene()->addChild(number_);
    number_->init("digits.png", 29, 42, 4);  // the picture is missing: sprites that draw nothing will do
  }

  // The digit each child shows, read back from which sprite it is, and checks each sits one step further.
  std::string digitsOnScreen() const {
    std::string digits;
    const auto& children = number_->children();
    for (size_t i = 0; i < children.size(); ++i) {
      for (int d = 0; d < 10; ++d)
        if (children[i].get() == number_->digitSprite(static_cast<int>(i), d)) digits += static_cast<char>('0' + d);
      EXPECT_FLOAT_EQ(children[i]->positionX(), static_cast<float>(i * kStep));
      EXPECT_FLOAT_EQ(children[i]->positionY(), 0);
    }
    return digits;
  }

  Ref<GameObjNumber> number_ = eng::make<GameObjNumber>();
};

TEST_F(NumberTest, InitBuildsTenCellsPerPositionAndShowsNothing) {
  EXPECT_TRUE(number_->children().empty());
  for (int p = 0; p < 4; ++p)
    for (int d = 0; d < 10; ++d) {
      auto* sprite = number_->digitSprite(p, d);
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->textureRect(), (eng::Rect{d * 29.0f, 0, 29, 42}));
      EXPECT_EQ(sprite->anchorPoint(), (eng::Vec2{0.5f, 0.5f}));
    }
  EXPECT_EQ(number_->digitSprite(4, 0), nullptr);
}

struct NumberCase {
  int value, digits;
  const char* shown;
};

TEST_F(NumberTest, ShowsTheValueWithExactlyThatManyDigits) {
  const std::vector<NumberCase> cases = {
      {0, 4, "0000"},    {7, 2, "07"},     {42, 4, "0042"},
      {9999, 4, "9999"}, {-5, 4, "0005"},                       // the minus sign shows as 0
      {-42, 3, "042"},   {5, 1, "5"},      {12345, 4, "9999"},  // too long: clamped to the largest value the row shows
      {100, 2, "99"},    {-123, 3, "999"}, {2147483647, 4, "9999"},
      {42, 6, "0042"},  // more digits than positions: cut to the positions built
      {42, 0, ""},       {42, -3, ""},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " on " + std::to_string(c.digits));
    number_->UpdateNumber(kStep, c.value, c.digits);
    EXPECT_EQ(number_->shownDigits(), c.shown);
    EXPECT_EQ(digitsOnScreen(), c.shown);
  }
}

TEST_F(NumberTest, UpdatingReplacesTheDigitsShownAndReusesTheSameSprites) {
  number_->AddNumber(kStep, 11, 4);
  std::vector<eng::Node*> first;
  for (const auto& c : number_->children()) first.push_back(c.get());
  number_->UpdateNumber(kStep, 11, 4);
  std::vector<eng::Node*> again;
  for (const auto& c : number_->children()) again.push_back(c.get());
  EXPECT_EQ(again, first);
  // Repeated digits at different positions are different sprites.
  EXPECT_NE(first[2], first[3]);

  number_->UpdateNumber(kStep, 7, 2);
  EXPECT_EQ(number_->children().size(), 2u);
  EXPECT_EQ(digitsOnScreen(), "07");
  EXPECT_EQ(first[2]->parent(), nullptr);
}

// An update to the value already shown leaves the row as it is: one at another step or width still lays it
// again.
TEST_F(NumberTest, UpdatingTheSameValueAtAnotherStepOrWidthLaysTheRowAgain) {
  number_->UpdateNumber(kStep, 42, 4);
  number_->UpdateNumber(2 * kStep, 42, 4);
  ASSERT_EQ(number_->children().size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(number_->children()[i]->positionX(), 2.0f * kStep * i);
  number_->UpdateNumber(kStep, 42, 3);
  EXPECT_EQ(digitsOnScreen(), "042");
}

TEST_F(NumberTest, AddNumberTwiceStillShowsOneRow) {
  number_->AddNumber(kStep, 12, 4);
  number_->AddNumber(kStep, 34, 4);
  EXPECT_EQ(number_->children().size(), 4u);
  EXPECT_EQ(digitsOnScreen(), "0034");
}

TEST_F(NumberTest, ShowingANewValueAllocatesNothing) {
  number_->AddNumber(kStep, 8888, 4);
  long before = allocationCount();
  for (int value : {0, 42, 1234, -5, 99999, 7}) number_->UpdateNumber(kStep, value, 4);
  EXPECT_EQ(allocationCount(), before);
}

}  // namespace
