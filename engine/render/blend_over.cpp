#include "engine/render/blend_over.h"

namespace eng {

void blendOver(uint32_t* dst, const uint32_t* src, int count, int alpha) {
  blendOverFrom(dst, count, alpha, false, [&src] { return *src++; });
}

}  // namespace eng
