// The generated bosses against the battle's rules, read from their files and posed bone by bone the way the
// engine draws them: the body that can be hit ("core") stays in the hit box, and the armour ("armour..." bones)
// lies over the core while the boss cannot be hurt and clear of it while it can.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/armature_data.h"
#include "engine/core/geometry.h"

namespace {

const std::filesystem::path kAssets = SANDBAG_ASSETS;
constexpr eng::Rect kHitBox{-50, 50, 100, 100};
constexpr eng::Vec2 kCoreMiddle{0, 100};
// How long armour may stand open while the boss is still armoured: the end of an opening, the start of a
// closing.
constexpr int kSwingFrames = 10;

std::optional<eng::ArmatureData> readBoss(const std::string& name) {
  const std::filesystem::path file = kAssets / "animate" / name / (name + ".ExportJson");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  eng::ArmatureData data;
  std::string error;
  if (!in || !eng::parseArmature(text.str(), file.string(), data, error)) {
    ADD_FAILURE() << file << ": " << (in ? error : "missing");
    return std::nullopt;
  }
  return data;
}

// Each bone's box in the armature's frame at one frame of a movement, and whether it is drawn.
struct BoneBox {
  std::string name;
  eng::Rect box;
  bool shown = false;
};

std::vector<BoneBox> pose(const eng::ArmatureData& data, const eng::MovementData& m, int frame) {
  const size_t n = data.bones.size();
  std::vector<eng::Affine> local(n);
  std::vector<float> opacity(n, 1);
  std::vector<int> region(n, -1);
  for (const eng::Track& t : m.tracks) {
    const eng::Keyframe k = eng::sampleTrack(t, static_cast<float>(frame));
    local[t.bone] = eng::Affine::make({k.x, k.y}, k.rotation, k.scaleX, k.scaleY);
    opacity[t.bone] = k.opacity;
    const std::vector<int>& pictures = data.bones[t.bone].pictures;
    if (k.picture >= 0 && static_cast<size_t>(k.picture) < pictures.size()) region[t.bone] = pictures[k.picture];
  }
  std::vector<eng::Affine> world(n);
  std::vector<float> shown(n);
  std::vector<bool> done(n, false);
  std::function<void(size_t)> resolve = [&](size_t i) {
    if (done[i]) return;
    const int parent = data.bones[i].parent;
    world[i] = local[i];
    shown[i] = opacity[i];
    if (parent >= 0) {
      resolve(static_cast<size_t>(parent));
      world[i] = world[parent] * local[i];
      shown[i] *= shown[parent];
    }
    done[i] = true;
  };
  std::vector<BoneBox> boxes;
  for (size_t i = 0; i < n; ++i) {
    resolve(i);
    if (region[i] < 0) continue;
    const eng::TextureRegion& r = data.textures[static_cast<size_t>(region[i])];
    const eng::Rect rect{-r.pivotX * r.w, -r.pivotY * r.h, static_cast<float>(r.w), static_cast<float>(r.h)};
    boxes.push_back({data.bones[i].name, world[i].applyRect(rect), shown[i] > 0});
  }
  return boxes;
}

bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.x >= outer.x && inner.maxX() <= outer.maxX() && inner.y >= outer.y && inner.maxY() <= outer.maxY();
}

bool armourOverCore(const std::vector<BoneBox>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const BoneBox& b) {
    return b.name.starts_with("armour") && b.shown && b.box.containsPoint(kCoreMiddle);
  });
}

constexpr const char* kBosses[] = {"npc13", "npc14", "npc15", "npc16", "npc17"};

// Every movement but the death is played while the boss can be hit (the hit movements of bosses 2 to 5 keep
// it exposed), so the core keeps to the hit box in all of them.
TEST(BossArmatures, TheCoreStaysInTheHitBoxInEveryMovementButTheDeath) {
  for (const char* name : kBosses) {
    const std::optional<eng::ArmatureData> data = readBoss(name);
    if (!data) continue;
    for (const eng::MovementData& m : data->movements) {
      if (m.name.ends_with("_dead")) continue;
      for (int f = 0; f < m.frames; ++f) {
        const std::vector<BoneBox> boxes = pose(*data, m, f);
        auto core = std::find_if(boxes.begin(), boxes.end(), [](const BoneBox& b) { return b.name == "core"; });
        ASSERT_NE(core, boxes.end()) << name << " " << m.name << " frame " << f << " shows no core";
        EXPECT_TRUE(inside(core->box, kHitBox))
            << name << " " << m.name << " frame " << f << ": core at " << core->box.x << ", " << core->box.y << " to "
            << core->box.maxX() << ", " << core->box.maxY();
      }
    }
  }
}

// Armour by movement, as the behaviour sets `armoured`: shut while walking and while changing shape, open
// while firing unarmoured and in the hit movement (played only then).
enum class Armour { Shut, Open, Opening, Closing };
struct ArmourUse {
  const char* armature;
  const char* movement;
  Armour armour;
};
constexpr Armour kShut = Armour::Shut, kOpen = Armour::Open, kOpening = Armour::Opening, kClosing = Armour::Closing;
const ArmourUse kArmour[] = {
    {"npc14", "boss02_move_left_scout", kShut},
    {"npc14", "boss02_move_separate_cannonmiddle", kShut},
    {"npc14", "boss02_stop_merger", kOpening},
    {"npc14", "boss02_stop_merger_fireleft", kOpen},
    {"npc14", "boss02_stop_merger_firemiddltwo", kOpen},
    {"npc14", "boss02_stop_separate", kClosing},
    {"npc14", "boss02_hit", kOpen},
    {"npc15", "boss03_move_ballroll", kShut},
    {"npc15", "boss03_move_ballroll_fire", kShut},
    {"npc15", "boss03_stop_torobot", kOpening},
    {"npc15", "boss03_move_robotfire_right", kOpen},
    {"npc15", "boss03_move_robotfireall_middle", kOpen},
    {"npc15", "boss03_move_robotlaunch_middle", kOpen},
    {"npc15", "boss03_stop_toball", kClosing},
    {"npc15", "boss03_hit", kOpen},
    {"npc16", "boss04_move_right", kShut},
    {"npc16", "boss04_stop_shieldoff", kOpening},
    {"npc16", "boss04_stop_fire_left", kOpen},
    {"npc16", "boss04_stop_fire_middletwo", kOpen},
    {"npc16", "boss04_stop_launchone", kOpen},
    {"npc16", "boss04_stop_shieldon", kClosing},
    {"npc16", "boss04_hit", kOpen},
    {"npc17", "boss05_move_left", kShut},
    {"npc17", "boss05_stop_showweapon", kOpening},
    {"npc17", "boss05_stop_mingunfireinside", kOpen},
    {"npc17", "boss05_stop_riflefiremiddle", kOpen},
    {"npc17", "boss05_stop_launchall", kOpen},
    {"npc17", "boss05_stop_hideweapon", kClosing},
    {"npc17", "boss05_hit", kOpen},
};

TEST(BossArmatures, ArmourCoversTheCoreExactlyWhileTheBossCannotBeHurt) {
  for (const char* name : {"npc14", "npc15", "npc16", "npc17"}) {
    const std::optional<eng::ArmatureData> data = readBoss(name);
    if (!data) continue;
    for (const ArmourUse& use : kArmour) {
      if (std::string(use.armature) != name) continue;
      const eng::MovementData* m = data->movement(use.movement);
      ASSERT_NE(m, nullptr) << use.movement;
      for (int f = 0; f < m->frames; ++f) {
        bool shut = true;
        if (use.armour == kOpen) shut = false;
        if (use.armour == kOpening && f >= m->frames - kSwingFrames) continue;
        if (use.armour == kClosing && f < kSwingFrames) continue;
        EXPECT_EQ(armourOverCore(pose(*data, *m, f)), shut)
            << name << " " << use.movement << " frame " << f << ": armour " << (shut ? "open" : "over the core");
      }
      if (use.armour == kOpening) {
        EXPECT_FALSE(armourOverCore(pose(*data, *m, m->frames - 1))) << use.movement << " ends shut";
      }
    }
  }
}

}  // namespace
