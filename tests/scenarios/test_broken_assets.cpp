// Broken asset trees through the real program: every fault is said once as "sandbag: asset error: …" and kept
// in the dump; the game goes on without the asset, and --strict-assets ends the run with status 3 instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "sandbag_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kTitleArmature = "animate/ui_title/ui_title.ExportJson";

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Rewrites the title armature's JSON.
std::function<void(const std::string&)> editTitleArmature(std::function<void(json&)> edit) {
  return [edit = std::move(edit)](const std::string& assets) {
    fs::path file = fs::path(assets) / kTitleArmature;
    json doc = json::parse(readBytes(file));
    edit(doc);
    writeBytes(file, doc.dump());
  };
}

std::string bigEndian32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A PNG signature and header chunk of the given size, then whatever follows.
std::string pngHeader(uint32_t width, uint32_t height, const std::string& rest) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + bigEndian32(width) + bigEndian32(height) +
         std::string("\x08\x06\0\0\0", 5) + rest;
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct BrokenTree {
  const char* what;
  std::function<void(const std::string& assets)> doctor;
  const char* said;  // part of the one asset error line
};

const BrokenTree kBrokenTrees[] = {
    {"armature missing", [](const std::string& a) { fs::remove(fs::path(a) / kTitleArmature); },
     "asset not found: 'ui_title.ExportJson'"},
    {"armature truncated",
     [](const std::string& a) {
       fs::path file = fs::path(a) / kTitleArmature;
       writeBytes(file, readBytes(file).substr(0, 3000));
     },
     "ui_title.ExportJson: invalid JSON"},
    {"armature malformed", editTitleArmature([](json& d) { d["bones"] = 3; }), "ui_title.ExportJson: /bones"},
    {"armature is a folder",
     [](const std::string& a) {
       fs::remove(fs::path(a) / kTitleArmature);
       fs::create_directory(fs::path(a) / kTitleArmature);
     },
     "asset not found: 'ui_title.ExportJson'"},
    {"armature of another name", editTitleArmature([](json& d) { d["name"] = "ui_titel"; }),
     "no armature 'ui_title' is registered"},
    {"movement the title plays missing", editTitleArmature([](json& d) {
       for (json& m : d["movements"])
         if (m["name"] == "ui_title_autorun01_bg") m["name"] = "ui_title_autorun01_bg_old";
     }),
     "armature 'ui_title' has no movement 'ui_title_autorun01_bg'"},
    {"armature picture missing",
     [](const std::string& a) { fs::remove(fs::path(a) / "animate/ui_title/ui_title_2.png"); },
     "ui_title_2.png: No such file or directory"},
    {"armature picture not a picture",
     [](const std::string& a) { writeBytes(fs::path(a) / "animate/ui_title/ui_title.png", "hello"); },
     "ui_title.png: not a PNG or BMP picture"},
    {"armature picture does not decode",
     [](const std::string& a) {
       writeBytes(fs::path(a) / "animate/ui_title/ui_title.png", pngHeader(64, 64, std::string(200, 'x')));
     },
     "ui_title.png: does not decode"},
    {"armature picture 30000 pixels on a side",
     [](const std::string& a) {
       writeBytes(fs::path(a) / "animate/ui_title/ui_title.png", pngHeader(30000, 30000, std::string(200, 'x')));
     },
     "ui_title.png: 30000 x 30000 pixels, more than 8192 on a side"},
    {"armature picture at the side limit past the pictures' budget, the title's other page already held",
     [](const std::string& a) {
       writeBytes(fs::path(a) / "animate/ui_title/ui_title_2.png", pngHeader(8192, 8192, std::string(200, 'x')));
     },
     "ui_title_2.png: 8192 x 8192 pixels, 256 MB decoded, more than the "},
    {"armature texture outside its folder",
     editTitleArmature([](json& d) { d["textures"][0]["file"] = "../../pics/ui_game_medal_icon.png"; }),
     "names '../../pics/ui_game_medal_icon.png', outside the armature's folder"},
    {"armature texture rectangle outside its picture", editTitleArmature([](json& d) { d["textures"][0]["x"] = 5000; }),
     "lies outside its picture ui_title.png"},
    {"effect does not decode",
     [](const std::string& a) {
       writeBytes(fs::path(a) / "sound/titlestart.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16));
     },
     "titlestart.wav: does not decode"},
    {"music missing", [](const std::string& a) { fs::remove(fs::path(a) / "sound/title.wav"); },
     "asset not found: 'title.wav'"},
};

TEST(BrokenAssets, EachFaultIsSaidOnceAndCountedAndStrictModeEndsTheRunWithStatus3) {
  for (const BrokenTree& tree : kBrokenTrees) {
    SCOPED_TRACE(tree.what);
    const std::string line = std::string("sandbag: asset error: ");

    SandbagRunOptions lenient;
    lenient.script = "frames 10\n";
    lenient.strictAssets = false;
    lenient.doctorAssets = tree.doctor;
    SandbagRun run = runSandbag(lenient);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.err, tree.said), 1u) << run.err;
    EXPECT_EQ(occurrences(run.err, line), 1u) << "one fault, one line: " << run.err;
    EXPECT_EQ(occurrences(run.err, "\n"), occurrences("\n" + run.err, "\nsandbag: ")) << "unprefixed: " << run.err;
    ASSERT_FALSE(run.dumps.empty());
    const json& assets = run.dumps.back()["assets"];
    EXPECT_EQ(assets["faultCount"], 1) << assets;
    ASSERT_EQ(assets["faults"].size(), 1u) << assets;
    EXPECT_NE(assets["faults"][0].get<std::string>().find(tree.said), std::string::npos) << assets;

    SandbagRunOptions strict = lenient;
    strict.strictAssets = true;
    SandbagRun stopped = runSandbag(strict);
    EXPECT_EQ(stopped.status, 3) << stopped.err;
    EXPECT_EQ(stopped.err.rfind(line, 0), 0u) << stopped.err;
    EXPECT_EQ(occurrences(stopped.err, tree.said), 1u) << stopped.err;
    EXPECT_EQ(occurrences(stopped.err, "\n"), 1u) << "the fault and nothing more: " << stopped.err;
  }
}

TEST(BrokenAssets, TheGeneratedTreeHasNoFault) {
  SandbagRunOptions options;
  options.script = "frames 10\n";
  SandbagRun run = runSandbag(options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.dumps.back()["assets"]["faultCount"], 0);
}

}  // namespace
