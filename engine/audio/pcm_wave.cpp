#include "engine/audio/pcm_wave.h"

#include <SDL.h>

#include <cstdint>

namespace eng {
namespace {

void put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<std::string> pcmWave(const std::string& bytes) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!in || !SDL_LoadWAV_RW(in, 1, &spec, &samples, &length)) return std::nullopt;
  // SDL hands compressed data back as signed 16-bit samples in the machine's order.
  if (spec.format != AUDIO_S16SYS || SDL_BYTEORDER != SDL_LIL_ENDIAN) {
    SDL_FreeWAV(samples);
    return std::nullopt;
  }
  const uint32_t channels = spec.channels, rate = static_cast<uint32_t>(spec.freq);
  std::string out;
  out.reserve(44 + length);
  out += "RIFF";
  put(out, 36 + length, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, channels, 2);
  put(out, rate, 4);
  put(out, rate * channels * 2, 4);
  put(out, channels * 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, length, 4);
  out.append(reinterpret_cast<const char*>(samples), length);
  SDL_FreeWAV(samples);
  return out;
}

}  // namespace eng
