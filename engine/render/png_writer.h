#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

// Encodes a picture as an opaque 8-bit RGB PNG in memory (alpha, if any, is dropped: a screenshot has none).
// False and the reason when it can't.
bool encodePng(SDL_Surface* picture, std::string& bytes, std::string& reason);

}  // namespace eng
