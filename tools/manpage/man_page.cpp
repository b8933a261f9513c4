/*
 * Builds a roff manual page by parsing the program's usage text and setting the result between
 * fixed sections. makeManPage cuts the text into lines, reads the synopsis up to the first blank
 * line and then the option list, and refuses a line that fits neither shape. Only when everything
 * has parsed does it write the page, passing option names and synopsis words through term and
 * meanings through escape. The pieces cut out along the way are views into the usage text, which
 * has to stay alive until the page is done.
 */
#include "tools/manpage/man_page.h"

#include <cctype>
#include <vector>

namespace {

constexpr std::string_view kUsagePrefix = "usage: sandbag ";
constexpr std::string_view kOptionIndent = "  -";

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A newline at the very end adds no empty line, but a blank line in the middle does: "a\n\nb\n"
  // gives "a", "" and "b". makeManPage relies on that blank line to find the end of the synopsis.
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    size_t end = text.find(' ', at);
    // For the last word end is npos; the huge length is clipped to the text's end, and the next
    // search from npos finds nothing, which ends the loop.
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// Prose for roff: a backslash is printed, not a request; every dash of a word that starts with one is a minus
// (an option, typed as shown), other dashes hyphens; a line never starts with a control character.
std::string escape(std::string_view text) {
  std::string out;
  bool inOption = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ') inOption = false;
    if (c == '-' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '(')) inOption = true;
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && inOption) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // Only the first character needs the guard, since the text goes out as one line. The zero-width
  // \& keeps roff from taking the line for a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// FILE and N pass; F11 does not, because of its digits, nor does an empty word. The cast is needed
// because isupper is undefined for negative char values.
bool isPlaceholder(std::string_view word) {
  for (char c : word)
    if (!std::isupper(static_cast<unsigned char>(c))) return false;
  return !word.empty();
}

// One word of the synopsis or an option's name: options and literal values bold, placeholders (FILE, N) italic;
// never hyphenated at a line's end.
std::string term(std::string_view word) {
  if (isPlaceholder(word)) return "\\fI" + std::string(word) + "\\fR";
  std::string out = "\\%";
  // Splits at each bar and sets the parts bold, the bars plain: on|off becomes
  // \%\fBon\fR|\fBoff\fR. The <= lets a word that ends in a bar still give its empty last part; at
  // then passes size() and the loop ends.
  for (size_t at = 0; at <= word.size();) {
    size_t bar = word.find('|', at);
    if (bar == std::string_view::npos) bar = word.size();
    if (at > 0) out += '|';
    out += "\\fB" + escape(word.substr(at, bar - at)) + "\\fR";
    at = bar + 1;
  }
  return out;
}

// "[--script FILE]" and the like, one bracketed group a line.
std::string synopsis(const std::vector<std::string_view>& words) {
  std::string out = ".B sandbag\n";
  std::string group;
  for (std::string_view word : words) {
    bool opens = word.starts_with('['), closes = word.ends_with(']');
    // The brackets come off before term, which would otherwise take "FILE]" for a literal, and go
    // back on around the styled word. "[--script" and "FILE]" thus end up on one line, with FILE
    // in italics.
    std::string_view core = word.substr(opens, word.size() - opens - closes);
    if (!group.empty()) group += ' ';
    if (opens) group += '[';
    group += term(core);
    if (closes) group += ']';
    if (closes) {
      out += group + "\n";
      group.clear();
    }
  }
  if (!group.empty()) out += group + "\n";
  return out;
}

struct Option {
  std::string_view name;  // "--script FILE"
  std::string text;       // its meaning, continuation lines joined
};

// This text and the two below go into the page as raw roff, without escape: minus signs are
// written \\- by hand, a line starting with a dot is a request, and the last line needs its
// newline because a .SH heading follows.
const char* const kDescription =
    ".B Sandbag\n"
    "is a portrait cover-shooter played with a mouse or a touch screen.\n"
    "Six missions, six heroes, fifty enemies a mission: riflemen, troopers and vehicles walk in from the sides,\n"
    "a soldier surrenders, a hostage must not be shot, and a boss waits at the end of missions 2 to 6.\n"
    ".PP\n"
    "Hold the left mouse button (or a finger) on the battlefield to leave cover and shoot, drag to follow the\n"
    "enemy, and release to take cover again.\n"
    "Escape pauses the battle; F11 switches full screen on and off.\n"
    "Misses decide the rank; best scores, ranks and the missions and heroes won are kept in the settings file.\n"
    ".PP\n"
    "Without options the game opens in a window.\n"
    "The other options serve testing and bug reports: an input script drives the game, headless if asked,\n"
    "a dump file receives its state, and a recording is a script that replays a session frame for frame.\n";

const char* const kFiles =
    ".TP\n"
    ".I ~/.local/share/sandbag/sandbag/settings.json\n"
    "The progress: best scores, ranks, the missions and heroes unlocked\n"
    "(under\n"
    ".B $XDG_DATA_HOME\n"
    "when it is set).\n"
    "Each change is written to\n"
    ".I settings.json.tmp\n"
    "beside it, synced and renamed over it.\n"
    ".B \\-\\-settings\n"
    "names another file.\n"
    ".TP\n"
    ".I /usr/share/sandbag/assets\n"
    "The pictures, sounds and layouts: the folder\n"
    ".I share/sandbag/assets\n"
    "beside the folder that holds the program, or\n"
    ".I assets\n"
    "beside the program in a build.\n"
    ".B \\-\\-assets\n"
    "names another.\n";

const char* const kExitStatus =
    ".TP\n"
    ".B 0\n"
    "The game was closed, or a headless run came to its end.\n"
    ".TP\n"
    ".B 1\n"
    "The game could not run: no asset folder beside the program, no window, a renderer forced where there is\n"
    "none, a script's dump or screenshot that could not be written, or\n"
    ".B \\-\\-autoplay\n"
    "gave up.\n"
    ".TP\n"
    ".B 2\n"
    "A bad command line: an unknown option or value, a script that cannot be read or has a malformed line, or a\n"
    "settings path that is a folder, a device or another file that is not a regular one.\n"
    ".TP\n"
    ".B 3\n"
    "With\n"
    ".BR \\-\\-strict\\-assets ,\n"
    "an asset that is missing or broken.\n";

}  // namespace

// On failure page is left untouched and error names the first problem found; on success error is
// left as it was.
bool makeManPage(std::string_view usage, std::string_view version, std::string& page, std::string& error) {
  std::vector<std::string_view> lines = splitLines(usage);
  if (lines.empty() || !lines[0].starts_with(kUsagePrefix)) {
    error = "the usage text does not start with '" + std::string(kUsagePrefix) + "'";
    return false;
  }
  size_t i = 0;
  std::vector<std::string_view> words = splitWords(lines[i++].substr(kUsagePrefix.size()));
  // The synopsis may run over several lines as long as each further one is indented.
  for (; i < lines.size() && lines[i].starts_with(' '); ++i)
    for (std::string_view w : splitWords(lines[i])) words.push_back(w);
  if (i >= lines.size() || !lines[i].empty()) {
    error = "no blank line after the synopsis";
    return false;
  }
  std::vector<Option> options;
  for (++i; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.starts_with(kOptionIndent)) {
      // The first double space after the indent parts name from meaning: in "  --level N  start at
      // N" gap is 11, so the name is "--level N". A name may therefore hold single spaces only.
      size_t gap = line.find("  ", 2);
      if (gap == std::string_view::npos) {
        error = "no meaning beside the option line '" + std::string(line) + "'";
        return false;
      }
      size_t meaning = line.find_first_not_of(' ', gap);
      options.push_back({line.substr(2, gap - 2), std::string(line.substr(meaning))});
    } else if (line.starts_with("   ") && !options.empty()) {
      options.back().text += ' ';
      options.back().text += line.substr(line.find_first_not_of(' '));
    } else {
      error = "the usage line '" + std::string(line) + "' is neither an option nor its continuation";
      return false;
    }
  }
  if (options.empty()) {
    error = "the usage text lists no options";
    return false;
  }

  page = ".TH SANDBAG 6 \"\" \"sandbag " + std::string(version) + "\" \"Games\"\n";
  page += ".SH NAME\nsandbag \\- a portrait cover\\-shooter: leave cover, shoot, take cover again\n";
  page += ".SH SYNOPSIS\n" + synopsis(words);
  page += ".SH DESCRIPTION\n";
  page += kDescription;
  page += ".SH OPTIONS\n";
  for (const Option& option : options) {
    // .TP takes the next line as the tag and what follows as the indented body, so the whole name
    // has to stay on one line.
    page += ".TP\n";
    std::string name;
    for (std::string_view w : splitWords(option.name)) {
      if (!name.empty()) name += ' ';
      name += term(w);
    }
    page += name + "\n" + escape(option.text) + "\n";
  }
  page += ".SH FILES\n";
  page += kFiles;
  page += ".SH EXIT STATUS\n";
  page += kExitStatus;
  return true;
}
