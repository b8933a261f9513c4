// Run under node in the browser build, where the C library stands in for the C++ library's floating-point
// to_chars/from_chars: every coordinate the recorder writes reads back through the script reader as the
// very same float, and the shortest texts are the ones the native build writes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/float_chars.h"
#include "engine/io/random.h"
#include "engine/run/input_recorder.h"
#include "engine/run/script.h"

namespace {

int failures = 0;

// The browser build's C++ library has no std::bit_cast.
std::uint32_t bitsOf(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

float floatOf(std::uint32_t bits) {
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void check(bool ok, const std::string& what) {
  if (ok) return;
  if (++failures <= 20) std::printf("FAIL %s\n", what.c_str());
}

// The recorder's text for `v`, read back by the script reader as a touch's x.
void roundTrip(float v) {
  char buffer[32];
  std::string text(eng::exactDecimal(v, buffer));
  std::vector<eng::ScriptCommand> commands;
  std::string error;
  bool parsed = eng::parseScript("down " + text + " 10\n", "recording", commands, error);
  check(parsed && commands.size() == 1, "parse '" + text + "': " + error);
  if (parsed && commands.size() == 1) check(bitsOf(commands[0].x) == bitsOf(v), text + " reads back as another float");
}

std::string shortest(float v) {
  char buffer[64];
  return {buffer, eng::floatToChars(buffer, buffer + sizeof buffer, v).ptr};
}

}  // namespace

int main() {
  // What the native library writes for these.
  const struct {
    float value;
    const char* text;
  } table[] = {{400.f, "400"},
               {10.5f, "10.5"},
               {0.1f, "0.1"},
               {1e10f, "1e+10"},
               {123456792.f, "123456792"},
               {1.5e-7f, "1.5e-07"},
               {-639.999f, "-639.999"},
               {3.4028235e38f, "3.4028235e+38"}};
  for (const auto& row : table) check(shortest(row.value) == row.text, shortest(row.value) + " for " + row.text);

  eng::Random random(5);
  int checked = 0;
  for (int i = 0; i < 100000; ++i) {
    // Design coordinates as a finger gives them (any fraction), then any finite float at all.
    float inRange =
        static_cast<float>(random.next() % 1136000) / 1000.f + static_cast<float>(random.next() % 1000) * 1e-7f;
    roundTrip(inRange);
    float any = floatOf(random.next());
    if (std::isfinite(any) && std::fabs(any) < 1e30f) roundTrip(any);
    checked += 2;
  }
  std::printf("%d floats checked, %d failed\n", checked, failures);
  return failures == 0 ? 0 : 1;
}
