#pragma once

class GameObjEnemy;

// What a player makes of an enemy from its look: one to shoot, one not to hit (the hostage until it shows it
// may be shot, the soldier who surrenders, the trooper still under cover), or one to leave for now (hidden,
// armoured, gone).
enum class Aim { Shoot, HoldFire, Pass };

Aim judgeEnemy(const GameObjEnemy& enemy);
