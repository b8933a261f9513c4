// The "sample" armature playing each of its movements side by side, printing every movement event. The
// movements that play once start again as they complete; a tap on an armature makes it jump.
#include <cstdio>

#include "engine/anim/armature.h"
#include "engine/examples/example.h"
#include "engine/input/touch.h"
#include "engine/io/search_paths.h"

using eng::Armature;
using eng::MovementEvent;
using eng::Ref;

namespace {

const char* eventName(MovementEvent e) {
  switch (e) {
    case MovementEvent::Start: return "start";
    case MovementEvent::Complete: return "complete";
    case MovementEvent::LoopComplete: return "loop complete";
  }
  return "?";
}

// Prints each event; a movement that completes plays again, so each armature keeps showing its own.
class Player : public eng::Layer {
public:
  void add(const std::string& movement, eng::Vec2 at) {
    Ref<Armature> a = Armature::create("sample");
    a->setPosition(at);
    a->setScale(2);
    a->setMovementEventCallback(this, [movement](Armature* self, MovementEvent e, const std::string& name) {
      std::printf("frame %ld: %s %s\n", eng::Director::get().frame(), eventName(e), name.c_str());
      if (e == MovementEvent::Complete) self->play(movement);
    });
    a->play(movement);
    addChild(a);
    armatures_.push_back(a.get());
  }
  void tap(eng::Vec2 at) {
    for (Armature* a : armatures_)
      if (a->boundingBox().containsPoint(at)) a->play("jump");
  }

private:
  std::vector<Armature*> armatures_;
};

}  // namespace

int main(int argc, char** argv) {
  examples::Example example(argc, argv, "armature_player");
  if (!example.ok()) return 2;
  eng::Director& director = example.director();
  // A missing or malformed file has been said already.
  if (!director.armatures().addFile(director.searchPaths().fullPath("animate/sample/sample.ExportJson"))) return 1;
  Ref<eng::Scene> scene = eng::Scene::create("armature_player");
  Ref<Player> player = eng::make<Player>();
  player->add("idle", {140, 500});
  player->add("jump", {320, 500});
  player->add("wave", {500, 500});
  auto listener = eng::make<eng::TouchListener>();
  listener->onEnded = [p = player.get()](const eng::TouchList& touches) {
    for (const eng::Touch* t : touches) p->tap(t->location);
  };
  director.touches().addListener(listener, player.get());
  scene->addChild(player);
  return example.run(scene, "frames 90\ntap 140 560\nframes 20");
}
