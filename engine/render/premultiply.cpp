#include "engine/render/premultiply.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/parallel.h"

namespace eng {

namespace {

// A thread's share: about 2 MB of pixels, so that a small picture stays on one thread.
constexpr int kBandPixels = 1 << 19;

// A × C / 255 rounded down, without a division: exact for every A and C up to 255.
inline uint32_t scaled(uint32_t a, uint32_t c) {
  const uint32_t x = a * c + 1;
  return (x + (x >> 8)) >> 8;
}

inline uint32_t premultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  return a << 24 | scaled(a, (p >> 16) & 0xff) << 16 | scaled(a, (p >> 8) & 0xff) << 8 | scaled(a, p & 0xff);
}

#if defined(__SSE2__)
// Two pixels as eight 16-bit lanes (B, G, R, A each), each colour times its pixel's alpha and the alpha times
// 255, then divided as `scaled` does: no lane passes 65280.
inline __m128i premultipliedLanes(__m128i lanes) {
  const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i opaqueAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xff), 0xff);
  alpha = _mm_or_si128(_mm_and_si128(alpha, colours), opaqueAlpha);
  __m128i x = _mm_add_epi16(_mm_mullo_epi16(lanes, alpha), _mm_set1_epi16(1));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
#endif

void premultiplyRows(int width, int height, const void* src, int srcPitch, void* dst, int dstPitch) {
  for (int y = 0; y < height; ++y) {
    const auto* in = static_cast<const unsigned char*>(src) + static_cast<std::ptrdiff_t>(y) * srcPitch;
    auto* out = static_cast<unsigned char*>(dst) + static_cast<std::ptrdiff_t>(y) * dstPitch;
    std::ptrdiff_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= width; x += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x * 4));
      const __m128i low = premultipliedLanes(_mm_unpacklo_epi8(four, zero));
      const __m128i high = premultipliedLanes(_mm_unpackhi_epi8(four, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < width; ++x) {
      uint32_t p;
      std::memcpy(&p, in + x * 4, 4);
      p = premultiplied(p);
      std::memcpy(out + x * 4, &p, 4);
    }
  }
}

}  // namespace

void premultiplyArgb(int width, int height, const void* src, int srcPitch, void* dst, int dstPitch, size_t threads) {
  const int bandRows = std::max(1, kBandPixels / std::max(1, width));
  const auto bands = static_cast<size_t>((height + bandRows - 1) / bandRows);
  if (threads <= 1 || bands <= 1) return premultiplyRows(width, height, src, srcPitch, dst, dstPitch);
  runInParallel(bands, threads, [&](size_t band) {
    const int y = static_cast<int>(band) * bandRows;
    premultiplyRows(width, std::min(bandRows, height - y),
                    static_cast<const unsigned char*>(src) + static_cast<std::ptrdiff_t>(y) * srcPitch, srcPitch,
                    static_cast<unsigned char*>(dst) + static_cast<std::ptrdiff_t>(y) * dstPitch, dstPitch);
  });
}

}  // namespace eng
