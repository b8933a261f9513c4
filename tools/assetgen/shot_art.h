#pragma once

#include "canvas.h"
#include "color.h"

// The pictures of the two shot armatures (shots.cpp). A round's point is where the game tests it for hits,
// so every round picture is centred on its point; trails hang behind it.
namespace assetgen::shot {

// Hero rounds fly up the screen, one look per flight movement "pc_bullet01" ... "pc_bullet06".
constexpr int kHeroLooks = 6;
Canvas heroRound(int look);
Canvas heroTrail(int look);  // its pivot is the top middle, under the round

// Enemy rounds fly down; their trails stand above them (pivot at the bottom middle).
enum class EnemyLook { Gun, Cannon, BossGun, BossCannon };
Canvas enemyRound(EnemyLook look);
Canvas enemyTrail(EnemyLook look);
// A flat ring around a falling round that pulses so the player sees it coming.
Canvas warningRing(Color color, int size);

// Impacts and hit effects.
Canvas burstStar(Color outer, Color inner, int size);  // a spiky flash with a white-hot middle
Canvas fireball(int size);                             // a bumpy cloud of fire, three layers
Canvas smokePuff(int size);
Canvas shockRing(int size);
Canvas spark(Color color);    // a short streak pointing up, pivot at its bottom
Canvas hitSparkle(int size);  // a four-pointed white-gold glint

}  // namespace assetgen::shot
