#include "engine/core/log.h"

#include <cstdio>

#include <SDL.h>

namespace eng {
namespace {

std::string& logName() {
  static std::string name;
  return name;
}

// Length of the well-formed UTF-8 sequence at text[i] that is not a control character, or 0.
size_t printableSequence(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead >= 0x20 && lead < 0x7f) return 1;
  size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                  : lead >= 0xe0 && lead <= 0xef ? 3
                  : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
  unsigned char second = byte(i + 1);
  if (lead == 0xc2 && second < 0xa0) return 0;  // U+0080 … U+009F, the C1 controls
  if (lead == 0xe0 && second < 0xa0) return 0;  // overlong
  if (lead == 0xed && second > 0x9f) return 0;  // surrogates
  if (lead == 0xf0 && second < 0x90) return 0;  // overlong
  if (lead == 0xf4 && second > 0x8f) return 0;  // above U+10FFFF
  return length;
}

}  // namespace

void setLogName(std::string name) { logName() = std::move(name); }

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (size_t n = printableSequence(text, i)) {
      out.append(text, i, n);
      i += n;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
    out += escaped;
    ++i;
  }
  return out;
}

void logLine(std::string_view text) {
  std::string line = logName().empty() ? std::string() : logName() + ": ";
  line += printable(text);
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

void logSdlMessages() {
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* message) { logLine(message); }, nullptr);
}

}  // namespace eng
