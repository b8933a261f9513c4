#pragma once

// What a hero needs of the battle it stands in: the battle layer implements it, and a hero finds it among its
// ancestors (on the level layout root, or on the layer itself). A hero elsewhere (the title's board) has none.
class HeroBattleField {
public:
  // One shot of the hero's burst: `code` 101 … 104 names the barrel; x, y are the hero node's position.
  virtual void PCAddBullet(int heroKind, int aimValue, int posX, int code, float x, float y) = 0;
  // 1 while the hero created for this battle is still running in from the left.
  virtual int heroRunInFlag() const = 0;

protected:
  ~HeroBattleField() = default;
};
