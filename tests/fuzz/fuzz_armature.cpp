#include "engine/anim/armature_data.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ArmatureData armature;
  std::string error;
  if (!eng::parseArmature({reinterpret_cast<const char*>(data), size}, "animate/f/f.ExportJson", armature, error))
    return 0;
  // A parsed armature promises valid indices; use them as the playing node would.
  for (const eng::BoneData& bone : armature.bones) {
    if (bone.parent >= int(armature.bones.size())) __builtin_trap();
    for (int picture : bone.pictures) (void)armature.textures.at(size_t(picture));
  }
  for (const eng::MovementData& m : armature.movements) {
    if (armature.movement(m.name) != &m) __builtin_trap();
    for (const eng::Track& track : m.tracks) {
      const eng::BoneData& bone = armature.bones.at(size_t(track.bone));
      for (float frame : {-1.f, 0.f, 0.5f, float(m.frames) / 2, float(m.frames - 1), float(m.frames)}) {
        eng::Keyframe k = eng::sampleTrack(track, frame);
        if (k.picture >= 0) (void)bone.pictures.at(size_t(k.picture));
      }
    }
  }
  return 0;
}
