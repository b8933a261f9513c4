#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/core/float_chars.h"

const char* const kUsage =
    "usage: sandbag [--headless] [--script FILE] [--dump FILE] [--frames N] [--seed N] [--settings FILE]\n"
    "               [--assets DIR] [--strict-assets] [--record FILE] [--autoplay] [--renderer software|opengl]\n"
    "               [--mute] [--fullscreen] [--scale F] [--help] [--version]\n"
    "\n"
    "  --headless       run without a window or sound device, as fast as the CPU goes\n"
    "  --script FILE    feed an input script (touches, waits, dumps, screenshots) to the game\n"
    "  --dump FILE      where the script's state dumps go (one JSON object a line; a last one at the end),\n"
    "                   written to FILE.tmp and renamed over FILE at the end; - for the standard output\n"
    "  --frames N       stop after N frames\n"
    "  --seed N         seed the random source (default: from the system)\n"
    "  --settings FILE  keep progress in FILE instead of the per-user data folder\n"
    "  --assets DIR     load the game's assets from DIR\n"
    "  --strict-assets  make a missing or broken asset a fatal error\n"
    "  --record FILE    write the session's input to FILE (a new file) as a script that replays it exactly:\n"
    "                   sandbag --script FILE --seed N, with the seed written at its top\n"
    "  --autoplay       the game plays itself through its own touches, from the title through every mission;\n"
    "                   headless it stops once the last mission's ending is back on the title (or at --frames,\n"
    "                   or the script's end), exit 1 if it gives up; in a window any touch, click or key hands\n"
    "                   the game back to the player\n"
    "  --renderer R     draw the window with R (software or opengl) instead of the best there is\n"
    "  --mute           no sound\n"
    "  --fullscreen     start in full screen (F11 toggles)\n"
    "  --scale F        window size as a multiple of 640 x 1136 (default 0.75)\n"
    "  --help           print this text and exit\n"
    "  --version        print the version and exit\n";

namespace {

template <class T>
bool parseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<T>)
    result = eng::floatFromChars(text.data(), end, out);
  else
    result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool hasInlineValue = false;
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    auto takeValue = [&](std::string_view& v) {
      if (hasInlineValue) {
        v = value;
        return true;
      }
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    auto flag = [&](bool& target) {
      if (hasInlineValue) {
        error = std::string(arg) + " takes no value";
        return false;
      }
      target = true;
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      if (!flag(out.headless)) return false;
    } else if (arg == "--strict-assets") {
      if (!flag(out.strictAssets)) return false;
    } else if (arg == "--autoplay") {
      if (!flag(out.autoplay)) return false;
    } else if (arg == "--mute") {
      if (!flag(out.mute)) return false;
    } else if (arg == "--fullscreen") {
      if (!flag(out.fullscreen)) return false;
    } else if (arg == "--help" || arg == "-h") {
      if (!flag(out.help)) return false;
    } else if (arg == "--version") {
      if (!flag(out.version)) return false;
    } else if (arg == "--script" || arg == "--dump" || arg == "--settings" || arg == "--assets" || arg == "--record") {
      if (!takeValue(v)) return false;
      if (v.empty()) {
        error = std::string(arg) + " needs a non-empty value";
        return false;
      }
      std::string& target = arg == "--script"     ? out.script
                            : arg == "--dump"     ? out.dump
                            : arg == "--settings" ? out.settings
                            : arg == "--record"   ? out.record
                                                  : out.assets;
      target = v;
    } else if (arg == "--frames") {
      if (!takeValue(v)) return false;
      if (!parseNumber(v, out.frames) || out.frames < 0) {
        error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
        return false;
      }
    } else if (arg == "--seed") {
      if (!takeValue(v)) return false;
      unsigned seed = 0;
      if (!parseNumber(v, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not '" + std::string(v) + "'";
        return false;
      }
      out.seed = seed;
    } else if (arg == "--renderer") {
      if (!takeValue(v)) return false;
      if (v != "software" && v != "opengl") {
        error = "--renderer needs software or opengl, not '" + std::string(v) + "'";
        return false;
      }
      out.renderer = v == "software" ? eng::RendererChoice::Software : eng::RendererChoice::OpenGL;
    } else if (arg == "--scale") {
      if (!takeValue(v)) return false;
      float scale = 0;
      if (!parseNumber(v, scale) || !std::isfinite(scale) || scale < 0.1f || scale > 4.0f) {
        error = "--scale needs a number from 0.1 to 4, not '" + std::string(v) + "'";
        return false;
      }
      out.scale = scale;
    } else {
      error = "unknown option '" + std::string(argv[i]) + "'";
      return false;
    }
  }
  return true;
}
