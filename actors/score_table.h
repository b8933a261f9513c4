#pragma once
#include <array>

#include "actors/enemy_kind.h"

// What a defeated enemy is worth, by kind and the score code its behaviour left: a change of the mission's
// score (never below 0), a fixed bonus, or a penalty (points, a miss and health).
namespace score_table {

struct Award {
  enum class Kind { None, Change, Bonus, Penalty } kind = Kind::None;
  int points = 0;
};

namespace detail {
using K = Award::Kind;
using E = EnemyKind;
struct KindAwards {
  EnemyKind kind;
  std::array<Award, 3> byCode;  // score codes 1, 2 and 3
};
// The hostage goes by its phase instead.
// clang-format off
inline constexpr std::array<KindAwards, kEnemyKindCount> kByCode = {{
    {E::Rifleman,      {{{K::Change, 1}, {K::Change, -2}, {K::Change, 2}}}},
    {E::PairRifleman,  {{{K::Change, 1}, {K::Change, -2}, {K::Change, 2}}}},
    {E::Sweeper,       {{{K::Change, 1}, {K::Change, -2}, {K::Change, 2}}}},
    {E::BurstRifleman, {{{K::Change, 1}, {K::Change, -2}, {K::Change, 2}}}},
    {E::ShortSweeper,  {{{K::Change, 1}, {K::Change, -2}, {K::Change, 2}}}},
    {E::Trooper,       {{{K::Penalty, 10}, {K::Change, 3}, {}}}},
    {E::Gunner,        {{{K::Bonus, 4}, {K::Bonus, 4}, {K::Bonus, 4}}}},
    {E::Launcher,      {{{K::Bonus, 5}, {K::Bonus, 5}, {K::Bonus, 5}}}},
    {E::Carrier,       {{{K::Bonus, 6}, {K::Bonus, 6}, {K::Bonus, 6}}}},
    {E::Surrendering,  {{{K::Change, 4}, {K::Change, -4}, {K::Penalty, 4}}}},
    {E::Hostage,       {{}}},
    {E::Runner,        {{{K::Bonus, 2}, {K::Bonus, 2}, {K::Bonus, 2}}}},
    {E::Boss1,         {{{K::Bonus, 10}, {K::Bonus, 10}, {K::Bonus, 10}}}},
    {E::Boss2,         {{{K::Bonus, 20}, {K::Bonus, 20}, {K::Bonus, 20}}}},
    {E::Boss3,         {{{K::Bonus, 30}, {K::Bonus, 30}, {K::Bonus, 30}}}},
    {E::Boss4,         {{{K::Bonus, 40}, {K::Bonus, 40}, {K::Bonus, 40}}}},
    {E::Boss5,         {{{K::Bonus, 50}, {K::Bonus, 50}, {K::Bonus, 50}}}},
}};
// clang-format on
static_assert(rowsInKindOrder(kByCode), "one row a kind, in kind order");
inline constexpr Award kHostageMayBeShot{K::Change, 10};
inline constexpr Award kHostageMustNotBeShot{K::Penalty, 10};
}  // namespace detail

// The fixed bonuses stand whatever the code; a code the kind has no entry for changes nothing.
constexpr Award awardFor(EnemyKind kind, int scoreCode, int choice) {
  if (kind == EnemyKind::Hostage) return choice != 0 ? detail::kHostageMayBeShot : detail::kHostageMustNotBeShot;
  if (!isEnemyKind(kind)) return {};
  const auto& byCode = detail::kByCode[kindIndex(kind)].byCode;
  if (byCode[0].kind == Award::Kind::Bonus) return byCode[0];
  if (scoreCode < 1 || scoreCode > 3) return {};
  return byCode[static_cast<size_t>(scoreCode - 1)];
}

}  // namespace score_table
