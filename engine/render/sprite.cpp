#include "engine/render/sprite.h"

#include "engine/core/director.h"
#include "engine/io/search_paths.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
Ref<Texture> loadPicture(const std::string& file) {
  Director& d = Director::get();
  const std::string& path = d.searchPaths().fullPath(file);
  return path.empty() ? nullptr : d.textures().load(path);
}
}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Ref<Sprite> Sprite::create(const std::string& file) { return createWithTexture(loadPicture(file)); }

Ref<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
  Ref<Sprite> s = make<Sprite>();
  s->texture_ = loadPicture(file);
  s->setTextureRect(rect);
  return s;
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture) {
  Ref<Sprite> s = make<Sprite>();
  s->texture_ = std::move(texture);
  if (s->texture_)
    s->setTextureRect({0, 0, static_cast<float>(s->texture_->width()), static_cast<float>(s->texture_->height())});
  return s;
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize({rect.width, rect.height});
}

void Sprite::draw(Renderer& renderer, const Affine& world, float opacity) {
  if (texture_ && !rect_.empty()) renderer.drawTexture(*texture_, rect_, world, opacity);
}

}  // namespace eng
