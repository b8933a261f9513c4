// Markers where touches land: a disc where each touch begins (bigger for higher ids, so fingers can be told
// apart), a trail of dots as it moves, and the disc fades when it ends. The mouse is touch 0.
#include <cstdio>

#include "engine/examples/example.h"
#include "engine/input/touch.h"

using eng::Ref;
using eng::TouchList;

namespace {

class Markers : public eng::Layer {
public:
  void began(const TouchList& touches) {
    for (const eng::Touch* t : touches) {
      std::printf("touch %d began at (%.0f, %.0f)\n", t->id, t->location.x, t->location.y);
      mark(t->location, 0.6f + 0.3f * static_cast<float>(t->id % 4), 1);
    }
  }
  void moved(const TouchList& touches) {
    for (const eng::Touch* t : touches) mark(t->location, 0.2f, 0.8f);
  }
  void ended(const TouchList& touches) {
    for (const eng::Touch* t : touches) {
      std::printf("touch %d ended at (%.0f, %.0f)\n", t->id, t->location.x, t->location.y);
      mark(t->location, 0.4f, 0.4f);
    }
  }

private:
  // The oldest markers go once there are many, so a long session doesn't pile them up.
  void mark(eng::Vec2 at, float scale, float opacity) {
    if (children().size() >= kMaxMarkers) removeChild(children().front().get());
    Ref<eng::Sprite> s = examples::placedSprite("pics/sample.png", at, scale);
    s->setOpacity(opacity);
    addChild(s);
  }
  static constexpr size_t kMaxMarkers = 300;
};

}  // namespace

int main(int argc, char** argv) {
  examples::Example example(argc, argv, "touches");
  if (!example.ok()) return 2;
  Ref<eng::Scene> scene = eng::Scene::create("touches");
  Ref<Markers> markers = eng::make<Markers>();
  auto listener = eng::make<eng::TouchListener>();
  Markers* m = markers.get();
  listener->onBegan = [m](const TouchList& t) { m->began(t); };
  listener->onMoved = [m](const TouchList& t) { m->moved(t); };
  listener->onEnded = [m](const TouchList& t) { m->ended(t); };
  example.director().touches().addListener(listener, m);
  scene->addChild(markers);
  // Headless, a tap, a drag, and two fingers at once.
  return example.run(scene,
                     "frames 5\ntap 120 1000\nframes 5\n"
                     "down 160 760\nframes 2\nmove 220 720\nframes 2\nmove 300 700\nframes 2\nmove 380 720\n"
                     "frames 2\nup 460 760\nframes 5\n"
                     "down 200 300 1\ndown 440 300 2\nframes 5\nmove 220 340 1\nmove 420 340 2\nframes 5\n"
                     "up 220 340 1\nup 420 340 2\nframes 5");
}
