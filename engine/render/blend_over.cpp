#include "engine/render/blend_over.h"

#include <cstring>

namespace eng {

namespace {

// Four pixels, and the same as eight 16-bit lanes: the compiler's vector types, so that the same code takes the
// processor's lanes on every target (SSE2, wasm SIMD, or plain words where there are none).
using Pixels = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));

// x·a / 255 in each lane (both at most 255), rounded as pixman rounds.
inline Lanes times(Lanes x, Lanes a) {
  const Lanes t = x * a + 0x80;
  return (t + (t >> 8)) >> 8;
}

// A sum of two bytes held to 255.
inline Lanes saturated(Lanes x) { return (x | (Lanes{} - (x >> 8))) & 0xff; }

// Each pixel's alpha in both 16-bit halves of its lane.
inline Lanes spread(Pixels alpha) { return reinterpret_cast<Lanes>(alpha | alpha << 16); }

// Blue and red (`even`), green and alpha (`odd`), one channel a 16-bit lane.
inline Lanes even(Pixels p) { return reinterpret_cast<Lanes>(p & 0x00ff00ff); }
inline Lanes odd(Pixels p) { return reinterpret_cast<Lanes>(p >> 8 & 0x00ff00ff); }

inline Pixels over(Pixels s, Pixels d, Lanes opacity, bool faded) {
  Lanes se = even(s), so = odd(s);
  if (faded) se = times(se, opacity), so = times(so, opacity);
  const Lanes rest = spread(255 - (reinterpret_cast<Pixels>(so) >> 16));
  const Lanes e = saturated(se + times(even(d), rest)), o = saturated(so + times(odd(d), rest));
  return reinterpret_cast<Pixels>(e) | reinterpret_cast<Pixels>(o) << 8;
}

template <bool faded>
void blendRow(uint32_t* dst, const uint32_t* src, int count, Lanes opacity) {
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Pixels s, d;
    std::memcpy(&s, src + x, sizeof s);
    std::memcpy(&d, dst + x, sizeof d);
    d = over(s, d, opacity, faded);
    std::memcpy(dst + x, &d, sizeof d);
  }
  if (x == count) return;
  // The last few through the same lanes, so that they come out as the rest.
  Pixels s{}, d{};
  const size_t rest = static_cast<size_t>(count - x) * 4;
  std::memcpy(&s, src + x, rest);
  std::memcpy(&d, dst + x, rest);
  d = over(s, d, opacity, faded);
  std::memcpy(dst + x, &d, rest);
}

}  // namespace

void blendOver(uint32_t* dst, const uint32_t* src, int count, int alpha) {
  const Lanes opacity = Lanes{} + static_cast<uint16_t>(alpha);
  if (alpha >= 255)
    blendRow<false>(dst, src, count, opacity);
  else
    blendRow<true>(dst, src, count, opacity);
}

}  // namespace eng
