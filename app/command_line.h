#pragma once
#include <optional>
#include <string>

#include "engine/run/window_loop.h"

// The options of the `sandbag` program.
struct CommandLine {
  bool headless = false;
  std::string script;
  std::string dump;
  long frames = 0;
  std::optional<unsigned> seed;
  std::string settings;
  std::string assets;
  std::string record;
  bool strictAssets = false;
  bool autoplay = false;
  bool mute = false;
  bool fullscreen = false;
  float scale = 0.75f;
  eng::RendererChoice renderer = eng::RendererChoice::Best;
  bool help = false;
  bool version = false;
};

// False with a message naming the problem for an unknown option or a bad value.
bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);

// The text of --help: the synopsis, a blank line, then one option a line with its meaning (continuation
// lines indented further). The man page is made from it at build time (tools/manpage).
extern const char* const kUsage;
