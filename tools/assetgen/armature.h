#pragma once

#include "canvas.h"
#include "output_tree.h"

#include <functional>
#include <string>
#include <vector>

// Builds one armature (its pictures, bones and movements) and writes it as NAME.ExportJson with its
// atlas sheets, in the format of docs/formats.md.
namespace assetgen {

enum class Ease { Linear, In, Out, InOut, Step };

// A bone's transform at one frame, relative to its parent; fields left alone keep the file's defaults.
struct Key {
  int frame = 0;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
  int picture = 0;  // index into the bone's picture list, -1 shows nothing
  Ease ease = Ease::Linear;
};

struct Track {
  std::string bone;
  std::vector<Key> keys;
};

struct Movement {
  std::string name;
  int frames = 1;
  bool loop = false;
  std::vector<Track> tracks;

  // Appends a key to the bone's track, creating the track on first use.
  Movement& key(const std::string& bone, const Key& k);
  // Keys every `step` frames (and on the last frame) from a function of the frame number.
  Movement& sampled(const std::string& bone, int step, const std::function<Key(int frame)>& at);
};

// Where a picture sits on its bone: fractions of its size from the left and bottom edges.
struct Pivot {
  double x = 0.5, y = 0.5;
};

class Armature {
public:
  explicit Armature(std::string name) : name_(std::move(name)) {}

  void addPicture(const std::string& name, Canvas picture, Pivot pivot = {});
  void addBone(const std::string& name, const std::string& parent, int z, std::vector<std::string> pictures);
  Movement& addMovement(const std::string& name, int frames, bool loop);

  // Checks the whole armature (throws std::runtime_error naming the fault), packs the atlas and writes
  // animate/NAME/NAME.ExportJson with its sheets.
  void write(OutputTree& out) const;

private:
  struct Picture {
    std::string name;
    Canvas canvas;
    Pivot pivot;
  };
  struct Bone {
    std::string name, parent;
    int z = 0;
    std::vector<std::string> pictures;
  };

  void check() const;

  std::string name_;
  std::vector<Picture> pictures_;
  std::vector<Bone> bones_;
  std::vector<Movement> movements_;
};

}  // namespace assetgen
