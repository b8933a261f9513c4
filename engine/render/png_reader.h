#pragma once
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

// Decodes PNG bytes straight into an ARGB8888 surface, the format the renderers take, so no conversion pass
// follows; any PNG layout (palette, grey, 16 bits, interlaced, with or without alpha) comes out straight alpha.
// nullptr and the decoder's reason when it can't; the caller frees the surface.
SDL_Surface* decodePng(std::string_view bytes, std::string& reason);
// Decodes them as decodePng does, a row at a time into one row's room, keeping no pixels: true when they
// decode, with whether the picture has no transparency.
bool checkPng(std::string_view bytes, std::string& reason, bool& opaque);

}  // namespace eng
