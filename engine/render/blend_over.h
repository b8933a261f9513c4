#pragma once
#include <cstdint>
#include <cstring>

namespace eng {

// Premultiplied ARGB8888 pixels OVER a row of the target (ARGB or XRGB, the alpha byte blended as a colour), the
// source taken IN an opacity of `alpha` / 255 first when below 255: pixman's very bytes for the same composite
// (each product x·a + 0x80 divided as (t + (t >> 8)) >> 8, the sums saturated), four pixels at a time.
void blendOver(uint32_t* dst, const uint32_t* src, int count, int alpha);

namespace blend {

// Four pixels, and the same as eight 16-bit lanes: the compiler's vector types, so that the same code takes the
// processor's lanes on every target (SSE2, wasm SIMD, or plain words where there are none).
using Pixels = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));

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

// One pixel by the same sums, two channels a 32-bit word (the lanes' arithmetic, carried no further).
inline uint32_t timesOne(uint32_t x, uint32_t a) {
  const uint32_t t = x * a + 0x00800080u;
  return (t + (t >> 8 & 0x00ff00ffu)) >> 8 & 0x00ff00ffu;
}
inline uint32_t saturatedOne(uint32_t x) { return (x | (0x01000100u - (x >> 8 & 0x00010001u))) & 0x00ff00ffu; }

inline uint32_t overOne(uint32_t s, uint32_t d, uint32_t opacity, bool faded) {
  uint32_t se = s & 0x00ff00ffu, so = s >> 8 & 0x00ff00ffu;
  if (faded) se = timesOne(se, opacity), so = timesOne(so, opacity);
  const uint32_t rest = 255 - (so >> 16);
  return saturatedOne(se + timesOne(d & 0x00ff00ffu, rest)) | saturatedOne(so + timesOne(d >> 8 & 0x00ff00ffu, rest))
                                                                  << 8;
}

// Four pixels wholly opaque, or wholly clear: with no opacity, copied or left as they are, as pixman does.
inline bool allOpaque(Pixels s) {
  const Halves a = reinterpret_cast<Halves>(s & 0xff000000u);
  return (a[0] & a[1]) == 0xff000000ff000000u;
}
inline bool allClear(Pixels s) {
  const Halves a = reinterpret_cast<Halves>(s);
  return (a[0] | a[1]) == 0;
}

template <bool faded, class Next>
void blendRow(uint32_t* dst, int count, uint32_t alpha, bool padded, Next& next) {
  const Lanes opacity = Lanes{} + static_cast<uint16_t>(alpha);
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    // Straight into the lanes: through memory, four stores read back as one would wait on each other.
    const uint32_t p0 = next(), p1 = next(), p2 = next(), p3 = next();
    const Pixels s{p0, p1, p2, p3};
    if (!faded && allOpaque(s)) {
      std::memcpy(dst + x, &s, sizeof s);
      continue;
    }
    if (allClear(s)) continue;
    Pixels d;
    std::memcpy(&d, dst + x, sizeof d);
    d = over(s, d, opacity, faded);
    std::memcpy(dst + x, &d, sizeof d);
  }
  if (x == count) return;
  if (padded) {
    // Clear pixels past the end leave the target as it was.
    Pixels s{}, d;
    for (int i = 0; x + i < count; ++i) s[i] = next();
    std::memcpy(&d, dst + x, sizeof d);
    d = over(s, d, opacity, faded);
    std::memcpy(dst + x, &d, sizeof d);
    return;
  }
  for (; x < count; ++x) dst[x] = overOne(next(), dst[x], alpha, faded);
}

}  // namespace blend

// As blendOver, the source pixels from `next()` one after another; `padded`: the row has room for a last step
// of four past `count`, left as it was.
template <class Next>
void blendOverFrom(uint32_t* dst, int count, int alpha, bool padded, Next&& next) {
  if (alpha >= 255)
    blend::blendRow<false>(dst, count, 255, padded, next);
  else
    blend::blendRow<true>(dst, count, static_cast<uint32_t>(alpha), padded, next);
}

}  // namespace eng
