#include "engine/render/texture.h"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

namespace {
// The format SDL's renderers take without converting, so an upload is a plain copy.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Surface* toPixelFormat(SDL_Surface* surface) {
  if (!surface || surface->format->format == kPixelFormat) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
  SDL_FreeSurface(surface);
  return converted;
}
}  // namespace

Texture::Texture(std::string path, SDL_Surface* surface)
    : path_(std::move(path)), surface_(toPixelFormat(surface)) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

Texture::~Texture() {
  if (freeGpu) freeGpu(gpuHandle);
  SDL_FreeSurface(surface_);
}

Ref<Texture> TextureCache::load(const std::string& fullPath) {
  if (auto it = textures_.find(fullPath); it != textures_.end()) return it->second;
  if (failed_.count(fullPath)) return nullptr;
  Ref<Texture> texture;
  if (SDL_Surface* surface = IMG_Load(fullPath.c_str())) texture = make<Texture>(fullPath, surface);
  if (!texture || !texture->surface() || texture->width() == 0 || texture->height() == 0) {
    std::fprintf(stderr, "cannot load picture %s: %s\n", fullPath.c_str(), SDL_GetError());
    failed_[fullPath] = true;
    return nullptr;
  }
  textures_[fullPath] = texture;
  return texture;
}

}  // namespace eng
