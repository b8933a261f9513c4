#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/picture_file.h"

// Every picture file's bytes go through these checks and decoders. A decoded picture may take 16 MB here, so
// that a header asking for the side limit costs a refusal, not a quarter of a gigabyte a run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kRoom = 16u << 20;
  std::string reason;
  SDL_FreeSurface(eng::decodePicture({reinterpret_cast<const char*>(data), size}, reason, kRoom));
  return 0;
}
