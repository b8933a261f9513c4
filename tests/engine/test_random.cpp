#include "engine/io/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint32_t> draw(eng::Random& r, int n) {
  std::vector<uint32_t> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) out.push_back(r.next());
  return out;
}

TEST(RandomTest, SameSeedSameSequence) {
  eng::Random a(42), b(42), c(43);
  std::vector<uint32_t> first = draw(a, 100);
  EXPECT_EQ(first, draw(b, 100));
  EXPECT_NE(first, draw(c, 100));
  a.seed(42);
  EXPECT_EQ(draw(a, 100), first);
}

// Recorded runs replay only if the generator is the same everywhere: this is the standard's check value.
TEST(RandomTest, IsTheStandardMersenneTwister) {
  eng::Random r(5489);
  uint32_t v = 0;
  for (int i = 0; i < 10000; ++i) v = r.next();
  EXPECT_EQ(v, 4123659995u);
}

}  // namespace
