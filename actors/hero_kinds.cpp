#include "actors/hero_kinds.h"

namespace {

constexpr std::array<HeroKindInfo, kHeroKinds> kKinds = {{
    {"pc01",
     "pc01.ExportJson",
     "pc01run.wav",
     "pc01ready.wav",
     "pc01gunfire.wav",
     {"pc01victory01.wav", "pc01victory02.wav"},
     2},
    {"pc02",
     "pc02.ExportJson",
     "pc02run.wav",
     "pc02ready.wav",
     "pc02gunfire.wav",
     {"pc02victory01.wav", "pc02victory02.wav"},
     2},
    {"pc03", "pc03.ExportJson", "pc03run.wav", "pc03ready.wav", "pc03gunfire.wav", {"pc03victory01.wav", ""}, 3},
    {"pc04", "pc04.ExportJson", "pc04run.wav", "pc04ready.wav", "pc04gunfire.wav", {"pc04victory01.wav", ""}, 4},
    {"pc05", "pc05.ExportJson", "pc05run.wav", "pc05ready.wav", "pc05gunfire.wav", {"pc05victory01.wav", ""}, 3},
    {"pc06", "pc06.ExportJson", "pc06run.wav", "pc06ready.wav", "pc06gunfire.wav", {"pc06victory01.wav", ""}, 2},
}};

}  // namespace

const HeroKindInfo* heroKindInfo(int kind) {
  return kind >= 1 && kind <= kHeroKinds ? &kKinds[static_cast<size_t>(kind - 1)] : nullptr;
}

std::vector<std::string> heroSearchPaths() {
  std::vector<std::string> paths = {"sound"};
  for (const HeroKindInfo& k : kKinds) paths.push_back("animate/" + std::string(k.armature));
  return paths;
}
