#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/picture_file.h"

// Every picture file's bytes go through these checks and decoders, and checking them without keeping the
// pixels gives decoding's verdict. A decoded picture may take 16 MB here, so that a header asking for the side
// limit costs a refusal, not a quarter of a gigabyte a run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kRoom = 16u << 20;
  const std::string_view bytes{reinterpret_cast<const char*>(data), size};
  std::string reason, checkReason;
  SDL_Surface* surface = eng::decodePicture(bytes, reason, kRoom);
  eng::PictureCheck check;
  const bool checked = eng::checkPicture(bytes, checkReason, kRoom, check);
  if (checked != (surface != nullptr) || (!checked && checkReason != reason) ||
      (surface && (check.width != surface->w || check.height != surface->h)))
    std::abort();
  SDL_FreeSurface(surface);
  return 0;
}
