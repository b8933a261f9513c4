#include "autoplay/shot_sightings.h"

#include "actors/game_obj_bullet.h"

namespace {

bool flying(const GameObjBullet& shot) { return shot.shotState() < 100; }

}  // namespace

void ShotSightings::look(const std::vector<eng::Ref<GameObjBullet>>& shots) {
  std::array<Seen, 256> now;
  size_t n = 0;
  for (const eng::Ref<GameObjBullet>& shot : shots) {
    if (n == now.size()) break;  // past the room a shot counts as just seen
    Seen seen{shot.get(), 0, flying(*shot)};
    for (size_t i = 0; i < count_; ++i)
      // The same shot, unless it burst and now flies again.
      if (seen_[i].shot == shot.get() && !(seen.flying && !seen_[i].flying)) seen.frames = seen_[i].frames + 1;
    now[n++] = seen;
  }
  seen_ = now;
  count_ = n;
}

int ShotSightings::framesInSight(const GameObjBullet& shot) const {
  for (size_t i = 0; i < count_; ++i)
    if (seen_[i].shot == &shot) return seen_[i].frames;
  return 0;
}
