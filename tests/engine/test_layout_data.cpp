#include "engine/io/layout_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using eng::LayoutNodeData;
using Kind = LayoutNodeData::Kind;

TEST(LayoutDataTest, ReadsFieldsAndDefaults) {
  const char* text = R"({ "kind": "node", "tag": 7, "x": 1.5, "y": -2, "z": 3, "scaleX": 2, "scaleY": 0.5,
    "anchorX": 0.25, "anchorY": 1, "comment": "ignored",
    "children": [
      { "kind": "picture", "file": "gamebg_landscape/level01_sky.png", "tag": 1, "x": 320, "y": 568, "z": -1 },
      { "kind": "node", "tag": 100, "x": 120, "y": 600, "children": [] }
    ] })";
  LayoutNodeData root;
  std::string error;
  ASSERT_TRUE(eng::parseLayout(text, "level01.json", root, error)) << error;
  EXPECT_EQ(root.kind, Kind::Node);
  EXPECT_EQ(root.tag, 7);
  EXPECT_EQ(root.x, 1.5f);
  EXPECT_EQ(root.y, -2.f);
  EXPECT_EQ(root.z, 3);
  EXPECT_EQ(root.scaleX, 2.f);
  EXPECT_EQ(root.scaleY, 0.5f);
  EXPECT_EQ(root.anchorX, 0.25f);
  EXPECT_EQ(root.anchorY, 1.f);
  ASSERT_EQ(root.children.size(), 2u);

  const LayoutNodeData& sky = root.children[0];
  EXPECT_EQ(sky.kind, Kind::Picture);
  EXPECT_EQ(sky.file, "gamebg_landscape/level01_sky.png");
  EXPECT_EQ(sky.z, -1);
  EXPECT_EQ(sky.scaleX, 1.f);
  EXPECT_EQ(sky.anchorX, 0.5f);
  EXPECT_EQ(sky.anchorY, 0.5f);

  const LayoutNodeData& spawn = root.children[1];
  EXPECT_EQ(spawn.kind, Kind::Node);
  EXPECT_EQ(spawn.tag, 100);
  EXPECT_EQ(spawn.anchorX, 0.f);
  EXPECT_EQ(spawn.anchorY, 0.f);
  EXPECT_TRUE(spawn.children.empty());
}

TEST(LayoutDataTest, MalformedFileNamesTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"kind":"node","children":[{"kind":"node"},{"kind":"node"},{"kind":"node","tag":"x"}]})",
       "level01.json: /children/2/tag: expected an integer"},
      {R"({"tag":1})", "level01.json: /: missing field 'kind'"},
      {R"([])", "level01.json: /: expected an object"},
      {R"({"kind":"sprite"})", "level01.json: /kind: expected \"node\" or \"picture\""},
      {R"({"kind":7})", "level01.json: /kind: expected a string"},
      {R"({"kind":"picture"})", "level01.json: /: missing field 'file'"},
      {R"({"kind":"picture","file":3})", "level01.json: /file: expected a string"},
      {R"({"kind":"node","tag":1.5})", "level01.json: /tag: expected an integer"},
      {R"({"kind":"node","tag":10000000000})", "level01.json: /tag: integer out of range"},
      {R"({"kind":"node","z":-10000000000})", "level01.json: /z: integer out of range"},
      {R"({"kind":"node","x":"3"})", "level01.json: /x: expected a number"},
      {R"({"kind":"node","scaleY":1e39})", "level01.json: /scaleY: number out of range"},
      {R"({"kind":"node","anchorX":null})", "level01.json: /anchorX: expected a number"},
      {R"({"kind":"node","children":{}})", "level01.json: /children: expected an array"},
      {R"({"kind":"node","children":[3]})", "level01.json: /children/0: expected an object"},
      {R"({"kind":"node","children":[{"kind":"node","children":[{"x":1}]}]})",
       "level01.json: /children/0/children/0: missing field 'kind'"},
      {R"({"kind":"node",)", "level01.json: invalid JSON: "},
      {"", "level01.json: invalid JSON: "},
      {R"({"kind":"node","x":1e400})", "level01.json: invalid JSON: number overflow"},
  };
  for (const Case& c : cases) {
    LayoutNodeData out;
    out.tag = 42;
    std::string error;
    EXPECT_FALSE(eng::parseLayout(c.text, "level01.json", out, error)) << c.text;
    EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message) << c.text;
    EXPECT_EQ(out.tag, 42) << "output untouched on failure";
  }
}

std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"kind":"node","children":[)";
  text += R"({"kind":"node"})";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

TEST(LayoutDataTest, NestingIsLimited) {
  LayoutNodeData out;
  std::string error;
  EXPECT_TRUE(eng::parseLayout(nested(eng::kLayoutMaxDepth), "deep.json", out, error)) << error;
  EXPECT_FALSE(eng::parseLayout(nested(eng::kLayoutMaxDepth + 1), "deep.json", out, error));
  EXPECT_NE(error.find("nested deeper than 32"), std::string::npos) << error;
  // Far deeper than any stack would take if the reader recursed blindly.
  EXPECT_FALSE(eng::parseLayout(nested(200000), "deep.json", out, error));
}

TEST(LayoutDataTest, NodeCountIsLimited) {
  std::string text = R"({"kind":"node","children":[)";
  for (int i = 0; i < eng::kLayoutMaxNodes; ++i) text += i ? ",{}" : "{}";
  text += "]}";
  LayoutNodeData out;
  std::string error;
  EXPECT_FALSE(eng::parseLayout(text, "wide.json", out, error));
  EXPECT_NE(error.find("wide.json: /children: more than 65536 nodes"), std::string::npos) << error;
}

// Every layout the generator writes must read back.
TEST(LayoutDataTest, ReadsEveryGeneratedLayout) {
  std::filesystem::path folder = std::filesystem::path(SANDBAG_ASSETS) / "level";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no generated layouts at " << folder;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    LayoutNodeData root;
    std::string error;
    EXPECT_TRUE(eng::parseLayout(text.str(), entry.path().string(), root, error)) << error;
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
