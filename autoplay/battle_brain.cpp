#include "autoplay/battle_brain.h"

#include "battle/game_start_scene.h"

FingerPlan BattleBrain::decide(const GameStartScene&) { return {}; }
