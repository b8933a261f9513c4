#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/anim/armature.h"
#include "engine_fixture.h"
#include "read_watch.h"
#include "recording_renderer.h"

using eng::Armature;
using eng::MovementEvent;
using eng::Ref;

namespace {

const char* kArmature = R"({
  "name": "toy",
  "textures": [
    {"name": "body", "file": "toy.bmp", "x": 0, "y": 0, "w": 20, "h": 40, "pivotX": 0.5, "pivotY": 0},
    {"name": "gun",  "file": "toy.bmp", "x": 20, "y": 0, "w": 10, "h": 10, "opaque": true}
  ],
  "bones": [
    {"name": "root", "parent": "", "z": 0, "pictures": ["body"]},
    {"name": "gun", "parent": "root", "z": 1, "pictures": ["gun"]}
  ],
  "movements": [
    {"name": "once", "frames": 10, "loop": false, "tracks": [
      {"bone": "root", "keys": [{"frame": 0}, {"frame": 9, "x": 90}]},
      {"bone": "gun", "keys": [{"frame": 0, "x": 0, "y": 50}]}]},
    {"name": "loop", "frames": 5, "loop": true, "tracks": [{"bone": "root", "keys": [{"frame": 0}]}]},
    {"name": "empty", "frames": 3, "loop": false, "tracks": []}
  ]
})";

// Movements that only count frames: 1, 2 and 10 long, once and looping, and a lead-in of 3.
const char* kClock = R"({
  "name": "clock", "textures": [], "bones": [],
  "movements": [
    {"name": "lead", "frames": 3, "loop": false, "tracks": []},
    {"name": "once1", "frames": 1, "loop": false, "tracks": []},
    {"name": "once2", "frames": 2, "loop": false, "tracks": []},
    {"name": "once10", "frames": 10, "loop": false, "tracks": []},
    {"name": "loop1", "frames": 1, "loop": true, "tracks": []},
    {"name": "loop2", "frames": 2, "loop": true, "tracks": []},
    {"name": "loop10", "frames": 10, "loop": true, "tracks": []}
  ]
})";

struct Event {
  MovementEvent type;
  std::string name;
  long frame;
};

class ArmatureTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xff00ff00);
    SDL_SaveBMP(s, (root() / "toy.bmp").string().c_str());
    SDL_FreeSurface(s);
    ASSERT_TRUE(director().armatures().addFile(writeFile("toy.ExportJson", kArmature)));
    scene_ = runScene();
  }
  Ref<Armature> add(std::vector<Event>& log) {
    Ref<Armature> a = Armature::create("toy");
    scene_->addChild(a);
    a->setMovementEventCallback(nullptr, [this, &log](Armature*, MovementEvent e, const std::string& name) {
      log.push_back({e, name, director().frame()});
    });
    return a;
  }
  Ref<eng::Scene> scene_;
};

}  // namespace

TEST_F(ArmatureTest, NonLoopingMovementStartsThenCompletesOnceAndHolds) {
  std::vector<Event> log;
  auto a = add(log);
  a->play("once");
  long start = director().frame();
  frames(40);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].type, MovementEvent::Start);
  EXPECT_EQ(log[1].type, MovementEvent::Complete);
  EXPECT_EQ(log[1].name, "once");
  EXPECT_EQ(log[0].frame, start + 1);
  EXPECT_EQ(log[1].frame, start + 10);
  EXPECT_EQ(a->currentFrame(), 9);
  EXPECT_FALSE(a->isPlaying());
}

TEST_F(ArmatureTest, LoopingMovementSendsLoopCompleteEveryLoop) {
  std::vector<Event> log;
  auto a = add(log);
  a->play("loop");
  long start = director().frame();
  frames(1 + 5 * 4);
  ASSERT_EQ(log.size(), 5u);
  for (size_t i = 1; i < log.size(); ++i) {
    EXPECT_EQ(log[i].type, MovementEvent::LoopComplete);
    EXPECT_EQ(log[i].frame, start + 5 * static_cast<long>(i));
  }
}

// Wherever in the frame play() comes, the frame it comes in shows frame 0, each later frame the next one, and
// the N-th frame after it completes (or completes a loop); the start event comes with the first armature step.
TEST_F(ArmatureTest, AMovementOfNFramesCompletesOnTheNthFrameAfterTheFrameItIsPlayedIn) {
  enum class From { BetweenFrames, ATimer, AnEarlierArmaturesEvent, ALaterArmaturesEvent, ItsOwnCompletion };
  const std::vector<std::pair<From, const char*>> places = {
      {From::BetweenFrames, "between frames"},
      {From::ATimer, "a timer (before the armature step)"},
      {From::AnEarlierArmaturesEvent, "the event of an armature that steps after it"},
      {From::ALaterArmaturesEvent, "the event of an armature that steps before it"},
      {From::ItsOwnCompletion, "its own complete event"}};
  ASSERT_TRUE(director().armatures().addFile(writeFile("clock.ExportJson", kClock)));
  for (int n : {1, 2, 10})
    for (bool loop : {false, true})
      for (auto [from, place] : places) {
        const std::string movement = (loop ? "loop" : "once") + std::to_string(n);
        SCOPED_TRACE(movement + " played from " + place);
        auto measured = Armature::create("clock"), trigger = Armature::create("clock");
        long played = -1;
        auto play = [&] {
          measured->play(movement);
          played = director().frame();
        };
        std::vector<std::pair<MovementEvent, long>> events;
        measured->setMovementEventCallback(nullptr, [&](Armature*, MovementEvent e, const std::string& name) {
          if (name == movement)
            events.push_back({e, director().frame()});
          else if (e == MovementEvent::Complete)
            play();
        });
        trigger->setMovementEventCallback(nullptr, [&](Armature*, MovementEvent e, const std::string&) {
          if (e == MovementEvent::Complete) play();
        });
        // Armatures step in the order they entered.
        if (from == From::ALaterArmaturesEvent) scene_->addChild(trigger);
        scene_->addChild(measured);
        if (from != From::ALaterArmaturesEvent) scene_->addChild(trigger);
        switch (from) {
          case From::BetweenFrames: play(); break;
          case From::ATimer: scene_->scheduleOnce([&](float) { play(); }, 3 / 60.0f); break;
          case From::AnEarlierArmaturesEvent:
          case From::ALaterArmaturesEvent: trigger->play("lead"); break;
          case From::ItsOwnCompletion: measured->play("lead"); break;
        }
        while (played < 0) frames(1);

        std::vector<int> shown = {measured->currentFrame()}, expectShown = {0};
        for (int k = 1; k <= 3 * n; ++k) {
          frames(1);
          shown.push_back(measured->currentFrame());
          expectShown.push_back(loop ? k % n : std::min(k, n - 1));
        }
        EXPECT_EQ(shown, expectShown);
        std::vector<std::pair<MovementEvent, long>> expected = {
            {MovementEvent::Start, played + (from == From::ATimer ? 0 : 1)}};
        if (loop)
          for (int i = 1; i <= 3; ++i)
            expected.push_back({MovementEvent::LoopComplete, played + static_cast<long>(i) * n});
        else
          expected.push_back({MovementEvent::Complete, played + n});
        EXPECT_EQ(events, expected);
        measured->removeFromParent();
        trigger->removeFromParent();
      }
}

TEST_F(ArmatureTest, CallbackMayPlayAnotherMovement) {
  std::vector<std::string> seen;
  auto a = Armature::create("toy");
  scene_->addChild(a);
  a->setMovementEventCallback(nullptr, [&](Armature* self, MovementEvent e, const std::string& name) {
    if (e != MovementEvent::Complete) return;
    seen.push_back(name);
    if (name == "once") self->play("empty");
  });
  a->play("once");
  frames(30);
  EXPECT_EQ(seen, (std::vector<std::string>{"once", "empty"}));
  EXPECT_EQ(a->currentMovement(), "empty");
}

TEST_F(ArmatureTest, CallbackMayRemoveItsOwnArmature) {
  auto a = Armature::create("toy");
  scene_->addChild(a);
  bool removed = false;
  a->setMovementEventCallback(nullptr, [&](Armature* self, MovementEvent e, const std::string& name) {
    if (e != MovementEvent::Complete) return;
    self->removeFromParent();  // the last reference outside the dispatcher
    removed = name == "once";
  });
  a->play("once");
  a = nullptr;
  frames(20);
  EXPECT_TRUE(removed);
  EXPECT_TRUE(scene_->children().empty());
}

TEST_F(ArmatureTest, CallbackMayRemoveTheArmaturesOwner) {
  auto owner = eng::Node::create();
  scene_->addChild(owner);
  auto a = Armature::create("toy");
  owner->addChild(a);
  eng::Node* ownerRaw = owner.get();
  int completions = 0;
  a->setMovementEventCallback(ownerRaw, [&, ownerRaw](Armature*, MovementEvent e, const std::string&) {
    if (e != MovementEvent::Complete) return;
    ++completions;
    ownerRaw->removeFromParent();
    EXPECT_EQ(ownerRaw->children().size(), 1u);  // still alive until the handler returns
  });
  a->play("once");
  a = nullptr;
  owner = nullptr;
  frames(20);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(scene_->children().empty());
}

TEST_F(ArmatureTest, BoundingBoxIsTheUnionOfShownPicturesAlsoWhenHidden) {
  std::vector<Event> log;
  auto a = add(log);
  a->setPosition(100, 100);
  a->play("once");
  // Frame 0: body 20 × 40 standing on (100,100) with its pivot at its bottom centre; gun 10 × 10 centred 50 above.
  EXPECT_EQ(a->boundingBox(), (eng::Rect{90, 100, 20, 55}));
  a->setVisible(false);
  EXPECT_EQ(a->boundingBox(), (eng::Rect{90, 100, 20, 55}));
  frames(30);  // held on the last frame: moved 90 to the right
  EXPECT_EQ(a->boundingBox(), (eng::Rect{180, 100, 20, 55}));
  a->play("empty");  // a movement without tracks shows nothing
  EXPECT_TRUE(a->boundingBox().empty());
}

TEST_F(ArmatureTest, DrawsEachShownPictureAndPauseFreezesPlayback) {
  std::vector<Event> log;
  auto a = add(log);
  a->play("once");
  RecordingRenderer r;
  director().drawScene(r);
  ASSERT_EQ(r.calls.size(), 2u);
  EXPECT_EQ(r.calls[1].src, (eng::Rect{20, 0, 10, 10}));
  EXPECT_FALSE(r.calls[0].opaque);
  EXPECT_TRUE(r.calls[1].opaque) << "the texture says so, though its picture has an alpha channel";
  frames(3);
  int before = a->currentFrame();
  director().pause();
  frames(30);
  EXPECT_EQ(a->currentFrame(), before);
  director().resume();
  a->pause();
  frames(30);
  EXPECT_EQ(a->currentFrame(), before);
  a->resume();
  frames(1);
  EXPECT_EQ(a->currentFrame(), before + 1);
}

TEST_F(ArmatureTest, UnknownArmatureOrMovementIsSafe) {
  auto none = Armature::create("nobody");
  scene_->addChild(none);
  none->play("once");
  frames(5);
  EXPECT_FALSE(none->isPlaying());
  std::vector<Event> log;
  auto a = add(log);
  a->play("nothing-like-this");
  frames(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(a->currentMovement(), "");
}

TEST_F(ArmatureTest, MalformedFileIsRejectedWithItsNameAndStrictModeThrows) {
  std::string path = writeFile("bad.ExportJson", R"({"name": "bad", "textures": [], "bones": 3})");
  EXPECT_FALSE(director().armatures().addFile(path));
  EXPECT_NE(director().armatures().lastError().find("bad.ExportJson"), std::string::npos);
  director().searchPaths().setStrict(true);
  EXPECT_THROW(director().armatures().addFile(path), eng::AssetError);
}

// Several files at once: each is registered, refused or kept as adding it alone would, and the faults come
// file by file in the order given, though every picture is decoded before the first is said.
TEST_F(ArmatureTest, AddingSeveralFilesIsAddingThemOneByOne) {
  auto armature = [](const std::string& name, const std::string& picture) {
    return R"({"name": ")" + name + R"(", "textures": [{"name": "p", "file": ")" + picture +
           R"(", "x": 0, "y": 0, "w": 20, "h": 40}], "bones": [{"name": "root", "parent": "", "pictures": ["p"]}],
               "movements": [{"name": "m", "frames": 2, "loop": false, "tracks": [{"bone": "root", "keys": [{"frame": 0}]}]}]})";
  };
  const std::string a = writeFile("a.ExportJson", armature("a", "gone.png"));
  const std::string bad = writeFile("bad.ExportJson", R"({"name": "bad", "textures": [], "bones": 3})");
  const std::string b = writeFile("b.ExportJson", armature("b", "toy.bmp"));
  const std::string toy = (root() / "toy.ExportJson").string();

  EXPECT_FALSE(director().armatures().addFiles({a, bad, toy, b, a, ""}));
  const std::vector<std::string>& faults = director().assetFaults().messages();
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("gone.png"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("bad.ExportJson"), std::string::npos) << faults[1];
  EXPECT_TRUE(director().armatures().find("a")) << "registered; its missing picture draws nothing";
  EXPECT_FALSE(director().armatures().find("bad"));
  ASSERT_TRUE(director().armatures().find("b"));
  EXPECT_EQ(director().armatures().find("b")->textures[0], director().armatures().find("toy")->textures[0])
      << "one copy of a picture two armatures share";
  EXPECT_TRUE(director().armatures().addFiles({b, toy}));
}

// Parsed ahead on a thread, a file is added as it is when added: as parsed while it stayed the same file, read
// again once it changed, and refused with the same message when it is malformed.
TEST_F(ArmatureTest, AFileParsedAheadIsAddedAsItIsWhenAdded) {
  auto armature = [](const std::string& movement) {
    return R"({"name": "late", "textures": [], "bones": [{"name": "root", "parent": ""}], "movements": [{"name": ")" +
           movement + R"(", "frames": 2, "loop": false, "tracks": [{"bone": "root", "keys": [{"frame": 0}]}]}]})";
  };
  const std::string malformed = R"({"name": "late", "textures": [], "bones": 3})";
  struct Case {
    const char* name;
    std::string first, then;  // then: what the file holds when it is added; empty: unchanged
    const char* movement;     // the one it has when added; none when it is refused
  } cases[] = {
      {"unchanged", armature("first"), "", "first"},
      {"rewritten after it was read", armature("first"), armature("second"), "second"},
      {"malformed", malformed, "", nullptr},
      {"malformed when read, mended after", malformed, armature("second"), "second"},
  };
  for (const Case& c : cases) {
    std::string error[2];
    for (bool ahead : {false, true}) {
      if (ahead && !worksAhead()) continue;
      SCOPED_TRACE(std::string(c.name) + (ahead ? ", parsed ahead" : ""));
      const std::string path = writeFile("late.ExportJson", c.first);
      eng::ArmatureDataCache cache;
      if (ahead) {
        ReadWatch read(path);
        cache.parseAhead({path});
        ASSERT_TRUE(read.waitForRead());
      }
      if (!c.then.empty()) writeFile("late.ExportJson", c.then);
      EXPECT_EQ(cache.addFile(path), c.movement != nullptr);
      error[ahead] = cache.lastError();
      if (c.movement) {
        ASSERT_TRUE(cache.find("late"));
        EXPECT_TRUE(cache.find("late")->data.movement(c.movement));
      }
    }
    if (worksAhead()) {
      EXPECT_EQ(error[1], error[0]) << c.name;
    }
  }
}
