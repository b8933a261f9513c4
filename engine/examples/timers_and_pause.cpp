// Timers and the pause. A repeating timer adds a dot every half second; a one-shot timer shows a big disc
// after one second; the armature plays on. A tap pauses everything but touches (a veil shows it), and the
// next tap resumes where it stood.
#include <cstdio>

#include "engine/anim/armature.h"
#include "engine/examples/example.h"
#include "engine/input/touch.h"
#include "engine/io/search_paths.h"

using eng::Ref;

namespace {

class TimerBoard : public eng::Layer {
public:
  void onEnter() override {
    eng::Layer::onEnter();
    if (started_) return;
    started_ = true;
    schedule([this](float) { tick(); }, 0.5f);
    scheduleOnce(
        [this](float) {
          std::printf("frame %ld: one-shot timer\n", eng::Director::get().frame());
          addChild(examples::placedSprite("pics/sample.png", {320, 620}, 3));
        },
        1.0f);
    Ref<eng::Armature> a = eng::Armature::create("sample");
    a->setPosition(320, 250);
    a->setScale(2);
    a->play("wave");
    a->setMovementEventCallback(this, [](eng::Armature* self, eng::MovementEvent e, const std::string&) {
      if (e == eng::MovementEvent::Complete) self->play("wave");
    });
    addChild(a);
    veil_ = examples::placedSprite("pics/sample.png", {320, 568}, 9);
    veil_->setOpacity(0.5f);
    veil_->setVisible(false);
    addChild(veil_, 10);
  }

  void togglePause() {
    eng::Director& d = eng::Director::get();
    if (d.isPaused())
      d.resume();
    else
      d.pause();
    veil_->setVisible(d.isPaused());
    std::printf("frame %ld: %s\n", d.frame(), d.isPaused() ? "paused" : "resumed");
  }

private:
  // Twelve dots in a row along the top, then the row starts again.
  void tick() {
    int slot = ticks_++ % 12;
    if (slot == 0) {
      for (Ref<eng::Sprite>& dot : dots_) dot->removeFromParent();
      dots_.clear();
    }
    dots_.push_back(examples::placedSprite("pics/sample.png", {50.0f + 49.0f * static_cast<float>(slot), 1000}, 0.6f));
    addChild(dots_.back());
    std::printf("frame %ld: tick %d\n", eng::Director::get().frame(), ticks_);
  }

  std::vector<Ref<eng::Sprite>> dots_;
  Ref<eng::Sprite> veil_;
  int ticks_ = 0;
  bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  examples::Example example(argc, argv, "timers_and_pause");
  if (!example.ok()) return 2;
  eng::Director& director = example.director();
  director.armatures().addFile(director.searchPaths().fullPath("animate/sample/sample.ExportJson"));
  Ref<eng::Scene> scene = eng::Scene::create("timers_and_pause");
  Ref<TimerBoard> board = eng::make<TimerBoard>();
  auto listener = eng::make<eng::TouchListener>();
  listener->onEnded = [b = board.get()](const eng::TouchList&) { b->togglePause(); };
  director.touches().addListener(listener, board.get());
  scene->addChild(board);
  // Headless: the timers run, a pause holds them for a second, they run on, and the run ends paused.
  return example.run(scene, "frames 80\ntap 320 568\nframes 60\ntap 320 568\nframes 80\ntap 320 568\nframes 5");
}
