#pragma once
#include <string_view>

struct SDL_Surface;

namespace eng {

// The game's own pictures with an alpha channel (8-bit RGBA, not interlaced, every row unfiltered) in one
// pass: the compressed rows inflated at once into the picture's own memory, then each row moved into its place
// as ARGB8888, which takes a quarter of libpng's time. nullptr when the bytes are not that case or do not
// decode, for libpng to decode them (and to say what is wrong). The caller frees the surface.
SDL_Surface* inflateUnfilteredRgbaPng(std::string_view bytes);

}  // namespace eng
