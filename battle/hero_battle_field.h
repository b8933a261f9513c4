#pragma once

// What a hero needs of the battle it stands in: the battle layer implements it, and a hero finds it as its
// parent's parent (hero, level layout root, battle layer). A hero anywhere else (the title's board) has none.
class HeroBattleField {
public:
  // One shot of the hero's burst: `code` 101 … 104 names the barrel; x, y are the hero node's position.
  virtual void PCAddBullet(int heroKind, int aimValue, int posX, int code, float x, float y) = 0;
  // 1 while the hero created for this battle is still running in from the left.
  virtual int heroRunInFlag() const = 0;

protected:
  ~HeroBattleField() = default;
};
