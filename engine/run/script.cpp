#include "engine/run/script.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/float_chars.h"

namespace eng {
namespace {

using Kind = ScriptCommand::Kind;

struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Grammar {
  std::string_view name;
  Kind kind;
  int required, optional;  // argument counts
  std::string_view usage;
};

constexpr Grammar kGrammar[] = {
    {"wait", Kind::Wait, 1, 0, "wait SECONDS"},
    {"frames", Kind::Frames, 1, 0, "frames N"},
    {"down", Kind::Down, 2, 1, "down X Y [ID]"},
    {"move", Kind::Move, 2, 1, "move X Y [ID]"},
    {"up", Kind::Up, 2, 1, "up X Y [ID]"},
    {"tap", Kind::Tap, 2, 1, "tap X Y [ID]"},
    {"dump", Kind::Dump, 0, 1, "dump [LABEL]"},
    {"screenshot", Kind::Screenshot, 1, 0, "screenshot FILE"},
    {"background", Kind::Background, 0, 0, "background"},
    {"foreground", Kind::Foreground, 0, 0, "foreground"},
    {"back", Kind::Back, 0, 0, "back"},
    {"hook", Kind::Hook, 1, 1, "hook NAME [N]"},
    {"quit", Kind::Quit, 0, 0, "quit"},
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> words(std::string_view line) {
  if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

double number(std::string_view word) {
  double v = 0;
  auto [end, ec] = floatFromChars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
    throw LineError("expected a number, got '" + std::string(word) + "'");
  return v;
}

// Frame counts and touch ids: whole numbers from 0 to max.
int count(std::string_view word, long long max, std::string_view what) {
  long long v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == word.data() + word.size() && v > max))
    throw LineError(std::string(what) + " above " + std::to_string(max) + ": '" + std::string(word) + "'");
  if (ec != std::errc() || end != word.data() + word.size() || v < 0)
    throw LineError("expected " + std::string(what) + " from 0 to " + std::to_string(max) + ", got '" +
                    std::string(word) + "'");
  return int(v);
}

float coordinate(std::string_view word) {
  double v = number(word);
  if (!std::isfinite(float(v))) throw LineError("coordinate out of range: '" + std::string(word) + "'");
  return float(v);
}

ScriptCommand parseLine(const std::vector<std::string_view>& w) {
  const Grammar* g = nullptr;
  for (const Grammar& candidate : kGrammar)
    if (candidate.name == w[0]) g = &candidate;
  if (!g) throw LineError("unknown command '" + std::string(w[0]) + "'");
  int args = int(w.size()) - 1;
  if (args < g->required || args > g->required + g->optional)
    throw LineError("wrong number of arguments for '" + std::string(g->name) + "' (expected: " + std::string(g->usage) +
                    ")");

  ScriptCommand c;
  c.kind = g->kind;
  switch (g->kind) {
    case Kind::Wait: {
      double seconds = number(w[1]);
      if (seconds < 0) throw LineError("negative time '" + std::string(w[1]) + "'");
      double frames = std::round(seconds * 60);
      if (frames > kScriptMaxFrames)
        throw LineError("time above " + std::to_string(kScriptMaxFrames / 60) + " seconds: '" + std::string(w[1]) +
                        "'");
      c.frames = int(frames);
      break;
    }
    case Kind::Frames: c.frames = count(w[1], kScriptMaxFrames, "a frame count"); break;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Tap:
      c.x = coordinate(w[1]);
      c.y = coordinate(w[2]);
      if (args == 3) c.id = count(w[3], kScriptMaxTouchId, "a touch id");
      break;
    case Kind::Dump:
    case Kind::Screenshot:
      if (args == 1) c.text = std::string(w[1]);
      break;
    case Kind::Hook:
      c.text = std::string(w[1]);
      if (args == 2) c.value = count(w[2], kScriptMaxHookValue, "a hook value");
      break;
    case Kind::Background:
    case Kind::Foreground:
    case Kind::Back:
    case Kind::Quit: break;
  }
  return c;
}

}  // namespace

bool parseScript(std::string_view text, const std::string& fileName, std::vector<ScriptCommand>& out,
                 std::string& error) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // editors on some systems start files with one
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    try {
      commands.push_back(parseLine(w));
      commands.back().line = lineNumber;
    } catch (const LineError& e) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + e.what();
      return false;
    }
  }
  out = std::move(commands);
  return true;
}

}  // namespace eng
