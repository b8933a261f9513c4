#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// What each hero kind loads and plays; every name here is an asset the generator must provide.
struct HeroKindInfo {
  std::string_view armature;  // "pc01": the armature and its animation file "pc01.ExportJson"
  std::string_view file;
  std::string_view runSound, readySound, shotSound;
  std::array<std::string_view, 2> victorySounds;  // the second is empty for kinds with one
  int barrels;                                    // shots per burst, codes 101 upwards
};

inline constexpr int kHeroKinds = 6;
// Hit points a hero shot takes from an enemy: the hero's kind; a hero of no kind does no damage.
constexpr int heroDamage(int heroKind) { return heroKind >= 1 && heroKind <= kHeroKinds ? heroKind : 0; }
inline constexpr int kFirstHeroShotCode = 101;

// Kind 1 … 6, or nullptr for any other number.
const HeroKindInfo* heroKindInfo(int kind);

// Shared by every kind.
inline constexpr std::string_view kHeroCoverMoveSound = "pc01covermove.wav";
// The search paths a hero sets when it enters the scene: its sounds and every kind's animation folder.
std::vector<std::string> heroSearchPaths();

// The movements every hero armature holds; each must end with a completion event (none loops), because the
// hero's next state is chosen when one completes.
namespace hero_movement {
inline const std::string kStand = "pc_moving_stand";
inline const std::string kReady = "pc_stop_ready";
inline const std::string kCoverLeft = "pc_stop_cover_left";
inline const std::string kCoverRight = "pc_stop_cover_right";
inline const std::string kLeaveCoverLeft = "pc_moving_cover_left";
inline const std::string kLeaveCoverRight = "pc_moving_cover_right";
inline const std::string kShoot = "pc_moving_shoot_left";
inline const std::string kHit = "pc_stop_hit";
inline const std::string kVictory = "pc_stop_victory";

inline const std::array<const std::string*, 9> kAll = {
    &kStand, &kReady, &kCoverLeft, &kCoverRight, &kLeaveCoverLeft, &kLeaveCoverRight, &kShoot, &kHit, &kVictory};
}  // namespace hero_movement
