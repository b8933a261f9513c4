#pragma once
#include <cstddef>

namespace eng {

// Straight alpha to premultiplied, ARGB8888 on both sides: the bytes SDL_PremultiplyAlpha gives (each colour
// A × C / 255, rounded down), four pixels at a time where the processor has the lanes. `src` and `dst` may
// be the same rows. A large picture's rows are shared out in bands among up to `threads` threads, this one
// among them.
void premultiplyArgb(int width, int height, const void* src, int srcPitch, void* dst, int dstPitch, size_t threads = 1);

}  // namespace eng
