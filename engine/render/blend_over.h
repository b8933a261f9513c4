#pragma once
#include <cstdint>

namespace eng {

// Blends `count` premultiplied ARGB8888 pixels OVER `dst` (ARGB or XRGB, the alpha byte blended as a colour),
// the source taken IN an opacity of `alpha` / 255 first when below 255: pixman's very bytes for the same
// composite (each product x·a + 0x80 divided as (t + (t >> 8)) >> 8, the sums saturated), four pixels at a time.
void blendOver(uint32_t* dst, const uint32_t* src, int count, int alpha);

}  // namespace eng
