#pragma once
#include <array>

#include "actors/hero_state.h"
#include "engine/core/geometry.h"
#include "progress/records.h"

// Where the mission select puts things, in design units, and its drawing order.
namespace mission_grid {

struct MissionSlot {
  eng::Vec2 picture;
  eng::Vec2 button;  // also where the badges other than no-miss stand
  eng::Vec2 noMissBadge;
};
inline constexpr std::array<MissionSlot, 6> kMissions = {{
    {{109, 590}, {109, 587}, {109, 597}},
    {{320, 590}, {320, 587}, {320, 597}},
    {{531, 590}, {531, 587}, {531, 597}},
    {{212, 398}, {212, 395}, {212, 405}},
    {{423, 398}, {423, 395}, {423, 405}},
    {{320, 211}, {320, 208}, {320, 218}},
}};

// A better rank draws above a worse one of the same mission.
struct BadgeRank {
  records::Rank rank;
  int z;
};
inline constexpr std::array<BadgeRank, 5> kBadges = {{
    {records::Rank::ManyMiss, 5},
    {records::Rank::ThreeMiss, 6},
    {records::Rank::TwoMiss, 7},
    {records::Rank::OneMiss, 8},
    {records::Rank::NoMiss, 9},
}};

// Hero kind k stands here once it is won (kind 1 from the start, until kind 2 replaces it).
inline constexpr std::array<eng::Vec2, 6> kHeroPositions = {{
    {85, 350},
    {90, 350},
    {550, 340},
    {150, 130},
    {480, 130},
    {320, 10},
}};
inline constexpr float kHeroScale = 0.45f;
inline constexpr HeroState kHeroPoseState = HeroState::PoseStand;  // stand → ready → cover → victory, round and round

inline constexpr int kBoardZ = 3;
inline constexpr int kButtonZ = 4;
inline constexpr int kPictureZ = 10;
inline constexpr int kLockedPictureZ = 11;
inline constexpr int kPressedButtonZ = 98;  // the corner buttons' own z, added after them: drawn over them
inline constexpr int kHeroZ = 88;
inline constexpr int kBestScoreZ = 999;

// The best-score display on the rank panel.
inline constexpr eng::Vec2 kBestScoreIconPosition = {200, 410};
inline constexpr float kBestScoreIconScale = 1.2f;
inline constexpr eng::Vec2 kBestScoreNumberPosition = {290, 450};
inline constexpr float kBestScoreNumberScale = 1.3f;
inline constexpr int kDigitWidth = 29;
inline constexpr int kDigitHeight = 42;
inline constexpr int kDigits = 4;

}  // namespace mission_grid
