#pragma once
#include <optional>
#include <string>

namespace eng {

// The bytes of a WAV file SDL can decode (IMA or MS ADPCM among them) as a plain 16-bit PCM WAV file, which
// SDL_mixer's music streamer reads; nothing when SDL cannot decode them.
std::optional<std::string> pcmWave(const std::string& bytes);

}  // namespace eng
