#include "engine/anim/armature_data.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/engine/render_pixels.h"

namespace {

using eng::ArmatureData;
using eng::Ease;
using eng::Keyframe;

const char* kExample = R"({
  "name": "pc01",
  "textures": [
    { "name": "body", "file": "pc01.png", "x": 0, "y": 0, "w": 64, "h": 96, "pivotX": 0.5, "pivotY": 0.0 },
    { "name": "body_hit", "file": "pc01.png", "x": 64, "y": 0, "w": 64, "h": 96, "opaque": true }
  ],
  "bones": [
    { "name": "root", "parent": "", "z": 0, "pictures": [] },
    { "name": "body", "parent": "root", "z": 1, "pictures": ["body", "body_hit"] }
  ],
  "movements": [
    { "name": "pc_stop_ready", "frames": 30, "loop": false,
      "tracks": [
        { "bone": "body", "keys": [
          { "frame": 0,  "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "picture": 0, "ease": "linear" },
          { "frame": 29, "y": 8 }
        ] },
        { "bone": "root", "keys": [ { "frame": 3, "ease": "inout" } ] }
      ] },
    { "name": "pc_idle", "frames": 1, "loop": true }
  ]
})";

ArmatureData parsed(const std::string& text) {
  ArmatureData a;
  std::string error;
  EXPECT_TRUE(eng::parseArmature(text, "animate/pc01/pc01.ExportJson", a, error)) << error;
  return a;
}

TEST(ArmatureDataTest, ReadsTheDocumentedExample) {
  ArmatureData a = parsed(kExample);
  EXPECT_EQ(a.name, "pc01");
  EXPECT_EQ(a.folder, "animate/pc01");
  ASSERT_EQ(a.textures.size(), 2u);
  EXPECT_EQ(a.textures[0].pivotY, 0.f);
  EXPECT_EQ(a.textures[1].x, 64);
  EXPECT_EQ(a.textures[1].pivotX, 0.5f);
  EXPECT_EQ(a.textures[1].pivotY, 0.5f);
  EXPECT_FALSE(a.textures[0].opaque);
  EXPECT_TRUE(a.textures[1].opaque);
  ASSERT_EQ(a.bones.size(), 2u);
  EXPECT_EQ(a.bones[1].parent, 0);
  EXPECT_EQ(a.bones[1].pictures, (std::vector<int>{0, 1}));

  const eng::MovementData* m = a.movement("pc_stop_ready");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->frames, 30);
  EXPECT_FALSE(m->loop);
  ASSERT_EQ(m->tracks.size(), 2u);
  const Keyframe& last = m->tracks[0].keys[1];
  EXPECT_EQ(last.frame, 29);
  EXPECT_EQ(last.y, 8.f);
  EXPECT_EQ(last.scaleX, 1.f);
  EXPECT_EQ(last.opacity, 1.f);
  EXPECT_EQ(last.picture, 0);
  EXPECT_EQ(last.ease, Ease::Linear);
  // A bone with no pictures can only show nothing.
  EXPECT_EQ(m->tracks[1].keys[0].picture, -1);
  EXPECT_EQ(m->tracks[1].keys[0].ease, Ease::InOut);

  EXPECT_TRUE(a.movement("pc_idle")->loop);
  EXPECT_TRUE(a.movement("pc_idle")->tracks.empty());
  EXPECT_EQ(a.movement("pc_walk"), nullptr);
}

TEST(ArmatureDataTest, BonesAreSortedBackToFrontWithParentsRemapped) {
  ArmatureData a = parsed(R"({"name":"n","textures":[],"movements":[
    {"name":"m","frames":2,"tracks":[{"bone":"legs","keys":[{"frame":0}]}]}],
    "bones":[{"name":"root"},{"name":"body","parent":"root","z":5},{"name":"legs","parent":"body","z":-1},
             {"name":"gun","parent":"root","z":5},{"name":"hat","parent":"body","z":0}]})");
  std::vector<std::string> names;
  for (const eng::BoneData& b : a.bones) names.push_back(b.name);
  ASSERT_EQ(names, (std::vector<std::string>{"legs", "root", "hat", "body", "gun"}));
  std::vector<int> parents;
  for (const eng::BoneData& b : a.bones) parents.push_back(b.parent);
  EXPECT_EQ(parents, (std::vector<int>{3, -1, 3, 1, 1}));
  EXPECT_EQ(a.movements[0].tracks[0].bone, 0);
}

// Each case replaces one piece of a small valid armature.
TEST(ArmatureDataTest, MalformedFileNamesTheFileAndThePlace) {
  auto armature = [](const std::string& textures, const std::string& bones, const std::string& movements) {
    return R"({"name":"a","textures":)" + textures + R"(,"bones":)" + bones + R"(,"movements":)" + movements + "}";
  };
  const std::string tex = R"([{"name":"t","file":"a.png","x":0,"y":0,"w":4,"h":4}])";
  const std::string bones = R"([{"name":"root"},{"name":"b","parent":"root","pictures":["t"]}])";
  auto move = [](const std::string& keys, int frames = 10) {
    return R"([{"name":"m","frames":)" + std::to_string(frames) + R"(,"tracks":[{"bone":"b","keys":)" + keys + "}]}]";
  };
  const std::string keys = R"([{"frame":0}])";
  ASSERT_EQ(parsed(armature(tex, bones, move(keys))).bones.size(), 2u);

  struct Case {
    std::string text, message;
  } cases[] = {
      {R"({"textures":[],"bones":[],"movements":[]})", "/: missing field 'name'"},
      {R"({"name":"a","bones":[],"movements":[]})", "/: missing field 'textures'"},
      {armature("{}", bones, move(keys)), "/textures: expected an array"},
      {armature(R"([{"name":"t","file":"a.png","x":0,"y":0,"w":"4","h":4}])", "[]", "[]"),
       "/textures/0/w: expected an integer"},
      {armature(R"([{"name":"t","file":"a.png","x":0,"y":0,"w":0,"h":4}])", "[]", "[]"),
       "/textures/0/w: expected an integer of at least 1"},
      {armature(R"([{"name":"t","file":"a.png","x":-1,"y":0,"w":4,"h":4}])", "[]", "[]"),
       "/textures/0/x: expected an integer of at least 0"},
      {armature(R"([{"name":"t","x":0,"y":0,"w":4,"h":4}])", "[]", "[]"), "/textures/0: missing field 'file'"},
      {armature(tex, R"([{"name":"b","parent":"nobody"}])", "[]"),
       "/bones/0/parent: expected the name of an earlier bone"},
      {armature(tex, R"([{"name":"b","parent":"root"},{"name":"root"}])", "[]"),
       "/bones/0/parent: expected the name of an earlier bone"},
      {armature(tex, R"([{"name":"b","parent":"b"}])", "[]"), "/bones/0/parent: expected the name of an earlier bone"},
      {armature(tex, R"([{"name":"b","pictures":["t","u"]}])", "[]"), "/bones/0/pictures/1: unknown texture 'u'"},
      {armature(tex, R"([{"name":"b"},{"name":"b"}])", "[]"), "/bones/1/name: duplicate bone name"},
      {armature(tex, R"([{"name":"b","z":"front"}])", "[]"), "/bones/0/z: expected an integer"},
      {armature(tex, bones, move(keys, 0)), "/movements/0/frames: expected an integer of at least 1"},
      {armature(tex, bones, R"([{"name":"m","frames":1},{"name":"m","frames":1}])"),
       "/movements/1/name: duplicate movement name"},
      {armature(tex, bones, R"([{"name":"m","frames":1,"tracks":[{"bone":"c","keys":[{"frame":0}]}]}])"),
       "/movements/0/tracks/0/bone: unknown bone 'c'"},
      {armature(
           tex, bones,
           R"([{"name":"m","frames":1,"tracks":[{"bone":"b","keys":[{"frame":0}]},{"bone":"b","keys":[{"frame":0}]}]}])"),
       "/movements/0/tracks/1/bone: a second track for bone 'b'"},
      {armature(tex, bones, move("[]")), "/movements/0/tracks/0/keys: expected at least one key"},
      {armature(tex, bones, move(R"([{"x":1}])")), "/movements/0/tracks/0/keys/0: missing field 'frame'"},
      {armature(tex, bones, move(R"([{"frame":10}])")), "/movements/0/tracks/0/keys/0/frame: frame outside 0..9"},
      {armature(tex, bones, move(R"([{"frame":-1}])")), "/movements/0/tracks/0/keys/0/frame: frame outside 0..9"},
      {armature(tex, bones, move(R"([{"frame":3},{"frame":3}])")),
       "/movements/0/tracks/0/keys/1/frame: frames not increasing"},
      {armature(tex, bones, move(R"([{"frame":3},{"frame":2}])")),
       "/movements/0/tracks/0/keys/1/frame: frames not increasing"},
      {armature(tex, bones, move(R"([{"frame":0,"picture":1}])")),
       "/movements/0/tracks/0/keys/0/picture: picture outside -1..0"},
      {armature(tex, bones, move(R"([{"frame":0,"picture":-2}])")),
       "/movements/0/tracks/0/keys/0/picture: picture outside -1..0"},
      {armature(tex, bones, move(R"([{"frame":0,"ease":"bounce"}])")),
       "/movements/0/tracks/0/keys/0/ease: unknown ease 'bounce'"},
      {armature(tex, bones, move(R"([{"frame":0,"opacity":"half"}])")),
       "/movements/0/tracks/0/keys/0/opacity: expected a number"},
      {armature(tex, bones, R"([{"name":"m","frames":1,"loop":1}])"), "/movements/0/loop: expected true or false"},
      {"{\"name\":", "invalid JSON: "},
  };
  for (const Case& c : cases) {
    ArmatureData out;
    out.name = "untouched";
    std::string error;
    EXPECT_FALSE(eng::parseArmature(c.text, "x.ExportJson", out, error)) << c.text;
    EXPECT_EQ(error.substr(0, c.message.size() + 14), "x.ExportJson: " + c.message) << c.text;
    EXPECT_EQ(out.name, "untouched");
  }
}

TEST(ArmatureDataTest, SampleInterpolatesWithTheEarlierKeysEase) {
  eng::Track track;
  auto key = [](int frame, float x, Ease ease, int picture) {
    Keyframe k;
    k.frame = frame;
    k.x = x;
    k.opacity = 1 - x / 100;
    k.ease = ease;
    k.picture = picture;
    return k;
  };
  track.keys = {key(10, 0, Ease::Linear, 0), key(20, 10, Ease::In, 1),   key(30, 20, Ease::Out, 0),
                key(40, 30, Ease::InOut, 1), key(50, 40, Ease::Step, 0), key(60, 50, Ease::Linear, 1)};
  struct Case {
    float frame, x;
    int picture;
  } cases[] = {
      {-3, 0, 0},  {10, 0, 0},     {15, 5, 0},  {19.5f, 9.5f, 0},   {20, 10, 1},        {25, 12.5f, 1},
      {30, 20, 0}, {35, 27.5f, 0}, {40, 30, 1}, {42.5f, 31.25f, 1}, {47.5f, 38.75f, 1}, {45, 35, 1},
      {50, 40, 0}, {59.9f, 40, 0}, {60, 50, 1}, {1000, 50, 1},
  };
  for (const Case& c : cases) {
    Keyframe k = eng::sampleTrack(track, c.frame);
    EXPECT_NEAR(k.x, c.x, 1e-4) << "frame " << c.frame;
    EXPECT_NEAR(k.opacity, 1 - c.x / 100, 1e-4) << "frame " << c.frame;
    EXPECT_EQ(k.picture, c.picture) << "frame " << c.frame;
  }
  EXPECT_EQ(eng::sampleTrack(eng::Track{}, 3).picture, -1);
}

// A hint carried from one sample to the next, in whatever order the frames come, gives what a search gives.
TEST(ArmatureDataTest, SamplingWithAHintMatchesSamplingWithout) {
  eng::Track track;
  for (int frame : {2, 3, 4, 9, 10, 15}) {
    Keyframe k;
    k.frame = frame;
    k.x = static_cast<float>(frame * frame);
    k.picture = frame % 3;
    k.ease = frame == 4 ? Ease::Step : Ease::InOut;
    track.keys.push_back(k);
  }
  std::vector<float> forward, lapping, backward;
  for (int f = 0; f <= 17; ++f) forward.push_back(static_cast<float>(f));
  for (int lap = 0; lap < 3; ++lap)
    for (int f = 0; f < 16; f += 1 + lap) lapping.push_back(static_cast<float>(f));
  for (int f = 17; f >= -1; --f) backward.push_back(static_cast<float>(f) - 0.5f);
  std::vector<float> jumping = {9.5f, 1, 15, 2, 2, 3.5f, 14, 10, 4, 9, 16, 0, 3};
  for (const std::vector<float>* order : {&forward, &lapping, &backward, &jumping}) {
    size_t hint = 99;  // even a hint past the keys only costs a search
    for (float frame : *order) {
      const Keyframe with = eng::sampleTrack(track, frame, &hint), without = eng::sampleTrack(track, frame);
      EXPECT_EQ(with.frame, without.frame) << "frame " << frame;
      EXPECT_EQ(with.x, without.x) << "frame " << frame;
      EXPECT_EQ(with.picture, without.picture) << "frame " << frame;
    }
  }
}

TEST(ArmatureDataTest, KeysAtTheEndsOfTheFloatRangeSampleBetweenThem) {
  eng::Track track;
  track.keys.resize(2);
  track.keys[0].x = -3e38f;
  track.keys[1].frame = 10;
  track.keys[1].x = 3e38f;
  EXPECT_NEAR(eng::sampleTrack(track, 5).x, 0, 1e32);
  EXPECT_NEAR(eng::sampleTrack(track, 7.5f).x, 1.5e38f, 1e32);
}

// Every armature the generator writes must read back.
TEST(ArmatureDataTest, ReadsEveryGeneratedArmature) {
  std::filesystem::path folder = std::filesystem::path(SANDBAG_ASSETS) / "animate";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no generated assets at " << folder;
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".ExportJson") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ArmatureData a;
    std::string error;
    EXPECT_TRUE(eng::parseArmature(text.str(), entry.path().string(), a, error)) << error;
    EXPECT_EQ(a.folder, entry.path().parent_path().string());
    EXPECT_FALSE(a.movements.empty()) << entry.path();
    ++count;
  }
  EXPECT_GT(count, 0);
}

bool allPixelsOpaque(SDL_Surface* picture, const eng::TextureRegion& r) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const Uint32 value = render_test::pixelAt(picture, x, y);
      Uint8 red, green, blue, alpha;
      SDL_GetRGBA(value, picture->format, &red, &green, &blue, &alpha);
      if (alpha != 255) return false;
    }
  return true;
}

// The flag lets the engine copy without blending, so it must be exact both ways; the title's backdrop has it.
TEST(ArmatureDataTest, GeneratedTexturesAreOpaqueExactlyWhenEveryPixelIs) {
  std::filesystem::path folder = std::filesystem::path(SANDBAG_ASSETS) / "animate";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no generated assets at " << folder;
  bool titleBackdropOpaque = false;
  for (const char* name : {"ui_title", "pc01", "ui_game"}) {
    std::filesystem::path file = folder / name / (std::string(name) + ".ExportJson");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ArmatureData a;
    std::string error;
    ASSERT_TRUE(eng::parseArmature(text.str(), file.string(), a, error)) << error;
    std::map<std::string, SDL_Surface*> pictures;
    for (const eng::TextureRegion& r : a.textures) {
      SDL_Surface*& picture = pictures[r.file];
      if (!picture) {
        SDL_Surface* raw = IMG_Load((file.parent_path() / r.file).string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        picture = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
      }
      EXPECT_EQ(r.opaque, allPixelsOpaque(picture, r)) << name << ": " << r.name;
      if (r.name == "bg_sky") titleBackdropOpaque = r.opaque;
    }
    for (auto& [path, picture] : pictures) SDL_FreeSurface(picture);
  }
  EXPECT_TRUE(titleBackdropOpaque);
}

}  // namespace
