#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame_queue.h"
#include "engine/render/frame_renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

// The four corners (top-left, top-right, bottom-right, bottom-left) of a picture quad in the renderer's
// logical coordinates, drawn as the triangles kQuadIndices. False when the quad shows nothing.
bool makeQuad(const Texture& texture, const Rect& src, const Affine& world, float opacity, SDL_Vertex (&out)[4]);
inline constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// The picture as an SDL texture of `renderer`, alpha blended and smoothly scaled; nullptr on failure.
SDL_Texture* createSdlTexture(SDL_Renderer* renderer, const Texture& texture);

// Draws through an SDL_Renderer whose logical size is the design size (640 × 1136, y down). Each picture quad
// is one SDL_RenderGeometry call with the opacity as vertex alpha; opaque pictures at full opacity are drawn
// without blending; a frame's quads wait for its end, so that what a later opaque picture hides is left out,
// and a frame whose opaque pictures hide the whole target is not cleared first. Pictures are
// uploaded on first use and stay uploaded until the picture or this renderer goes.
class SdlRenderer : public FrameRenderer {
public:
  // Takes ownership of `renderer`.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void beginFrame() override;
  void drawTexture(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque) override;
  void endFrame() override;

  void present() override;
  SDL_Surface* capture(std::string& error) const override;
  // The SDL renderer that really runs ("opengl", "software", ...).
  const char* name() const override;
  // SDL has already mapped window positions to the logical (design) size.
  Vec2 mouseToDesign(float x, float y) const override;
  Vec2 fingerToDesign(float x, float y) const override;

  SDL_Renderer* sdl() const { return renderer_; }

private:
  // Lets go of every upload and of the SDL renderer; later calls do nothing.
  void shutdown();
  struct Upload {
    SdlRenderer* owner;
    Texture* texture;
    SDL_Texture* sdl;
  };
  // Draws one quad of the frame, once the frame has ended and what is hidden is known.
  void draw(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque);
  SDL_Texture* uploaded(Texture& texture);
  // Clears the frame if it is still to be cleared, unless `hidden` (opaque pictures hide it all).
  void clear(bool hidden);
  static void release(void* upload);
  static void detach(Upload& upload);

  SDL_Renderer* renderer_;
  std::vector<std::unique_ptr<Upload>> uploads_;
  bool framePending_ = false;
  bool clearDue_ = false;  // the frame's black fill waits for its first draw
  FrameQueue queue_;
};

}  // namespace eng
