// The small sample set the engine's examples and tests load: an armature, a sound, a picture, a layout.
#include "armature.h"
#include "draw.h"
#include "layout.h"
#include "synth.h"
#include "units.h"
#include "wav.h"

namespace assetgen {

namespace {

const Color kInk = Color::hex(0x1E1A16);

Canvas block(int w, int h, Color fill) {
  Canvas c(w, h);
  roundedRect(c.cr(), 2, 2, w - 4, h - 4, 6);
  fillOutlined(c.cr(), fill, kInk, 3);
  return c;
}

Canvas face() {
  Canvas c(40, 40);
  ellipse(c.cr(), 20, 20, 17, 17);
  fillOutlined(c.cr(), Color::hex(0xF2C38B), kInk, 3);
  ellipse(c.cr(), 14, 17, 2.5, 3);
  ellipse(c.cr(), 26, 17, 2.5, 3);
  fillPath(c.cr(), kInk);
  return c;
}

void writeArmature(OutputTree& out) {
  Armature a("sample");
  a.addPicture("sample_body", block(48, 64, Color::hex(0x6E8B3D)), {0.5, 0});
  a.addPicture("sample_head", face(), {0.5, 0.1});
  a.addPicture("sample_arm", block(14, 44, Color::hex(0x55702C)), {0.5, 0.9});
  a.addBone("root", "", 0, {});
  a.addBone("body", "root", 1, {"sample_body"});
  a.addBone("head", "body", 2, {"sample_head"});
  a.addBone("arm", "body", 3, {"sample_arm"});

  Movement& idle = a.addMovement("idle", 60, true);
  idle.key("root", {});
  idle.key("body", {.frame = 0, .ease = Ease::InOut}).key("body", {.frame = 30, .scaleY = 1.04, .ease = Ease::InOut});
  idle.key("body", {.frame = 59, .scaleY = 1.0013});
  idle.key("head", {.y = 60});
  idle.key("arm", {.x = 20, .y = 54, .rotation = 10});

  Movement& jump = a.addMovement("jump", 30, false);
  jump.key("root", {.frame = 0, .scaleY = 0.85, .ease = Ease::Out});
  jump.key("root", {.frame = 12, .y = 80, .ease = Ease::In}).key("root", {.frame = 24, .scaleY = 0.9});
  jump.key("root", {.frame = 29});
  jump.key("body", {});
  jump.key("head", {.y = 60});
  jump.key("arm", {.frame = 0, .x = 20, .y = 54, .rotation = 10})
      .key("arm", {.frame = 12, .x = 20, .y = 54, .rotation = 150});
  jump.key("arm", {.frame = 29, .x = 20, .y = 54, .rotation = 10});

  Movement& wave = a.addMovement("wave", 40, false);
  wave.key("root", {});
  wave.key("body", {});
  wave.key("head", {.frame = 0, .y = 60})
      .key("head", {.frame = 20, .y = 60, .rotation = -8})
      .key("head", {.frame = 39, .y = 60});
  for (int f = 0; f <= 36; f += 6)
    wave.key("arm", {.frame = f, .x = 20, .y = 54, .rotation = f % 12 == 0 ? 140.0 : 170.0, .ease = Ease::InOut});
  wave.key("arm", {.frame = 39, .x = 20, .y = 54, .rotation = 10});
  a.write(out);
}

void writePicture(OutputTree& out) {
  Canvas c(64, 64);
  const Color rings[] = {Color::hex(0xD9462B), Color::hex(0xF4EBD0), Color::hex(0xD9462B), Color::hex(0xF4EBD0)};
  for (int i = 0; i < 4; ++i) {
    ellipse(c.cr(), 32, 32, 29 - i * 7, 29 - i * 7);
    fillOutlined(c.cr(), rings[i], kInk, i == 0 ? 3 : 0);
  }
  out.write("pics/sample.png", c.png());
}

void writeSound(OutputTree& out) {
  Samples s = tone({.wave = Wave::Triangle, .seconds = 0.12, .from = 660});
  mix(s, tone({.wave = Wave::Triangle, .seconds = 0.18, .from = 990}), 0.1);
  shape(s, {.attack = 0.005, .decay = 0.05, .sustain = 0.6, .release = 0.08});
  out.write("sound/sample.wav", encodeWav(finish(std::move(s)), kSampleRate));
}

void writeLevel(OutputTree& out) {
  LayoutNode root;
  LayoutNode& back = root.children.emplace_back(LayoutNode::picture("pics/sample.png", 1, 320, 568));
  back.z = -1;
  LayoutNode& small = root.children.emplace_back(LayoutNode::picture("pics/sample.png", 2, 120, 900));
  small.scaleX = small.scaleY = 0.5;
  root.children.push_back(LayoutNode::node(100, 120, 600));
  LayoutNode& offstage = root.children.emplace_back(LayoutNode::node(150, -80, 700));
  offstage.z = 2;
  writeLayout(out, "sample", root);
}

}  // namespace

void writeSample(OutputTree& out) {
  writeArmature(out);
  writePicture(out);
  writeSound(out);
  writeLevel(out);
}

}  // namespace assetgen
