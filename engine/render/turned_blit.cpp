#include "engine/render/turned_blit.h"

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

}  // namespace

void gatherTurned(const PixelBlock& src, bool opaque, const PixelBlock& scratch, const double (&back)[2][3], int x1,
                  int y1, int x2, int y2, TurnedBand done, void* context) {
  if (src.width <= 0 || src.height <= 0 || x2 - x1 > scratch.width || scratch.height < kTurnedBand) return;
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
  // A turned picture is read across its rows: each band goes in runs of kRun pixels, so that the picture rows
  // one run of the band reads stay in the cache.
  constexpr int kRun = 32;
  struct Row {
    double u0, v0;  // the picture point under the centre of pixel (0, y): u0 + back[0][0]·x, v0 + back[1][0]·x
    int from, to;
  };
  Row rows[kTurnedBand];
  for (int band = rowFrom; band < rowTo; band += kTurnedBand) {
    const int count = std::min(kTurnedBand, rowTo - band);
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
    for (int r = 0; r < count; ++r) {
      Row& row = rows[r];
      uint32_t* out = scratch.pixels + static_cast<std::ptrdiff_t>(r) * scratch.stride;
      if (row.from >= row.to) row.from = row.to = right;
      std::fill(out, out + (row.from - left), 0u);
      std::fill(out + (row.to - left), out + (right - left), 0u);
    }
    for (int run = left; run < right; run += kRun)
      for (int r = 0; r < count; ++r) {
        const Row& row = rows[r];
        const int from = std::max(row.from, run), to = std::min(row.to, run + kRun);
        if (from >= to) continue;
        // 16.16 fixed point along the row; an end whose rounding falls outside the picture stays transparent.
        const auto fu = static_cast<int32_t>(roundHalfAway((row.u0 + back[0][0] * from) * 65536));
        const auto fv = static_cast<int32_t>(roundHalfAway((row.v0 + back[1][0] * from) * 65536));
        uint32_t* out = scratch.pixels + static_cast<std::ptrdiff_t>(r) * scratch.stride;
        auto inside = [&](int x) {
          const int32_t u = fu + du * (x - from), v = fv + dv * (x - from);
          return u >= 0 && (u >> 16) <= last && v >= 0 && (v >> 16) <= lastRow;
        };
        int first = from, end = to;
        while (first < end && !inside(first)) out[first++ - left] = 0;
        while (end > first && !inside(end - 1)) out[--end - left] = 0;
        int32_t u = fu + du * (first - from), v = fv + dv * (first - from);
        for (int x = first; x < end; ++x, u += du, v += dv)
          out[x - left] = src.pixels[(v >> 16) * src.stride + (u >> 16)] | forced;
      }
    done(context, left, band, right - left, count);
  }
}

}  // namespace eng
