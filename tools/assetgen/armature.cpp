#include "armature.h"

#include "atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace assetgen {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSheetWidth = 2048;
// Sheets of a few megapixels: a scene's pages decode side by side on several threads, and the tallest picture
// (a full screen, 1136 high) still fits.
constexpr int kSheetHeight = 1280;
constexpr int kPadding = 2;

// Three decimals are plenty for design units and degrees, and keep the files short and stable.
double tidy(double v) {
  const double r = std::round(v * 1000) / 1000;
  return r == 0 ? 0 : r;  // no "-0"
}

const char* easeName(Ease e) {
  switch (e) {
    case Ease::Linear: return "linear";
    case Ease::In: return "in";
    case Ease::Out: return "out";
    case Ease::InOut: return "inout";
    case Ease::Step: return "step";
  }
  return "linear";
}

Json keyJson(const Key& k) {
  Json j;
  j["frame"] = k.frame;
  auto put = [&](const char* field, double value, double fallback) {
    if (tidy(value) != fallback) j[field] = tidy(value);
  };
  put("x", k.x, 0);
  put("y", k.y, 0);
  put("rotation", k.rotation, 0);
  put("scaleX", k.scaleX, 1);
  put("scaleY", k.scaleY, 1);
  put("opacity", k.opacity, 1);
  if (k.picture != 0) j["picture"] = k.picture;
  if (k.ease != Ease::Linear) j["ease"] = easeName(k.ease);
  return j;
}

std::string sheetFile(const std::string& name, std::size_t index) {
  return index == 0 ? name + ".png" : name + "_" + std::to_string(index + 1) + ".png";
}

}  // namespace

Movement& Movement::key(const std::string& bone, const Key& k) {
  auto track = std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.bone == bone; });
  if (track == tracks.end()) {
    tracks.push_back({bone, {}});
    track = tracks.end() - 1;
  }
  track->keys.push_back(k);
  return *this;
}

Movement& Movement::sampled(const std::string& bone, int step, const std::function<Key(int frame)>& at) {
  for (int f = 0; f < frames; f += step) {
    Key k = at(f);
    k.frame = f;
    key(bone, k);
  }
  if ((frames - 1) % step != 0) {
    Key k = at(frames - 1);
    k.frame = frames - 1;
    key(bone, k);
  }
  return *this;
}

void Armature::addPicture(const std::string& name, Canvas picture, Pivot pivot) {
  pictures_.push_back({name, std::move(picture), pivot});
}

void Armature::addBone(const std::string& name, const std::string& parent, int z, std::vector<std::string> pictures) {
  bones_.push_back({name, parent, z, std::move(pictures)});
}

Movement& Armature::addMovement(const std::string& name, int frames, bool loop) {
  movements_.push_back({name, frames, loop, {}});
  return movements_.back();
}

void Armature::check() const {
  auto fault = [&](const std::string& what) { throw std::runtime_error("armature " + name_ + ": " + what); };

  std::map<std::string, int> pictureCount;
  for (const Picture& p : pictures_)
    if (!pictureCount.emplace(p.name, 0).second) fault("picture " + p.name + " added twice");

  std::map<std::string, const Bone*> bones;
  for (const Bone& b : bones_) {
    if (!bones.emplace(b.name, &b).second) fault("bone " + b.name + " added twice");
    if (!b.parent.empty()) {
      auto parent = bones.find(b.parent);
      if (parent == bones.end()) fault("bone " + b.name + " has parent " + b.parent + ", not an earlier bone");
      if (parent->second->z > b.z) fault("bone " + b.name + " would be drawn before its parent " + b.parent);
    }
    for (const std::string& p : b.pictures)
      if (!pictureCount.contains(p)) fault("bone " + b.name + " shows unknown picture " + p);
  }

  std::map<std::string, int> movementNames;
  for (const Movement& m : movements_) {
    const std::string where = "movement " + m.name + ": ";
    if (!movementNames.emplace(m.name, 0).second) fault(where + "added twice");
    if (m.frames < 1) fault(where + "needs at least one frame");
    std::map<std::string, int> tracked;
    for (const Track& t : m.tracks) {
      auto bone = bones.find(t.bone);
      if (bone == bones.end()) fault(where + "track for unknown bone " + t.bone);
      if (!tracked.emplace(t.bone, 0).second) fault(where + "two tracks for bone " + t.bone);
      if (t.keys.empty()) fault(where + "empty track for bone " + t.bone);
      int previous = -1;
      for (const Key& k : t.keys) {
        if (k.frame <= previous || k.frame >= m.frames)
          fault(where + "bone " + t.bone + ": key at frame " + std::to_string(k.frame) +
                " out of order or past the end");
        previous = k.frame;
        const int shown = static_cast<int>(bone->second->pictures.size());
        // A bone without pictures keeps the default index; it shows nothing either way.
        if (k.picture < -1 || (k.picture >= shown && !(shown == 0 && k.picture == 0)))
          fault(where + "bone " + t.bone + ": picture index " + std::to_string(k.picture) + " of " +
                std::to_string(shown));
      }
    }
  }
}

void Armature::write(OutputTree& out) const {
  check();

  std::vector<Size> sizes;
  std::vector<const Canvas*> canvases;
  for (const Picture& p : pictures_) {
    sizes.push_back({p.canvas.width(), p.canvas.height()});
    canvases.push_back(&p.canvas);
  }
  const Packing packing = packPictures(sizes, kSheetWidth, kSheetHeight, kPadding);
  const std::string folder = "animate/" + name_ + "/";
  std::vector<Canvas> sheets = composeSheets(packing, canvases);
  for (std::size_t i = 0; i < sheets.size(); ++i) out.write(folder + sheetFile(name_, i), sheets[i].png());

  Json doc;
  doc["name"] = name_;
  Json textures = Json::array();
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const Picture& p = pictures_[i];
    const Slot& slot = packing.slots[i];
    Json texture = {{"name", p.name},
                    {"file", sheetFile(name_, static_cast<std::size_t>(slot.sheet))},
                    {"x", slot.x},
                    {"y", slot.y},
                    {"w", p.canvas.width()},
                    {"h", p.canvas.height()},
                    {"pivotX", tidy(p.pivot.x)},
                    {"pivotY", tidy(p.pivot.y)}};
    if (p.canvas.opaque()) texture["opaque"] = true;
    textures.push_back(std::move(texture));
  }
  doc["textures"] = std::move(textures);

  std::vector<const Bone*> ordered;
  for (const Bone& b : bones_) ordered.push_back(&b);
  std::stable_sort(ordered.begin(), ordered.end(), [](const Bone* a, const Bone* b) { return a->z < b->z; });
  Json bones = Json::array();
  for (const Bone* b : ordered)
    bones.push_back({{"name", b->name}, {"parent", b->parent}, {"z", b->z}, {"pictures", b->pictures}});
  doc["bones"] = std::move(bones);

  Json movements = Json::array();
  for (const Movement& m : movements_) {
    Json tracks = Json::array();
    for (const Track& t : m.tracks) {
      Json keys = Json::array();
      for (const Key& k : t.keys) keys.push_back(keyJson(k));
      tracks.push_back({{"bone", t.bone}, {"keys", std::move(keys)}});
    }
    movements.push_back({{"name", m.name}, {"frames", m.frames}, {"loop", m.loop}, {"tracks", std::move(tracks)}});
  }
  doc["movements"] = std::move(movements);

  out.write(folder + name_ + ".ExportJson", doc.dump() + "\n");
}

}  // namespace assetgen
