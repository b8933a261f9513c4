/*
 * Checks rules that should hold between frames in the engine's node tree, the title and the
 * battle, and describes the first one broken; an empty string means that all held. checkEngine
 * looks at the running scene's tree and at the listeners and armatures that must belong to it,
 * while checkScene picks the checks for the title or the battle by the layer it finds. Both keep
 * nothing between calls. SceneWatch does: it holds references to the current scene and its layers
 * so that, once the scene is replaced, it can tell whether anything else still holds them.
 */
#include "tools/monkey/invariants.h"

#include <algorithm>
#include <set>

#include "actors/enemy_kinds.h"
#include "actors/hero_kinds.h"
#include "actors/mission_rosters.h"
#include "battle/game_start_scene.h"
#include "engine/anim/armature.h"
#include "engine/core/director.h"
#include "engine/input/touch.h"
#include "title/game_home_scene.h"

namespace invariants {
namespace {

// The node itself counts as inside. With a null root the answer is false for every node, because
// the walk ends before null is compared.
bool inTree(const eng::Node* node, const eng::Node* root) {
  for (; node; node = node->parent())
    if (node == root) return true;
  return false;
}

// Every child knows its parent and runs with it.
std::string checkTree(const eng::Node& node) {
  // Goes depth first and stops at the first fault. The node passed in is not checked against its
  // own parent, so checkEngine tests the scene's running state first; from there each level
  // vouches for the next.
  for (const eng::Ref<eng::Node>& child : node.children()) {
    if (!child) return "a node holds an empty child";
    if (child->parent() != &node)
      return "a child of " + (node.name().empty() ? std::string("a node") : node.name()) + " names another parent";
    if (child->isRunning() != node.isRunning())
      return "the node " + (child->name().empty() ? std::string("under ") + node.name() : child->name()) +
             (child->isRunning() ? " runs while its parent does not" : " does not run while its parent does");
    std::string broken = checkTree(*child);
    if (!broken.empty()) return broken;
  }
  return {};
}

// The game keeps its flags as ints, so a stray 2 or -1 would still act as true in a condition;
// this catches it.
bool flag(int v) { return v == 0 || v == 1; }

template <size_t N>
bool flags(const std::array<int, N>& values) {
  return std::all_of(values.begin(), values.end(), flag);
}

std::string checkTitle(const GameHomeScene& title) {
  if (title.introStage() < 0 || title.introStage() > 3)
    return "the title's intro stage is " + std::to_string(title.introStage());
  if (!flag(title.startEnabled()) || !flag(title.rankOpen()) || !flag(title.listOpen()) ||
      !flags(title.missionLocked()))
    return "a title flag is neither 0 nor 1";
  return {};
}

// Each entry has to be a distinct, running, direct child of the field. Without a field only an
// empty list passes. `what` is just the list's name for the message.
template <class Shot>
std::string checkShots(const std::vector<eng::Ref<Shot>>& shots, const eng::Node* levelRoot, const char* what) {
  std::set<const Shot*> seen;
  for (const eng::Ref<Shot>& shot : shots) {
    if (!shot) return std::string("the ") + what + " list holds an empty entry";
    if (!seen.insert(shot.get()).second) return std::string("the ") + what + " list holds one shot twice";
    if (!levelRoot || shot->parent() != levelRoot || !shot->isRunning())
      return std::string("the ") + what + " list holds a shot that is not on the field";
    if (!flag(shot->alive()))
      return std::string("a shot of the ") + what + " list has alive " + std::to_string(shot->alive());
  }
  return {};
}

std::string checkBattleState(const BattleState& s) {
  // Each flag is paired with its name so that one loop can both test it and say which one broke.
  const std::pair<const char*, int> plain[] = {{"successShown", s.successShown},
                                               {"endingShown", s.endingShown},
                                               {"touchLocked", s.touchLocked},
                                               {"battleStarted", s.battleStarted},
                                               {"dragEnabled", s.dragEnabled},
                                               {"moveLocked", s.moveLocked},
                                               {"controlEnabled", s.controlEnabled},
                                               {"endBoardLock", s.endBoardLock},
                                               {"fightActive", s.fightActive},
                                               {"spawnBusy", s.spawnBusy},
                                               {"missionLive", s.missionLive},
                                               {"scoreRefreshBusy", s.scoreRefreshBusy},
                                               {"paused", s.paused},
                                               {"topBarBuilt", s.topBarBuilt},
                                               {"heroRunIn", s.heroRunIn}};
  for (const auto& [name, value] : plain)
    if (!flag(value)) return std::string("the battle's ") + name + " is " + std::to_string(value);
  if (!flags(s.heroUnlocked) || !flags(s.heroChosen) || !flags(s.helpTabs))
    return "a roster or help flag is neither 0 nor 1";
  if (s.missionIndex < 0 || s.missionIndex >= records::kMissions)
    return "mission index " + std::to_string(s.missionIndex);
  if (s.phaseIndex != 0) return "phase index " + std::to_string(s.phaseIndex);
  // Written as a negated range because a NaN fails every comparison: it is reported here, where
  // "below 0 or above 100" would let it through.
  if (!(s.heroHealth >= 0 && s.heroHealth <= 100)) return "hero health " + std::to_string(s.heroHealth);
  if (s.missionScore < 0 || s.finalScore < 0 || s.carriedScore < 0) return "a negative score";
  // The tally may be zero or negative, never positive.
  if (s.missTally > 0) return "miss tally " + std::to_string(s.missTally);
  const int roster = mission_rosters::kRosterSize;
  // The cursor may equal the roster size, one past the last index.
  if (s.spawnCursor < 0 || s.spawnCursor > roster) return "spawn cursor " + std::to_string(s.spawnCursor);
  // The two counts are held to the range one by one; their sum is not compared with the roster.
  if (s.enemiesKilled < 0 || s.enemiesKilled > roster || s.enemiesLeft < 0 || s.enemiesLeft > roster)
    return "enemies killed " + std::to_string(s.enemiesKilled) + ", left " + std::to_string(s.enemiesLeft);
  if (s.spawnedCount < 0) return "spawned count " + std::to_string(s.spawnedCount);
  // None chosen is allowed. Counting ones is enough, since the flags were already found to be 0 or
  // 1.
  if (std::count(s.heroChosen.begin(), s.heroChosen.end(), 1) > 1) return "more than one hero chosen";
  return {};
}

std::string checkEnemies(const GameStartScene& battle) {
  const eng::Node* root = battle.levelRoot();
  const std::vector<int>& slots = battle.spawnSlots();
  if (slots.size() != battle.spawnPoints().size()) return "the spawn slots and points differ in number";
  const auto& enemies = battle.enemies();
  // The roster is either not filled yet or complete; a part of it is an error.
  if (!enemies.empty() && enemies.size() != size_t(mission_rosters::kRosterSize))
    return "the roster holds " + std::to_string(enemies.size()) + " enemies";
  // Slots and enemies are compared both ways: the first loop checks that each placed enemy's slot
  // names its kind and counts it here, the second that each occupied slot has exactly one enemy.
  // With slots {3, 0, 0} and two enemies of kind 3 on slot 0, the first loop passes both, and the
  // second reports the count of 2.
  std::vector<int> holders(slots.size(), 0);
  int onField = 0;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const GameObjEnemy* e = enemies[i].get();
    // Messages count enemies from 1, while rosterIndex counts from 0.
    const std::string who = "enemy " + std::to_string(i + 1);
    if (!e) return "the roster holds an empty entry";
    if (e->rosterIndex() != int(i)) return who + " has roster index " + std::to_string(e->rosterIndex());
    if (!enemy_kinds::info(e->kind())) return who + " is of kind " + std::to_string(kindNumber(e->kind()));
    if (!flag(e->alive()) || !flag(e->onField())) return who + " has a flag that is neither 0 nor 1";
    const bool placed = root && e->parent() == root;
    if (e->parent() && !placed) return who + " hangs under a node that is not the field";
    // Only this direction is required: an enemy whose flag is 0 may still hang under the field,
    // and then goes through the slot checks below.
    if (e->onField() == 1 && !placed)
      return who + " (kind " + std::to_string(kindNumber(e->kind())) + ", state " +
             std::to_string(static_cast<int>(e->state())) + ") is on the field but not placed";
    if (!placed) continue;
    // Counts enemies placed under the field, whatever their own onField flag says.
    ++onField;
    const int slot = e->spawnSlot();
    // The range has to be tested before the slot is used as an index below.
    if (slot < 0 || slot >= int(slots.size())) return who + " stands on spawn slot " + std::to_string(slot);
    if (slots[size_t(slot)] != kindNumber(e->kind()))
      return who + " (kind " + std::to_string(kindNumber(e->kind())) + ") stands on slot " + std::to_string(slot) +
             ", which holds " + std::to_string(slots[size_t(slot)]);
    ++holders[size_t(slot)];
  }
  if (onField > mission_rosters::kMaxLiveSpawns) return std::to_string(onField) + " enemies on the field";
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot] > 0 && holders[slot] != 1)
      return "spawn slot " + std::to_string(slot) + " holds kind " + std::to_string(slots[slot]) + " but " +
             std::to_string(holders[slot]) + " enemies stand on it";
    // Zero is a free slot. A negative value has to be the negated number of a known kind, but
    // needs no enemy standing on it.
    if (slots[slot] <= 0 && slots[slot] != 0 && !enemy_kinds::info(static_cast<EnemyKind>(-slots[slot])))
      return "spawn slot " + std::to_string(slot) + " holds " + std::to_string(slots[slot]);
  }
  return {};
}

std::string checkBattle(const GameStartScene& battle) {
  // All five checks run before the loop looks at the first result, so none may count on an earlier
  // one having passed; the order only decides which fault is reported.
  for (const std::string& broken : {checkBattleState(battle.state()), checkEnemies(battle),
                                    checkShots(battle.enemyShots(), battle.levelRoot(), "enemy shot"),
                                    checkShots(battle.hitEffects(), battle.levelRoot(), "hit effect"),
                                    checkShots(battle.heroShots(), battle.levelRoot(), "hero shot")})
    if (!broken.empty()) return broken;
  if (battle.levelRoot() && battle.levelRoot()->parent() != &battle) return "the field is not in the battle layer";
  // There may be no hero, or one not placed yet; only a placed one has to run.
  if (const GameObjHero* hero = battle.hero()) {
    if (hero->heroKind() < 1 || hero->heroKind() > kHeroKinds) return "hero kind " + std::to_string(hero->heroKind());
    if (hero->parent() && !hero->isRunning()) return "the hero is placed but not running";
  }
  return {};
}

}  // namespace

std::string checkEngine(eng::Director& director) {
  const eng::Scene* scene = director.runningScene();
  if (scene && !scene->isRunning()) return "the running scene is not running";
  if (scene) {
    std::string broken = checkTree(*scene);
    if (!broken.empty()) return broken;
  }
  // With no running scene inTree is false throughout, so any listener or playing armature left
  // over is reported.
  for (const eng::TouchDispatcher::Entry& e : director.touches().listeners())
    if (!inTree(e.node, scene)) return "the touch dispatcher holds a listener of a node outside the running scene";
  for (const eng::Armature* a : director.playingArmatures())
    if (!a->isRunning() || !inTree(a, scene)) return "a playing armature is not in the running scene";
  return {};
}

std::string checkScene(eng::Director& director) {
  eng::Scene* scene = director.runningScene();
  if (!scene) return "no scene is running";
  // The game's clock stops only for the battle's pause board.
  const auto* battle = eng::layerOf<const GameStartScene>(scene);
  // Compared both ways: a stopped clock needs the pause board, and the board needs a stopped
  // clock. Outside the battle the clock must run.
  if (director.isPaused() != (battle && battle->state().paused))
    return director.isPaused() ? "the clock is stopped with no pause board up"
                               : "the pause board is up on a running clock";
  if (const auto* title = eng::layerOf<const GameHomeScene>(scene)) return checkTitle(*title);
  if (battle) return checkBattle(*battle);
  // A scene with neither layer has only the clock rule to keep.
  return {};
}

// Has work only on the frame where the running scene changes. Holding a reference also keeps the
// old scene's address from being reused, so the pointer comparison cannot mistake a new scene for
// it.
std::string SceneWatch::afterFrame(eng::Director& director) {
  eng::Scene* running = director.runningScene();
  if (scene_.get() == running) return {};
  std::string broken;
  if (scene_) {
    const std::string name = scene_->name();
    // One reference is the watch's own, so a count of 3 is reported as held 2 times.
    if (scene_->referenceCount() != 1)
      broken = "the " + name + " scene is still held " + std::to_string(scene_->referenceCount() - 1) +
               " times after it was replaced";
    // The scene has to go before its layers are counted, since its child list holds a reference to
    // each of them. If the scene itself is still held, its layers are too, so their counts are
    // skipped and only the scene is reported.
    scene_ = nullptr;
    for (const eng::Ref<eng::Node>& layer : layers_)
      if (broken.empty() && layer->referenceCount() != 1)
        broken = "a layer of the " + name + " scene is still held " + std::to_string(layer->referenceCount() - 1) +
                 " times after its scene was replaced";
    layers_.clear();
  }
  scene_ = running;
  // Taken once, when the scene is first seen; children added to it later are not watched.
  if (running) layers_.assign(running->children().begin(), running->children().end());
  return broken;
}

// Lets go without checking anything, so the next afterFrame starts afresh and reports nothing
// about the scene held until now.
void SceneWatch::reset() {
  scene_ = nullptr;
  layers_.clear();
}

}  // namespace invariants
