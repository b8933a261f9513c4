#pragma once

namespace eng {

// Straight alpha to premultiplied, ARGB8888 on both sides: the bytes SDL_PremultiplyAlpha gives (each colour
// A × C / 255, rounded down), four pixels at a time where the processor has the lanes. `src` and `dst` may
// be the same rows.
void premultiplyArgb(int width, int height, const void* src, int srcPitch, void* dst, int dstPitch);

}  // namespace eng
