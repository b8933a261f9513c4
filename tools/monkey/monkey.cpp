/*
 * Turns a seeded random stream into player input and steps the game through it. An event queues
 * touches, presses a key or switches the app away and back, then waits; every wait goes through
 * frame, which advances the director, checks the invariants and updates the counters. A false from
 * frame travels up through wait, touch and hunt to event, so play stops at the first failure. All
 * draws share one generator, so adding, dropping or reordering one changes the rest of the run for
 * a given seed.
 */
#include "tools/monkey/monkey.h"

#include <algorithm>

#include "app/application.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/render/renderer.h"

namespace {

constexpr float kTopBand = 70;  // where the pause button sits

// Every visible node with an area, in the running scene, for a tap where a player sees something.
void visibleNodes(const eng::Node& node, std::vector<const eng::Node*>& out) {
  // An invisible node hides its whole subtree, while a visible one without an area is only left
  // out itself.
  if (!node.isVisible()) return;
  if (node.contentSize().width > 0 && node.contentSize().height > 0) out.push_back(&node);
  for (const eng::Ref<eng::Node>& child : node.children()) visibleNodes(*child, out);
}

const GameStartScene* battleOf(eng::Director& director) {
  return eng::layerOf<const GameStartScene>(director.runningScene());
}

}  // namespace

// The seed is mixed with a constant so that this generator does not repeat the sequence of a game
// generator made from the same seed.
Monkey::Monkey(eng::Director& director, SandbagApp& app, uint32_t seed, eng::Renderer* renderer, int drawEvery)
    : director_(director), app_(app), random_(seed ^ 0x6d6f6e6bu), renderer_(renderer), drawEvery_(drawEvery) {
  candidates_.reserve(512);
}

// between(3, 12) takes the draw modulo 10 and adds 3. High must not be below low: one less would
// make the divisor zero.
int Monkey::between(int low, int high) { return low + int(random_.next() % uint32_t(high - low + 1)); }

eng::Vec2 Monkey::anywhere() {
  const eng::Size size = director_.winSize();
  // The braces fix the order of evaluation, so x takes the first draw. The factor stays below 1,
  // at most 0.9999.
  return {float(random_.next() % 10000) / 10000 * size.width, float(random_.next() % 10000) / 10000 * size.height};
}

eng::Vec2 Monkey::onSomeNode() {
  // Collected anew for each tap, as the raw pointers may not outlive the next frame.
  candidates_.clear();
  if (eng::Scene* scene = director_.runningScene()) visibleNodes(*scene, candidates_);
  if (candidates_.empty()) return anywhere();
  const eng::Node* node = candidates_[random_.next() % candidates_.size()];
  const eng::Rect box = node->boundingBox();
  // The bounding box is in the parent's coordinates, so the parent's transform takes the point to
  // the world.
  const eng::Affine parent = node->parent() ? node->parent()->nodeToWorldTransform() : eng::Affine{};
  // Stays between 10 and 90 % of each side: a box at x 100 and 50 wide is tapped from 105 to 145.
  return parent.apply({box.x + box.width * float(between(1, 9)) / 10, box.y + box.height * float(between(1, 9)) / 10});
}

void Monkey::noteScene() {
  const eng::Scene* scene = director_.runningScene();
  const GameStartScene* battle = battleOf(director_);
  // The old address is only compared and not dereferenced. Any scene without a battle layer counts
  // as a title.
  if (scene != lastScene_) {
    lastScene_ = scene;
    lastSuccess_ = lastFailure_ = 0;
    if (battle) ++battles;
    else ++titles;
  }
  if (!battle) return;
  const BattleState& s = battle->state();
  ++battleFrames;
  mostKilled = std::max(mostKilled, long(s.enemiesKilled));
  pausedFrames += s.paused;
  fightFrames += s.fightActive && s.missionLive && s.battleStarted && !s.paused ? 1 : 0;
  // The flag stays up for many frames, so only its change from 0 counts as a win.
  if (s.successShown && !lastSuccess_) ++wins;
  if (s.missionLive == 0 && s.successShown == 0 && s.battleStarted && s.heroHealth <= 0 && !lastFailure_) {
    ++losses;
    // Stays set until the scene changes, so one battle adds at most one loss.
    lastFailure_ = 1;
  }
  lastSuccess_ = s.successShown;
}

bool Monkey::frame() {
  ++frames_;
  // Frames count from 1, so drawing every 10th draws frames 10 and 20. The modulo is reached only
  // with a positive interval.
  director_.stepFrame(renderer_ && drawEvery_ > 0 && frames_ % drawEvery_ == 0);
  // The watch has to run after each frame, or it would miss a change of scene.
  std::string broken = watch_.afterFrame(director_);
  if (broken.empty()) broken = invariants::checkEngine(director_);
  if (broken.empty()) broken = invariants::checkScene(director_);
  if (!broken.empty()) {
    failure_ = "event " + std::to_string(event_) + ", frame " + std::to_string(director_.frame()) + ": " + broken;
    return false;
  }
  noteScene();
  return true;
}

bool Monkey::wait(int frames) {
  for (int i = 0; i < frames; ++i)
    if (!frame()) return false;
  return true;
}

// With framesAfter at 0 no frame runs, so the next touch queued lands in the same frame as this
// one.
bool Monkey::touch(eng::TouchPhase phase, int id, eng::Vec2 at, int framesAfter) {
  director_.touches().queue(phase, id, at);
  return wait(framesAfter);
}

// Taps again and again where an enemy stands, the way a player shoots: the hero runs there and fires as it
// drops back into cover. Enemies showing themselves are picked first.
bool Monkey::hunt() {
  for (int shots = between(3, 12); shots > 0; --shots) {
    // Looked up again for each shot, as the frames in between may have replaced the scene.
    const GameStartScene* battle = battleOf(director_);
    if (!battle || !battle->levelRoot()) return wait(between(1, 30));
    const GameObjEnemy* target = nullptr;
    for (const eng::Ref<GameObjEnemy>& e : battle->enemies())
      if (e->onField() == 1 && (!target || (e->exposed() && !target->exposed()) || random_.next() % 4 == 0))
        target = e.get();
    if (!target) return wait(between(10, 60));
    // Only x follows the enemy; the height is random. The target is read before any frame runs and
    // is not used after.
    const eng::Vec2 at{battle->levelRoot()->nodeToWorldTransform().apply(target->position()).x, float(between(200, 800))};
    if (!touch(eng::TouchPhase::Began, 0, at, between(6, 20)) || !touch(eng::TouchPhase::Ended, 0, at, between(10, 40)))
      return false;
  }
  return true;
}

bool Monkey::event(long number) {
  event_ = number;
  using eng::TouchPhase;
  // In the fight proper, half the events aim at enemies, so that missions are won as well as lost.
  if (const GameStartScene* battle = battleOf(director_)) {
    const BattleState& s = battle->state();
    // The coin is tossed last, so outside the fight no draw is spent on it.
    if (s.battleStarted && s.missionLive && !s.paused && between(0, 1)) return hunt();
  }
  // The limits below add up, so each branch's share is its distance from the one before: 10 %, 20
  // %, 8 % and so on, leaving 38 % for hunt. In a fight hunt gets 50 % + half of 38 % = 69 %.
  const int roll = between(0, 99);
  if (roll < 10) {  // a tap anywhere
    const eng::Vec2 at = anywhere();
    return touch(TouchPhase::Began, 0, at, between(0, 10)) && touch(TouchPhase::Ended, 0, at, between(1, 20));
  }
  if (roll < 30) {  // a tap on something shown
    const eng::Vec2 at = onSomeNode();
    return touch(TouchPhase::Began, 0, at, between(0, 6)) && touch(TouchPhase::Ended, 0, at, between(1, 30));
  }
  if (roll < 38) {  // a drag
    eng::Vec2 at = anywhere();
    if (!touch(TouchPhase::Began, 0, at, 1)) return false;
    for (int i = between(1, 30); i > 0; --i) {
      at = {at.x + float(between(-40, 40)), at.y + float(between(-40, 40))};
      if (!touch(TouchPhase::Moved, 0, at, between(0, 2))) return false;
    }
    // One drag in ten is cancelled instead of lifted.
    return touch(between(0, 9) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, 0, at, between(1, 10));
  }
  if (roll < 44) {  // several fingers, some with high identifiers, lifted together or one by one
    const int fingers = between(2, 5);
    eng::Vec2 at[5];
    int ids[5];
    for (int f = 0; f < fingers; ++f) {
      at[f] = between(0, 1) ? onSomeNode() : anywhere();
      // Usually the finger's own number, 0 to 4; one in eight starts at 5, clear of those low
      // ones.
      ids[f] = between(0, 7) == 0 ? between(5, eng::TouchDispatcher::kMaxTouches - 1) : f;
      director_.touches().queue(TouchPhase::Began, ids[f], at[f]);
    }
    if (!wait(between(1, 20))) return false;
    const bool together = between(0, 1);
    for (int f = 0; f < fingers; ++f) {
      director_.touches().queue(TouchPhase::Moved, ids[f], {at[f].x + 5, at[f].y});
      director_.touches().queue(TouchPhase::Ended, ids[f], at[f]);
      // When lifted together, all fingers end without a frame in between.
      if (!together && !wait(between(0, 5))) return false;
    }
    return wait(between(1, 10));
  }
  if (roll < 47) {  // the pause button's band
    // Measured down from the top edge, as y grows upwards.
    const eng::Vec2 at{float(between(0, 640)), director_.winSize().height - float(between(0, int(kTopBand)))};
    return touch(TouchPhase::Began, 0, at, between(0, 3)) && touch(TouchPhase::Ended, 0, at, between(1, 30));
  }
  if (roll < 50) {
    director_.keyPressed(eng::Key::Back);
    return wait(between(0, 30));
  }
  if (roll < 53) {  // the phone is put away and taken out again, a touch may land in between
    app_.didEnterBackground();
    if (!wait(between(1, 60))) return false;
    // This touch gets no end within the event.
    if (between(0, 3) == 0) director_.touches().queue(TouchPhase::Began, 0, anywhere());
    if (!wait(between(0, 3))) return false;
    app_.willEnterForeground();
    return wait(between(1, 30));
  }
  if (roll < 60) return wait(between(1, 60));
  // 2 to 20 seconds of play without input.
  if (roll < 62) return wait(between(120, 1200));
  return hunt();
}
