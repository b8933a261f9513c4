#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
constexpr int kWidth = static_cast<int>(Director::kDesignWidth);
constexpr int kHeight = static_cast<int>(Director::kDesignHeight);
}  // namespace

bool makeQuad(const Texture& texture, const Rect& src, const Affine& world, float opacity, SDL_Vertex (&out)[4]) {
  if (opacity <= 0 || src.empty() || texture.width() <= 0 || texture.height() <= 0) return false;
  const float u0 = src.x / texture.width(), u1 = src.maxX() / texture.width();
  const float v0 = src.y / texture.height(), v1 = src.maxY() / texture.height();
  const Vec2 corners[4] = {{0, src.height}, {src.width, src.height}, {src.width, 0}, {0, 0}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  const auto alpha = static_cast<Uint8>(std::lround(std::min(opacity, 1.0f) * 255));
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world.apply(corners[i]);
    out[i].position = {p.x, kHeight - p.y};
    out[i].color = {255, 255, 255, alpha};
    out[i].tex_coord = uv[i];
  }
  return true;
}

SDL_Texture* createSdlTexture(SDL_Renderer* renderer, const Texture& texture) {
  SDL_Texture* sdl = texture.surface() ? SDL_CreateTextureFromSurface(renderer, texture.surface()) : nullptr;
  if (!sdl) return nullptr;
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
  return sdl;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer() { shutdown(); }

void SdlRenderer::shutdown() {
  for (const std::unique_ptr<Upload>& u : uploads_) detach(*u);
  uploads_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

const char* SdlRenderer::name() const {
  SDL_RendererInfo info;
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "none";
}

void SdlRenderer::beginFrame() {
  // Whatever a scene puts beyond the design area stays out of the bars. Set every frame: a resized window
  // changes the logical scale the clip is held in.
  const SDL_Rect area{0, 0, kWidth, kHeight};
  SDL_RenderSetClipRect(renderer_, &area);
  clearDue_ = true;
  queue_.clear();
}

// The frame starts from black, cleared just before its first draw; not at all when the frame's opaque copies
// hide the whole target (a scene's backdrop in a window with no bars), which would hide it anyway.
void SdlRenderer::clear(bool hidden) {
  if (!clearDue_) return;
  clearDue_ = false;
  int w = 0, h = 0;
  if (hidden && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w * kHeight == h * kWidth) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the whole target, bars too
}

void SdlRenderer::endFrame() {
  queue_.flush([this](const FrameQueue::Quad& q) { draw(*q.texture, q.src, q.world, q.opacity, q.opaque); });
  clear(false);  // a frame that drew nothing is black
  // Batched commands reach the target here, so an offscreen picture is complete once the frame ends.
  SDL_RenderFlush(renderer_);
  framePending_ = true;
}

void SdlRenderer::present() {
  if (!framePending_) return;
  SDL_RenderPresent(renderer_);
  framePending_ = false;
}

// The texture's handle points at its Upload record, so a picture that goes first can take its SDL texture
// with it, and a renderer that goes first can clear the handles it gave out.
void SdlRenderer::release(void* upload) {
  auto* u = static_cast<Upload*>(upload);
  detach(*u);
  std::erase_if(u->owner->uploads_, [u](const std::unique_ptr<Upload>& p) { return p.get() == u; });
}

void SdlRenderer::detach(Upload& u) {
  u.texture->gpuHandle = nullptr;
  u.texture->gpuOwner = nullptr;
  u.texture->freeGpu = nullptr;
  if (u.sdl) SDL_DestroyTexture(u.sdl);
}

SDL_Texture* SdlRenderer::uploaded(Texture& texture) {
  if (texture.gpuOwner == this) return static_cast<Upload*>(texture.gpuHandle)->sdl;
  if (texture.freeGpu) texture.freeGpu(texture.gpuHandle);  // uploaded by another renderer
  SDL_Texture* sdl = createSdlTexture(renderer_, texture);
  // A failure is remembered as an empty upload so that its message comes once, not every frame.
  if (!sdl) logLine("cannot upload picture " + texture.path() + ": " + SDL_GetError());
  if (sdl && releasesPixels_) texture.releasePixels();
  uploads_.push_back(std::make_unique<Upload>(Upload{this, &texture, sdl}));
  texture.gpuHandle = uploads_.back().get();
  texture.gpuOwner = this;
  texture.freeGpu = &SdlRenderer::release;
  return sdl;
}

void SdlRenderer::drawTexture(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque) {
  if (opacity > 0 && !src.empty()) queue_.add(texture, src, world, opacity, opaque);
}

void SdlRenderer::draw(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque) {
  SDL_Vertex v[4];
  if (!makeQuad(texture, src, world, opacity, v)) return;
  SDL_Texture* sdl = uploaded(texture);
  if (!sdl) return;
  // The blend mode is taken with each queued call, so one texture can hold opaque and translucent pictures.
  const bool copy = opaque && opacity >= 1;
  clear(queue_.hidesDesign());
  if (copy) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, sdl, v, 4, kQuadIndices, 6);
  if (copy) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

Vec2 SdlRenderer::mouseToDesign(float x, float y) const { return {x, kHeight - y}; }

Vec2 SdlRenderer::fingerToDesign(float x, float y) const { return {x * kWidth, kHeight - y * kHeight}; }

SDL_Surface* SdlRenderer::capture(std::string& error) const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("cannot read the renderer's size: ") + SDL_GetError();
    return nullptr;
  }
  // No alpha channel: a window's back buffer may hold any alpha, and the picture must be opaque.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!shot) {
    error = std::string("cannot make the screenshot picture: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads only the letterboxed viewport and places it at its spot in the full-size rectangle; the bars
  // stay as filled here: black, as the window shows them.
  SDL_FillRect(shot, nullptr, SDL_MapRGB(shot->format, 0, 0, 0));
  const SDL_Rect all{0, 0, w, h};
  if (SDL_RenderReadPixels(renderer_, &all, shot->format->format, shot->pixels, shot->pitch) != 0) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    SDL_FreeSurface(shot);
    return nullptr;
  }
  return shot;
}

}  // namespace eng
