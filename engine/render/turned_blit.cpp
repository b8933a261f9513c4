#include "engine/render/turned_blit.h"

#include "engine/render/blend_over.h"
#include "engine/render/prefetch_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace eng {

namespace {

// Where along a row a + s·x stays within [0, limit): narrows [lo, hi).
void narrow(double a, double s, double limit, double& lo, double& hi) {
  if (s == 0) {
    if (a < 0 || a >= limit) hi = lo;
    return;
  }
  double from = -a / s, to = (limit - a) / s;
  if (s < 0) std::swap(from, to);
  lo = std::max(lo, from);
  hi = std::min(hi, to);
}

// std::lround's value (halves away from zero) without its call, which cost more than the run it starts: the
// fraction a value has beyond its whole part is exact in a double.
long roundHalfAway(double v) {
  const auto whole = static_cast<long>(v);
  const double fraction = v - static_cast<double>(whole);
  return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

inline uint32_t swapped(uint32_t p) { return (p & 0xff00ff00u) | (p >> 16 & 0xff) | (p & 0xff) << 16; }

}  // namespace

void drawTurned(const PixelBlock& src, bool opaque, const PixelBlock& target, const double (&back)[2][3], int x1,
                int y1, int x2, int y2, TurnedInk ink) {
  x1 = std::max(x1, 0), y1 = std::max(y1, 0), x2 = std::min(x2, target.width), y2 = std::min(y2, target.height);
  if (src.width <= 0 || src.height <= 0 || x1 >= x2) return;
  const double w = src.width, h = src.height;
  // Rows the picture can reach: where its corners land (the inverse of `back`, its y row only).
  const double det = back[0][0] * back[1][1] - back[0][1] * back[1][0];
  if (std::abs(det) < 1e-12) return;
  double top = 1e30, bottom = -1e30;
  for (auto [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    const double y = (back[0][0] * (v - back[1][2]) - back[1][0] * (u - back[0][2])) / det;
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  const int rowFrom = std::max(y1, static_cast<int>(std::floor(top)));
  const int rowTo = std::min(y2, static_cast<int>(std::ceil(bottom)));
  const int last = src.width - 1, lastRow = src.height - 1;
  const auto du = static_cast<int32_t>(std::lround(back[0][0] * 65536));
  const auto dv = static_cast<int32_t>(std::lround(back[1][0] * 65536));
  const uint32_t forced = opaque ? 0xff000000u : 0;
  const uint32_t* picture = src.pixels;
  const std::ptrdiff_t stride = src.stride;
  // A turned picture is read across its rows: a band of rows goes in runs of kRun pixels, so that the picture
  // rows one run of the band reads stay in the cache.
  constexpr int kBand = 32, kRun = 32;
  struct Row {
    double u0, v0;  // the picture point under the centre of pixel (0, y): u0 + back[0][0]·x, v0 + back[1][0]·x
    int from, to;
  };
  Row rows[kBand];
  for (int band = rowFrom; band < rowTo; band += kBand) {
    const int count = std::min(kBand, rowTo - band);
    int left = x2, right = x1;
    for (int r = 0; r < count; ++r) {
      const double cy = band + r + 0.5;
      Row& row = rows[r];
      row.u0 = back[0][0] * 0.5 + back[0][1] * cy + back[0][2];
      row.v0 = back[1][0] * 0.5 + back[1][1] * cy + back[1][2];
      double lo = x1, hi = x2;
      narrow(row.u0, back[0][0], w, lo, hi);
      narrow(row.v0, back[1][0], h, lo, hi);
      row.from = std::max(x1, static_cast<int>(std::ceil(lo)));
      row.to = std::min(x2, static_cast<int>(std::ceil(hi)));
      if (row.from < row.to) left = std::min(left, row.from), right = std::max(right, row.to);
    }
    if (left >= right) continue;
    // The rows this band reads, asked for first.
    double uLo = w, uHi = 0, vLo = h, vHi = 0;
    for (int r = 0; r < count; ++r) {
      const Row& row = rows[r];
      if (row.from >= row.to) continue;
      for (const int x : {row.from, row.to - 1}) {
        const double u = row.u0 + back[0][0] * x, v = row.v0 + back[1][0] * x;
        uLo = std::min(uLo, u), uHi = std::max(uHi, u), vLo = std::min(vLo, v), vHi = std::max(vHi, v);
      }
    }
    prefetchRows(src.pixels, src.stride, std::clamp(static_cast<int>(uLo), 0, last),
                 std::clamp(static_cast<int>(uHi), 0, last), std::clamp(static_cast<int>(vLo), 0, lastRow),
                 std::clamp(static_cast<int>(vHi), 0, lastRow));
    for (int start = left; start < right; start += kRun)
      for (int r = 0; r < count; ++r) {
        const Row& row = rows[r];
        const int from = std::max(row.from, start), to = std::min(row.to, start + kRun);
        if (from >= to) continue;
        // 16.16 fixed point along the row; an end whose rounding falls outside the picture is left alone.
        const auto fu = static_cast<int32_t>(roundHalfAway((row.u0 + back[0][0] * from) * 65536));
        const auto fv = static_cast<int32_t>(roundHalfAway((row.v0 + back[1][0] * from) * 65536));
        auto inside = [&](int x) {
          const int32_t u = fu + du * (x - from), v = fv + dv * (x - from);
          return u >= 0 && (u >> 16) <= last && v >= 0 && (v >> 16) <= lastRow;
        };
        int first = from, end = to;
        while (first < end && !inside(first)) ++first;
        while (end > first && !inside(end - 1)) --end;
        uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(band + r) * target.stride + first;
        int32_t u = fu + du * (first - from), v = fv + dv * (first - from);
        auto next = [&] {
          const uint32_t p = picture[(v >> 16) * stride + (u >> 16)] | forced;
          u += du, v += dv;
          return p;
        };
        const int pixels = end - first;
        if (!ink.blend)
          for (int i = 0; i < pixels; ++i) out[i] = ink.swapRedBlue ? swapped(next()) : next();
        else if (const bool padded = first + ((pixels + 3) & ~3) <= target.width; ink.swapRedBlue)
          blendOverFrom(out, pixels, ink.alpha, padded, [&] { return swapped(next()); });
        else
          blendOverFrom(out, pixels, ink.alpha, padded, next);
      }
  }
}

}  // namespace eng
