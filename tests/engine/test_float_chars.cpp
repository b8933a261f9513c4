// The C library stand-ins for floating-point from_chars/to_chars (the browser build's C++ library lacks
// them) give what the C++ library's own give: the same shortest text and the same parse.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/float_chars.h"
#include "engine/io/random.h"

namespace cfc = eng::c_float_chars;

namespace {

// to_chars writes no terminating zero, so the string is built from the start of the buffer and the
// end pointer it returns.
template <class T>
std::string shortestByLibrary(T v) {
  char buffer[512];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr};
}

template <class T>
std::string shortestByStandIn(T v) {
  char buffer[512];
  auto r = cfc::toChars(buffer, buffer + sizeof buffer, v);
  EXPECT_EQ(r.ec, std::errc());
  return {buffer, r.ptr};
}

TEST(FloatChars, ShortestTextIsTheLibrarysForFloatsAndDoubles) {
  const float floats[] = {0.f,
                          -0.f,
                          1.f,
                          10.5f,
                          400.f,
                          1136.f,
                          0.1f,
                          1e10f,
                          1e-10f,
                          123456789.f,
                          1.5e-7f,
                          3.4028235e38f,
                          1.17549435e-38f,
                          1.4e-45f,
                          100000.f,
                          1e7f,
                          0.0001f,
                          -639.999f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (float v : floats) EXPECT_EQ(shortestByStandIn(v), shortestByLibrary(v)) << v;
  const double doubles[] = {0.1, 1.0 / 3, 1e21, 1e22, 123456.789, 5e-324, 1.7976931348623157e308, 2.5, -1e-5};
  for (double v : doubles) EXPECT_EQ(shortestByStandIn(v), shortestByLibrary(v)) << v;

  // The fixed seed gives the same values on every run. Random bit patterns spread over all
  // exponents, so they reach tiny and huge values that a range of ordinary numbers would rarely
  // hit.
  eng::Random random(11);
  for (int i = 0; i < 20000; ++i) {
    auto bits = static_cast<std::uint32_t>(random.next());
    float f = std::bit_cast<float>(bits);
    // A NaN has many bit patterns, and its text is not compared here.
    if (std::isnan(f)) continue;
    ASSERT_EQ(shortestByStandIn(f), shortestByLibrary(f)) << bits;
    // The float's bits become the upper half of the double, and a second draw fills the lower
    // half.
    auto wide = static_cast<std::uint64_t>(bits) << 32 | static_cast<std::uint32_t>(random.next());
    double d = std::bit_cast<double>(wide);
    if (std::isnan(d)) continue;
    ASSERT_EQ(shortestByStandIn(d), shortestByLibrary(d)) << wide;
  }
}

// The stand-in's parse of `text` as a T against the library's: the same verdict, end and value.
template <class T>
void expectSameParse(const std::string& text) {
  T want = -7, got = -7;
  auto a = std::from_chars(text.data(), text.data() + text.size(), want);
  auto b = cfc::fromChars(text.data(), text.data() + text.size(), got);
  EXPECT_EQ(b.ec, a.ec) << text;
  EXPECT_EQ(b.ptr - text.data(), a.ptr - text.data()) << text;
  // The value counts only after a successful parse, and NaN is left out because it never equals
  // itself.
  if (a.ec == std::errc() && !std::isnan(want)) {
    EXPECT_EQ(got, want) << text;
  }
}

TEST(FloatChars, ParsesWhatTheLibraryParsesAndStopsWhereItStops) {
  // from_chars takes no leading plus or space and no 0x prefix, unlike strtod, so "+1" and " 1"
  // must fail and "0x10" must stop after the 0. 3.4028236e38 and 7e-46 fit a double but lie just
  // beyond what a float can hold, at the top and at the bottom.
  const char* texts[] = {"1.5",  "-2",  "400",   "1e3",          "1E-3",  ".5",    "5.",   "inf",
                         "-inf", "nan", "1e400", "1e-400",       "+1",    " 1",    "0x10", "-",
                         "",     "abc", "1.5x",  "3.4028236e38", "7e-46", "1.2.3", "--1"};
  for (const char* text : texts) {
    expectSameParse<double>(text);
    expectSameParse<float>(text);
  }
}

TEST(FloatChars, ShortTargetIsRefused) {
  // "123.25" needs six characters, so three bytes must give an error and not a shortened number.
  char buffer[3];
  EXPECT_EQ(cfc::toChars(buffer, buffer + sizeof buffer, 123.25f).ec, std::errc::value_too_large);
}

}  // namespace
