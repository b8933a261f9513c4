#include "engine/anim/armature_data.h"

#include "engine/io/json_at.h"

#include <algorithm>
#include <numeric>

namespace eng {
namespace {

template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  return it == items.end() ? -1 : int(it - items.begin());
}

template <class T>
void requireUniqueName(const std::vector<T>& earlier, const JsonAt& name, std::string_view what) {
  if (indexByName(earlier, name.asString()) >= 0) name.fail("duplicate " + std::string(what) + " name");
}

int nonNegative(const JsonAt& j) {
  int v = j.asInt();
  if (v < 0) j.fail("expected an integer of at least 0");
  return v;
}

int positive(const JsonAt& j) {
  int v = j.asInt();
  if (v < 1) j.fail("expected an integer of at least 1");
  return v;
}

void readTextures(const JsonAt& list, std::vector<TextureRegion>& textures) {
  textures.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    JsonAt j = list[i];
    requireUniqueName(textures, j.member("name"), "texture");
    TextureRegion t;
    t.name = j.member("name").asString();
    t.file = j.member("file").asString();
    t.x = nonNegative(j.member("x"));
    t.y = nonNegative(j.member("y"));
    t.w = positive(j.member("w"));
    t.h = positive(j.member("h"));
    t.pivotX = j.optFloat("pivotX", 0.5f);
    t.pivotY = j.optFloat("pivotY", 0.5f);
    t.opaque = j.optBool("opaque", false);
    textures.push_back(std::move(t));
  }
}

// Bones come in file order (parents first) and leave sorted back to front with parents remapped.
void readBones(const JsonAt& list, const std::vector<TextureRegion>& textures, std::vector<BoneData>& bones) {
  std::vector<BoneData> inFile;
  inFile.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    JsonAt j = list[i];
    requireUniqueName(inFile, j.member("name"), "bone");
    BoneData b;
    b.name = j.member("name").asString();
    if (j.has("parent") && !j.member("parent").asString().empty()) {
      b.parent = indexByName(inFile, j.member("parent").asString());
      if (b.parent < 0) j.member("parent").fail("expected the name of an earlier bone");
    }
    b.z = j.optInt("z", 0);
    if (j.has("pictures")) {
      JsonAt pictures = j.member("pictures");
      for (size_t k = 0; k < pictures.size(); ++k) {
        int t = indexByName(textures, pictures[k].asString());
        if (t < 0) pictures[k].fail("unknown texture '" + pictures[k].asString() + "'");
        b.pictures.push_back(t);
      }
    }
    inFile.push_back(std::move(b));
  }

  std::vector<int> order(inFile.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return inFile[a].z < inFile[b].z; });
  std::vector<int> sortedIndex(inFile.size());
  for (size_t i = 0; i < order.size(); ++i) sortedIndex[order[i]] = int(i);
  bones.clear();
  bones.reserve(inFile.size());
  for (int i : order) {
    BoneData& b = inFile[i];
    if (b.parent >= 0) b.parent = sortedIndex[b.parent];
    bones.push_back(std::move(b));
  }
}

Ease readEase(const JsonAt& j) {
  const std::string& s = j.asString();
  if (s == "linear") return Ease::Linear;
  if (s == "in") return Ease::In;
  if (s == "out") return Ease::Out;
  if (s == "inout") return Ease::InOut;
  if (s == "step") return Ease::Step;
  j.fail("unknown ease '" + s + "'");
}

void readKeys(const JsonAt& list, int frames, const BoneData& bone, std::vector<Keyframe>& keys) {
  if (list.size() == 0) list.fail("expected at least one key");
  int lastPicture = int(bone.pictures.size()) - 1;
  keys.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    JsonAt j = list[i];
    Keyframe k;
    JsonAt frame = j.member("frame");
    k.frame = frame.asInt();
    if (k.frame < 0 || k.frame >= frames) frame.fail("frame outside 0.." + std::to_string(frames - 1));
    if (!keys.empty() && k.frame <= keys.back().frame) frame.fail("frames not increasing");
    k.x = j.optFloat("x", 0);
    k.y = j.optFloat("y", 0);
    k.rotation = j.optFloat("rotation", 0);
    k.scaleX = j.optFloat("scaleX", 1);
    k.scaleY = j.optFloat("scaleY", 1);
    k.opacity = j.optFloat("opacity", 1);
    if (j.has("picture")) {
      k.picture = j.member("picture").asInt();
      if (k.picture < -1 || k.picture > lastPicture)
        j.member("picture").fail("picture outside -1.." + std::to_string(lastPicture));
    } else {
      k.picture = lastPicture >= 0 ? 0 : -1;
    }
    if (j.has("ease")) k.ease = readEase(j.member("ease"));
    keys.push_back(k);
  }
}

void readMovements(const JsonAt& list, const std::vector<BoneData>& bones, std::vector<MovementData>& movements) {
  movements.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    JsonAt j = list[i];
    requireUniqueName(movements, j.member("name"), "movement");
    MovementData m;
    m.name = j.member("name").asString();
    m.frames = positive(j.member("frames"));
    m.loop = j.optBool("loop", false);
    if (j.has("tracks")) {
      JsonAt tracks = j.member("tracks");
      m.tracks.reserve(tracks.size());
      for (size_t t = 0; t < tracks.size(); ++t) {
        JsonAt bone = tracks[t].member("bone");
        Track track;
        track.bone = indexByName(bones, bone.asString());
        if (track.bone < 0) bone.fail("unknown bone '" + bone.asString() + "'");
        for (const Track& other : m.tracks)
          if (other.bone == track.bone) bone.fail("a second track for bone '" + bone.asString() + "'");
        readKeys(tracks[t].member("keys"), m.frames, bones[track.bone], track.keys);
        m.tracks.push_back(std::move(track));
      }
    }
    movements.push_back(std::move(m));
  }
}

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - (1 - t) * (1 - t);
    case Ease::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Step: return 0;
  }
  return t;
}

// In double, so keys near the float limits (b - a would overflow) still give a value between them.
float mix(float a, float b, float t) { return static_cast<float>(a + (static_cast<double>(b) - a) * t); }

// Whether key i is the one in force at the frame: at or before it, with the next one after it.
bool inForce(const std::vector<Keyframe>& keys, size_t i, float frame) {
  return i < keys.size() && float(keys[i].frame) <= frame && (i + 1 == keys.size() || frame < float(keys[i + 1].frame));
}

}  // namespace

const MovementData* ArmatureData::movement(std::string_view wanted) const {
  int i = indexByName(movements, wanted);
  return i < 0 ? nullptr : &movements[i];
}

bool parseArmature(std::string_view text, const std::string& fileName, ArmatureData& out, std::string& error) {
  nlohmann::json doc;
  if (!parseJson(text, doc, error)) {
    error = fileName + ": " + error;
    return false;
  }
  try {
    JsonAt root(doc, "");
    ArmatureData a;
    a.name = root.member("name").asString();
    size_t slash = fileName.rfind('/');
    a.folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash);
    readTextures(root.member("textures"), a.textures);
    readBones(root.member("bones"), a.textures, a.bones);
    readMovements(root.member("movements"), a.bones, a.movements);
    out = std::move(a);
    return true;
  } catch (const JsonFieldError& e) {
    error = fileName + ": " + e.what();
    return false;
  }
}

Keyframe sampleTrack(const Track& track, float frame, size_t* hint) {
  if (track.keys.empty()) {
    Keyframe hidden;
    hidden.picture = -1;
    return hidden;
  }
  // The first key after the frame; the one before it is the key in force.
  auto next = track.keys.end();
  if (hint && inForce(track.keys, *hint, frame))
    next = track.keys.begin() + static_cast<std::ptrdiff_t>(*hint + 1);
  else if (hint && inForce(track.keys, *hint + 1, frame))
    next = track.keys.begin() + static_cast<std::ptrdiff_t>(*hint + 2);
  else
    next = std::upper_bound(track.keys.begin(), track.keys.end(), frame,
                            [](float f, const Keyframe& k) { return f < float(k.frame); });
  if (hint) *hint = next == track.keys.begin() ? 0 : static_cast<size_t>(next - track.keys.begin() - 1);
  if (next == track.keys.begin()) return track.keys.front();
  const Keyframe& a = *(next - 1);
  if (next == track.keys.end()) return a;
  const Keyframe& b = *next;
  float t = eased(a.ease, (frame - float(a.frame)) / float(b.frame - a.frame));
  Keyframe k = a;
  k.x = mix(a.x, b.x, t);
  k.y = mix(a.y, b.y, t);
  k.rotation = mix(a.rotation, b.rotation, t);
  k.scaleX = mix(a.scaleX, b.scaleX, t);
  k.scaleY = mix(a.scaleY, b.scaleY, t);
  k.opacity = mix(a.opacity, b.opacity, t);
  return k;
}

}  // namespace eng
