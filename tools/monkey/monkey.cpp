#include "tools/monkey/monkey.h"

#include <algorithm>

#include "actors/mission_rosters.h"
#include "app/application.h"
#include "autoplay/autoplayer.h"
#include "battle/game_start_scene.h"
#include "engine/core/director.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "progress/records.h"

namespace {

constexpr float kTopBand = 70;              // where the pause button sits
constexpr long kDriveFrames = 5 * 60 * 60;  // five minutes of play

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

Monkey::Monkey(eng::Director& director, SandbagApp& app, const Options& options)
    : director_(director),
      app_(app),
      random_(options.seed ^ 0x6d6f6e6bu),
      options_(options),
      firstStart_(options.seed) {
  candidates_.reserve(512);
  stretchLeft_ = stretchLength();
}

int Monkey::stretchLength() { return between(options_.stretch / 2, options_.stretch * 3 / 2); }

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

bool Monkey::frame() {
  if (bot_) bot_->beforeFrame();
  ++frames_;
  const bool draw = options_.renderer && options_.drawEvery > 0 && frames_ % options_.drawEvery == 0;
  framesDrawn_ += draw;
  director_.stepFrame(draw);
  std::string broken = watch_.afterFrame(director_);
  if (broken.empty()) broken = invariants::checkEngine(director_);
  if (broken.empty()) broken = invariants::checkScene(director_);
  if (!broken.empty()) {
    failure_ = "event " + std::to_string(event_) + ", frame " + std::to_string(director_.frame()) + ": " + broken;
    return false;
  }
  tally_.afterFrame(director_, bot_ != nullptr);
  mostPictureBytes_ = std::max(mostPictureBytes_, director_.textures().decodedBytes());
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
    const GameStartScene* battle = battleOf(director_);
    if (!battle || !battle->levelRoot()) return wait(between(1, 30));
    const GameObjEnemy* target = nullptr;
    for (const eng::Ref<GameObjEnemy>& e : battle->enemies())
      if (e->onField() == 1 && (!target || (e->exposed() && !target->exposed()) || random_.next() % 4 == 0))
        target = e.get();
    if (!target) return wait(between(10, 60));
    const eng::Vec2 at{battle->levelRoot()->nodeToWorldTransform().apply(target->position()).x,
                       float(between(200, 800))};
    if (!touch(eng::TouchPhase::Began, 0, at, between(6, 20)) || !touch(eng::TouchPhase::Ended, 0, at, between(10, 40)))
      return false;
  }
  return true;
}

bool Monkey::event(long number) {
  event_ = number;
  if (--stretchLeft_ >= 0) return randomEvent();
  stretchLeft_ = stretchLength();
  return options_.fresh ? playByBot() : takeStart(starts::nth(startsMade_++, firstStart_));
}

bool Monkey::takeStart(const starts::Start& start) {
  ++startsTaken_[size_t(start.kind)];
  records::writeMissionSelect(director_.settings(), start.mission);
  // Left as the pause board's ways out leave, the clock and the music going again.
  director_.resume();
  director_.sound().resumeBackgroundMusic();
  director_.replaceScene(eng::Director::SceneMaker(&GameStartScene::createScene));
  if (!frame()) return false;
  const eng::Scene* scene = director_.runningScene();
  if (!battleOf(director_)) return true;  // the battle could not start
  if (starts::countedDown(start.kind)) director_.scriptHook("defeated", mission_rosters::kRosterSize - 1);
  Autoplayer bot(director_, false);
  bot_ = &bot;
  // The game-over board: once the fight is on, the bot hands over and the hero is sent out of cover again and
  // again (a touch on the field lifted in the top band, which takes no cover) until it falls.
  const float x = float(between(40, 600));
  bool fine = true;
  for (long f = 0; fine && f < kDriveFrames; ++f) {
    const GameStartScene* battle = battleOf(director_);
    if (director_.runningScene() != scene || !battle) break;
    if (starts::reached(start, *scene, *battle)) {
      ++startsReached_[size_t(start.kind)];
      break;
    }
    if (start.kind == starts::Kind::GameOverBoard && battle->state().battleStarted) {
      if (bot_) {
        bot.playerInput();
        bot_ = nullptr;
      } else if (battle->hero() && battle->hero()->state() == HeroState::Cover) {
        director_.touches().queue(eng::TouchPhase::Began, 0, {x, 500});
        director_.touches().queue(eng::TouchPhase::Ended, 0, {x, director_.winSize().height - 30});
      }
    }
    fine = frame();
  }
  if (bot_) bot.playerInput();
  bot_ = nullptr;
  return fine;
}

bool Monkey::playByBot() {
  ++botStretches_;
  Autoplayer bot(director_, false);
  bot_ = &bot;
  const long boards = tally_.successBoards;
  const eng::Scene* won = nullptr;  // the battle whose success board came up
  bool fine = true;
  for (long f = 0; fine && f < kDriveFrames; ++f) {
    if (bot.status() != 0) {
      ++botGaveUp_;
      break;
    }
    if (!won && tally_.successBoards != boards) won = director_.runningScene();
    if (won && director_.runningScene() != won) break;
    fine = frame();
  }
  bot.playerInput();
  bot_ = nullptr;
  return fine;
}

bool Monkey::randomEvent() {
  using eng::TouchPhase;
  // In the fight proper, half the events aim at enemies, so that missions are won as well as lost.
  if (const GameStartScene* battle = battleOf(director_)) {
    const BattleState& s = battle->state();
    if (s.battleStarted && s.missionLive && !s.paused && between(0, 1)) return hunt();
  }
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
    return touch(between(0, 9) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, 0, at, between(1, 10));
  }
  if (roll < 44) {  // several fingers, some with high identifiers, lifted together or one by one
    const int fingers = between(2, 5);
    eng::Vec2 at[5];
    int ids[5];
    for (int f = 0; f < fingers; ++f) {
      at[f] = between(0, 1) ? onSomeNode() : anywhere();
      ids[f] = between(0, 7) == 0 ? between(5, eng::TouchDispatcher::kMaxTouches - 1) : f;
      director_.touches().queue(TouchPhase::Began, ids[f], at[f]);
    }
    if (!wait(between(1, 20))) return false;
    const bool together = between(0, 1);
    for (int f = 0; f < fingers; ++f) {
      director_.touches().queue(TouchPhase::Moved, ids[f], {at[f].x + 5, at[f].y});
      director_.touches().queue(TouchPhase::Ended, ids[f], at[f]);
      if (!together && !wait(between(0, 5))) return false;
    }
    return wait(between(1, 10));
  }
  if (roll < 47) {  // the pause button's band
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
    if (between(0, 3) == 0) director_.touches().queue(TouchPhase::Began, 0, anywhere());
    if (!wait(between(0, 3))) return false;
    app_.willEnterForeground();
    return wait(between(1, 30));
  }
  if (roll < 60) return wait(between(1, 60));
  if (roll < 62) return wait(between(120, 1200));
  return hunt();
}

std::string Monkey::report() const {
  std::string out = tally_.report() + "  starts reached of those taken:";
  for (int k = 0; k < starts::kKinds; ++k)
    out += std::string(k ? "," : "") + " " + std::string(starts::name(starts::Kind(k))) + " " +
           std::to_string(startsReached_[size_t(k)]) + " of " + std::to_string(startsTaken_[size_t(k)]);
  return out + "\n  bot stretches " + std::to_string(botStretches_) + " (gave up " + std::to_string(botGaveUp_) +
         "); frames drawn " + std::to_string(framesDrawn_) + "; decoded pictures held at once, at most " +
         std::to_string(mostPictureBytes_ >> 20) + " MB\n";
}
