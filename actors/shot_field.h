#pragma once

class GameObjBullet;
class GameObjPCBullet;

// What a shot needs of the battle it flies in: the battle layer implements it, and a shot finds it as its
// parent's parent (shot, level layout root, battle layer). A shot anywhere else has none and only plays.
class ShotField {
public:
  // A shot that ends leaves the list that holds it; each call gives up that list's reference.
  virtual void removeEnemyShot(GameObjBullet* shot) = 0;
  virtual void removeHitEffect(GameObjBullet* effect) = 0;
  virtual void removeHeroShot(GameObjPCBullet* shot) = 0;
  // The impact effect of a hit on this enemy has ended.
  virtual void ResumeEnemy(int rosterIndex) = 0;

protected:
  ~ShotField() = default;
};
