#pragma once
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

// Keeps each draw call: which picture, where its quad's origin landed, at what opacity, whether opaque.
class RecordingRenderer : public eng::Renderer {
public:
  struct Call {
    const eng::Texture* texture;
    eng::Rect src;
    eng::Vec2 origin;
    float opacity;
    bool opaque;
  };
  std::vector<Call> calls;
  void beginFrame() override { calls.clear(); }
  void drawTexture(eng::Texture& t, const eng::Rect& src, const eng::Affine& world, float opacity,
                   bool opaque) override {
    calls.push_back({&t, src, world.apply({0, 0}), opacity, opaque});
  }
  void endFrame() override {}
};
