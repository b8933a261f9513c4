#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Ease : uint8_t { Linear, In, Out, InOut, Step };

// A named rectangle of a picture file; pixels with y from the top, pivot from the left and bottom edges.
struct TextureRegion {
  std::string name, file;
  int x = 0, y = 0, w = 0, h = 0;
  float pivotX = 0.5f, pivotY = 0.5f;
  bool opaque = false;  // every pixel of the rectangle fully opaque
};

struct BoneData {
  std::string name;
  int parent = -1;
  int z = 0;
  std::vector<int> pictures;  // indices into ArmatureData::textures
};

// A bone's values relative to its parent; picture indexes the bone's pictures (-1 shows nothing).
struct Keyframe {
  int frame = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
  int picture = 0;
  Ease ease = Ease::Linear;
};

struct Track {
  int bone = -1;               // index into ArmatureData::bones
  std::vector<Keyframe> keys;  // at least one, frames strictly increasing within 0..frames-1
};

struct MovementData {
  std::string name;
  int frames = 1;
  bool loop = false;
  std::vector<Track> tracks;
};

struct ArmatureData {
  std::string name;
  std::string folder;  // folder of the file; texture files are relative to it
  std::vector<TextureRegion> textures;
  // Back to front (stable by z); parent indices refer to this order, so a parent may come after its child.
  std::vector<BoneData> bones;
  std::vector<MovementData> movements;

  const MovementData* movement(std::string_view name) const;  // nullptr when absent
};

// False and a message naming the file and the place on a malformed file. A key without "picture" on a bone
// that has no pictures reads as -1, so every picture index of a parsed armature is valid.
bool parseArmature(std::string_view text, const std::string& fileName, ArmatureData& out, std::string& error);

// The bone's values at a (fractional) frame: interpolated between the surrounding keys with the earlier key's
// ease; the first key holds before it, the last after it; picture, ease and frame are the earlier key's.
// `hint`, if given, is where the key in force was found last time: it is looked at first and moved on, since a
// playing track is sampled a frame later each time.
Keyframe sampleTrack(const Track& track, float frame, size_t* hint = nullptr);

}  // namespace eng
