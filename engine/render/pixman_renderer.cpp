#include "engine/render/pixman_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <SDL.h>
#include <pixman.h>

#include "engine/core/director.h"
#include "engine/core/hand_back_memory.h"
#include "engine/core/log.h"
#include "engine/render/prefetch_rows.h"
#include "engine/render/premultiply.h"
#include "engine/render/texture.h"
#include "engine/render/turned_blit.h"

namespace eng {

namespace {

pixman_format_code_t pixmanFormat(Uint32 sdlFormat) {
  switch (sdlFormat) {
    case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
    case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
    case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
    case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
    default: return static_cast<pixman_format_code_t>(0);
  }
}

// A scaled copy not drawn for this many frames (one to two seconds) goes: a scene's boards and help pages are
// seen for a moment, then hidden for the rest of it.
constexpr long kSweepFrames = 60;
constexpr size_t kHandBackBytes = 1 << 20;

// A copy slot undrawn this long may be given to another map: sooner, the copies of a cycle's poses would be
// made again and again, each costing more than drawing the pose in place.
constexpr long kStaleFrames = 30;
// What the copies of repeated draws may hold in all: past it a draw goes the direct way. Within the picture
// budget alone they took a window's attract mode past its memory target.
constexpr size_t kSlotCopyBytes = 1 << 20;

// Within a thousandth of a pixel of a whole number: such a copy lands on whole pixels.
bool whole(double v) { return std::abs(v - std::round(v)) < 1e-3; }

// Never 0, which marks a free place among a view's noted maps.
uint64_t mapHash(const std::array<double, 6>& key) {
  uint64_t h = 0x9e3779b97f4a7c15u;
  for (const double d : key) {
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);  // the browser build's C++ library has no std::bit_cast
    h = (h ^ bits) * 0x100000001b3u;
  }
  return h | 1;
}

// Rectangles up to 8192 on a side fit 14 bits each; the top bit tells opaque views apart.
uint64_t viewKey(int x, int y, int w, int h, bool opaque) {
  return static_cast<uint64_t>(x) | static_cast<uint64_t>(y) << 14 | static_cast<uint64_t>(w) << 28 |
         static_cast<uint64_t>(h) << 42 | static_cast<uint64_t>(opaque) << 56;
}

// The widest ring looked for: drawn at more than a seventh of its size, a picture samples no further beyond its
// rectangle (the armatures' sheets keep two clear pixels between their pictures).
constexpr int kRing = 4;

// How many rings of wholly transparent pixels, up to kRing, lie around the rectangle (x, y, w, h) of `page`.
int transparentRing(const PixelBlock& page, int x, int y, int w, int h) {
  auto at = [&](int px, int py) { return page.pixels[static_cast<std::ptrdiff_t>(py) * page.stride + px]; };
  int ring = 0;
  for (int r = 1; r <= kRing; ring = r++) {
    const int left = x - r, top = y - r, right = x + w + r - 1, bottom = y + h + r - 1;
    if (left < 0 || top < 0 || right >= page.width || bottom >= page.height) break;
    for (int px = left; px <= right; ++px)
      if (at(px, top) != 0 || at(px, bottom) != 0) return ring;
    for (int py = top; py <= bottom; ++py)
      if (at(left, py) != 0 || at(right, py) != 0) return ring;
  }
  return ring;
}

// A page of the title's size takes a millisecond on one thread, at its first frame.
constexpr size_t kPremultiplyThreads = 4;

}  // namespace

PixmanRenderer::PixmanRenderer(SDL_Surface* target) {
  std::string error;
  if (target && !setTarget(target, error)) logLine(error);
}

PixmanRenderer::~PixmanRenderer() { shutdown(); }

void PixmanRenderer::shutdown() {
  for (const std::unique_ptr<Upload>& u : uploads_) detach(*u);
  uploads_.clear();
  for (pixman_image_t*& m : masks_)
    if (m) pixman_image_unref(std::exchange(m, nullptr));
  if (targetImage_) pixman_image_unref(std::exchange(targetImage_, nullptr));
  if (band_) pixman_image_unref(std::exchange(band_, nullptr));
  target_ = nullptr;
}

bool PixmanRenderer::setTarget(SDL_Surface* target, std::string& error) {
  if (targetImage_) pixman_image_unref(std::exchange(targetImage_, nullptr));
  if (band_) pixman_image_unref(std::exchange(band_, nullptr));
  target_ = nullptr;
  if (!target) return true;
  pixman_format_code_t format = pixmanFormat(target->format->format);
  if (!format || SDL_MUSTLOCK(target)) {
    error = std::string("cannot draw into ") + SDL_GetPixelFormatName(target->format->format) + " pixels";
    return false;
  }
  targetImage_ =
      pixman_image_create_bits(format, target->w, target->h, static_cast<uint32_t*>(target->pixels), target->pitch);
  if (!targetImage_) {
    error = "cannot draw into a " + std::to_string(target->w) + " x " + std::to_string(target->h) + " surface";
    return false;
  }
  target_ = target;
  targetSwapped_ = format == PIXMAN_x8b8g8r8 || format == PIXMAN_a8b8g8r8;
  // Made once for the target's width, so that drawing scaled pictures allocates nothing.
  band_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target->w, kBandRows, nullptr, 0);
  copyBands_.reserve(static_cast<size_t>((target->h + kContentRows - 1) / kContentRows));
  scale_ = std::min(target->w / static_cast<double>(Director::kDesignWidth),
                    target->h / static_cast<double>(Director::kDesignHeight));
  // Whole-pixel bars, so that a copy at its own size still lands on whole pixels.
  offsetX_ = std::floor((target->w - Director::kDesignWidth * scale_) / 2);
  offsetY_ = std::floor((target->h - Director::kDesignHeight * scale_) / 2);
  const int right = static_cast<int>(offsetX_ + std::lround(Director::kDesignWidth * scale_));
  const int bottom = static_cast<int>(offsetY_ + std::lround(Director::kDesignHeight * scale_));
  area_ = {static_cast<int>(offsetX_), static_cast<int>(offsetY_), std::min(right, target->w),
           std::min(bottom, target->h)};
  return true;
}

bool PixmanRenderer::drawsInto(const SDL_Surface* s) const {
  return s && s == target_ && pixman_image_get_data(targetImage_) == s->pixels &&
         pixman_image_get_width(targetImage_) == s->w && pixman_image_get_height(targetImage_) == s->h &&
         pixman_image_get_stride(targetImage_) == s->pitch;
}

void PixmanRenderer::beginFrame() {
  if (!targetImage_) return;
  // Whatever a scene puts beyond the design area stays out of the bars.
  pixman_region32_t area;
  pixman_region32_init_rect(&area, area_.x1, area_.y1, static_cast<unsigned>(area_.x2 - area_.x1),
                            static_cast<unsigned>(area_.y2 - area_.y1));
  pixman_image_set_clip_region32(targetImage_, &area);
  pixman_region32_fini(&area);
  clearDue_ = true;
  queue_.clear();
  if (++frames_ % kSweepFrames == 0) sweepScaled();
}

// The frame starts from black, filled just before the first draw: only the bars when the frame's opaque copies
// hide the whole design area (a scene's backdrop), which would hide the fill anyway.
void PixmanRenderer::clear(bool areaCovered) {
  if (!clearDue_) return;
  clearDue_ = false;
  const pixman_color_t black{0, 0, 0, 0xffff};
  const int w = target_->w, h = target_->h;
  const pixman_box32_t all{0, 0, w, h};
  const pixman_box32_t bars[4] = {
      {0, 0, w, area_.y1}, {0, area_.y2, w, h}, {0, area_.y1, area_.x1, area_.y2}, {area_.x2, area_.y1, w, area_.y2}};
  pixman_image_set_clip_region32(targetImage_, nullptr);
  if (!areaCovered)
    pixman_image_fill_boxes(PIXMAN_OP_SRC, targetImage_, &black, 1, &all);
  else
    for (const pixman_box32_t& bar : bars)
      if (bar.x2 > bar.x1 && bar.y2 > bar.y1) pixman_image_fill_boxes(PIXMAN_OP_SRC, targetImage_, &black, 1, &bar);
  pixman_region32_t area;
  pixman_region32_init_rect(&area, area_.x1, area_.y1, static_cast<unsigned>(area_.x2 - area_.x1),
                            static_cast<unsigned>(area_.y2 - area_.y1));
  pixman_image_set_clip_region32(targetImage_, &area);
  pixman_region32_fini(&area);
}

void PixmanRenderer::endFrame() {
  if (!targetImage_) return;
  queue_.flush([this](const FrameQueue::Quad& q) { draw(q); });
  clear(false);  // a frame that drew nothing is black
  framePending_ = true;
}

void PixmanRenderer::present() {
  if (!framePending_) return;
  show();
  framePending_ = false;
}

// The texture's handle points at its Upload record, as for the SDL renderer: whichever goes first, the
// picture or the renderer, clears the link.
void PixmanRenderer::release(void* upload) {
  auto* u = static_cast<Upload*>(upload);
  detach(*u);
  std::erase_if(u->owner->uploads_, [u](const std::unique_ptr<Upload>& p) { return p.get() == u; });
}

void PixmanRenderer::detach(Upload& u) {
  u.texture->gpuHandle = nullptr;
  u.texture->gpuOwner = nullptr;
  u.texture->freeGpu = nullptr;
  for (auto& [key, v] : u.views) {
    if (v.plain) pixman_image_unref(v.plain);
    if (v.mapped) pixman_image_unref(v.mapped);
    if (v.ringed) pixman_image_unref(v.ringed);
    u.owner->dropCopies(v);
  }
  u.views.clear();
  u.recent = {};
  if (u.pixels) pixman_image_unref(std::exchange(u.pixels, nullptr));
  SDL_FreeSurface(std::exchange(u.taken, nullptr));
}

PixmanRenderer::Upload* PixmanRenderer::uploaded(Texture& texture) {
  if (texture.gpuOwner == this) return static_cast<Upload*>(texture.gpuHandle);
  if (texture.freeGpu) texture.freeGpu(texture.gpuHandle);  // uploaded by another renderer
  auto upload = std::make_unique<Upload>(Upload{this, &texture, nullptr, {}, nullptr});
  // Pixman composites premultiplied pixels. When the picture may let its pixels go, they are premultiplied in
  // place and kept here, so that no second copy of a large page is ever held, even for a moment.
  if (releasesPixels_) upload->taken = texture.takePixels();
  SDL_Surface* s = upload->taken ? upload->taken : texture.surface();
  // A picture's pixels are always in the renderers' format (ARGB8888).
  if (s && (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->pitch % 4 != 0))
    SDL_SetError("its pixels are not ARGB8888");
  else if (s && upload->taken)
    upload->pixels = pixman_image_create_bits(PIXMAN_a8r8g8b8, s->w, s->h, static_cast<uint32_t*>(s->pixels), s->pitch);
  else if (s)
    upload->pixels = pixman_image_create_bits(PIXMAN_a8r8g8b8, s->w, s->h, nullptr, 0);
  if (upload->pixels) {
    upload->width = s->w;
    upload->height = s->h;
    SDL_LockSurface(s);
    premultiplyArgb(s->w, s->h, s->pixels, s->pitch, pixman_image_get_data(upload->pixels),
                    pixman_image_get_stride(upload->pixels), kPremultiplyThreads);
    SDL_UnlockSurface(s);
  }
  // A failure is remembered as an empty upload so that its message comes once, not every frame.
  if (!upload->pixels) logLine("cannot upload picture " + texture.path() + ": " + SDL_GetError());
  if (upload->pixels && releasesPixels_) texture.releasePixels();
  uploads_.push_back(std::move(upload));
  texture.gpuHandle = uploads_.back().get();
  texture.gpuOwner = this;
  texture.freeGpu = &PixmanRenderer::release;
  return uploads_.back().get();
}

PixmanRenderer::View* PixmanRenderer::view(Upload& u, const Rect& src, bool opaque) {
  const int pw = u.width, ph = u.height;
  const int x = std::clamp(static_cast<int>(std::lround(src.x)), 0, pw);
  const int y = std::clamp(static_cast<int>(std::lround(src.y)), 0, ph);
  const int w = std::clamp(static_cast<int>(std::lround(src.width)), 0, pw - x);
  const int h = std::clamp(static_cast<int>(std::lround(src.height)), 0, ph - y);
  if (w == 0 || h == 0) return nullptr;
  const uint64_t key = viewKey(x, y, w, h, opaque);
  auto& [recentKey, recentView] = u.recent[static_cast<size_t>(key * 0x9e3779b97f4a7c15u >> 60)];
  if (recentKey == key) return recentView;
  View& v = u.views[key];
  if (!v.plain) {
    v.width = w;
    v.height = h;
    const int stride = pixman_image_get_stride(u.pixels);
    uint32_t* first = pixman_image_get_data(u.pixels) + static_cast<ptrdiff_t>(y) * (stride / 4) + x;
    // An opaque rectangle read without its alpha lets pixman copy it where it covers its target whole.
    const pixman_format_code_t format = opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    v.plain = pixman_image_create_bits(format, w, h, first, stride);
    v.mapped = pixman_image_create_bits(format, w, h, first, stride);
    // Read without its alpha, an opaque rectangle's ring would be black, not nothing.
    if (!opaque) v.ring = transparentRing({pixman_image_get_data(u.pixels), pw, ph, stride / 4}, x, y, w, h);
    if (v.ring > 0)
      v.ringed = pixman_image_create_bits(PIXMAN_a8r8g8b8, w + 2 * v.ring, h + 2 * v.ring,
                                          first - static_cast<ptrdiff_t>(v.ring) * (stride / 4) - v.ring, stride);
    if (!v.ringed) v.ring = 0;
  }
  if (!v.plain || !v.mapped) return nullptr;
  recentKey = key;
  recentView = &v;
  return &v;
}

pixman_image_t* PixmanRenderer::opacityMask(int alpha) {
  pixman_image_t*& mask = masks_[static_cast<size_t>(alpha)];
  if (!mask) {
    const auto level = static_cast<uint16_t>(alpha * 257);
    const pixman_color_t color{level, level, level, level};
    mask = pixman_image_create_solid_fill(&color);
  }
  return mask;
}

void PixmanRenderer::countCopies(long bytes) {
  copyBytes_ += bytes;
  if (Director::exists()) Director::get().textures().setCopyBytes(copyBytes_);
}

size_t PixmanRenderer::bytes(const Copy& c) {
  return c.image ? pictureBytes(pixman_image_get_width(c.image), pixman_image_get_height(c.image)) : 0;
}

void PixmanRenderer::dropCopy(Copy& c) {
  if (c.image) {
    countCopies(-static_cast<long>(bytes(c)));
    pixman_image_unref(std::exchange(c.image, nullptr));
  }
  c.taken = c.drawn = false;
}

void PixmanRenderer::dropCopies(View& v) {
  dropCopy(v.scaled);
  if (v.slots)
    for (Copy& c : v.slots->copies) {
      slotBytes_ -= bytes(c);
      dropCopy(c);
    }
}

// Later scenes draw other parts of the shared pages: copies kept for every scene would keep growing.
void PixmanRenderer::sceneChanged() {
  for (const std::unique_ptr<Upload>& u : uploads_)
    for (auto& [key, v] : u->views) dropCopies(v);
}

void PixmanRenderer::sweepScaled() {
  size_t boards = 0;  // freed from the once-scaled copies
  for (const std::unique_ptr<Upload>& u : uploads_)
    for (auto& [key, v] : u->views) {
      if (v.scaled.used < swept_) {
        boards += bytes(v.scaled);
        dropCopy(v.scaled);
      }
      // An armature's long cycle brings the next maps in a moment: made again each time, the copies would be
      // the battle's allocations.
      if (v.slots)
        for (Copy& c : v.slots->copies)
          if (c.used < swept_) c.taken = c.drawn = false;
    }
  swept_ = frames_;
  // A board's copies take megabytes: freed inside the heap they would stay counted against the process.
  if (boards >= kHandBackBytes) handBackFreedMemory();
}

PixmanRenderer::Copy* PixmanRenderer::copySlot(View& v, const std::array<double, 6>& key, long frame) {
  if (!v.slots) v.slots = std::make_unique<Slots>();
  Slots& slots = *v.slots;
  for (Copy& c : slots.copies)
    if (c.taken && c.key == key) {
      c.used = frame;
      return &c;
    }
  const uint64_t hash = mapHash(key);
  const auto met = std::find(slots.noted.begin(), slots.noted.end(), hash);
  if (met == slots.noted.end()) {
    slots.noted[slots.notedNext] = hash;
    slots.notedNext = (slots.notedNext + 1) % slots.noted.size();
    return nullptr;
  }
  *met = 0;  // now held by a slot
  Copy* slot = nullptr;
  for (Copy& c : slots.copies)
    if (!c.taken) {
      slot = &c;
      break;
    } else if (c.used <= frame - kStaleFrames && (!slot || c.used < slot->used)) {
      slot = &c;
    }
  if (!slot) return nullptr;
  slot->key = key;
  slot->used = frame;
  slot->taken = true;
  slot->drawn = false;
  return slot;
}

pixman_image_t* PixmanRenderer::scaledCopy(View& v, bool opaque) {
  Copy* c = &v.scaled;
  c->used = frames_;
  if (c->image && c->key[0] == scale_) return c->image;
  dropCopy(*c);
  c->key = {scale_, 0, 0, scale_, 0, 0};
  const int w = v.width, h = v.height;
  const int sw = static_cast<int>(std::lround(w * scale_)), sh = static_cast<int>(std::lround(h * scale_));
  if (sw <= 0 || sh <= 0) return nullptr;
  // Past the budget the picture is drawn from its own pixels, filtered each time.
  const size_t bytes = pictureBytes(sw, sh);
  if (Director::exists() && !Director::get().textures().copyFits(bytes)) return nullptr;
  c->image = pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, sw, sh, nullptr, 0);
  if (!c->image) return nullptr;
  c->width = sw;
  c->height = sh;
  countCopies(static_cast<long>(bytes));
  pixman_f_transform_t back{};
  back.m[0][0] = static_cast<double>(w) / sw;
  back.m[1][1] = static_cast<double>(h) / sh;
  back.m[2][2] = 1;
  if (pixman_image_t* from = filtered(v, back))
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, c->image, 0, 0, 0, 0, 0, 0, sw, sh);
  if (!opaque)
    findContent({pixman_image_get_data(c->image), sw, sh, pixman_image_get_stride(c->image) / 4}, v.scaledContent);
  return c->image;
}

bool PixmanRenderer::makeCopy(Copy& c, int left, int top, int width, int height, double x, double y) {
  if (width <= 0 || height <= 0 || width > target_->w || height > target_->h) return false;
  const int heldWidth = c.image ? pixman_image_get_width(c.image) : 0;
  const int heldHeight = c.image ? pixman_image_get_height(c.image) : 0;
  if (width <= heldWidth && height <= heldHeight) {
    const pixman_color_t clear{0, 0, 0, 0};
    const pixman_box32_t box{0, 0, width, height};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, c.image, &clear, 1, &box);
  } else {
    // Grown only, so that the slot soon holds any of the maps it takes.
    const int w = std::max(width, heldWidth), h = std::max(height, heldHeight);
    const size_t bytes = pictureBytes(w, h), held = this->bytes(c);
    if (slotBytes_ + bytes - held > kSlotCopyBytes) return false;
    if (Director::exists() && !Director::get().textures().copyFits(bytes - held)) return false;
    pixman_image_t* grown = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);  // made zeroed
    if (!grown) return false;
    if (c.image) pixman_image_unref(c.image);
    c.image = grown;
    slotBytes_ += bytes - held;
    countCopies(static_cast<long>(bytes) - static_cast<long>(held));
  }
  c.width = width;
  c.height = height;
  c.drawn = true;
  c.bands = -1;
  c.originX = x - left;
  c.originY = y - top;
  return true;
}

void PixmanRenderer::gatherInto(const PixelBlock& picture, bool opaque, const double (&back)[2][3], int left, int top,
                                Copy& c) {
  // The copy's pixel (x, y) stands for the target's (left + x, top + y).
  const double shifted[2][3] = {{back[0][0], back[0][1], back[0][2] + back[0][0] * left + back[0][1] * top},
                                {back[1][0], back[1][1], back[1][2] + back[1][0] * left + back[1][1] * top}};
  const PixelBlock copy{pixman_image_get_data(c.image), c.width, c.height, pixman_image_get_stride(c.image) / 4};
  drawTurned(picture, opaque, copy, shifted, 0, 0, c.width, c.height, {.blend = false});
}

void PixmanRenderer::drawCopy(Copy& c, double x, double y, pixman_image_t* mask) {
  if (c.bands < 0) {
    findContent({pixman_image_get_data(c.image), c.width, c.height, pixman_image_get_stride(c.image) / 4}, copyBands_);
    c.bands = static_cast<int>(std::min(copyBands_.size(), c.content.size()));
    std::copy_n(copyBands_.begin(), c.bands, c.content.begin());
    if (copyBands_.size() > c.content.size()) {
      ContentBand& last = c.content.back();
      for (const ContentBand& b : std::span(copyBands_).subspan(c.content.size()))
        last = {last.y, b.y + b.rows - last.y, std::min(last.x0, b.x0), std::max(last.x1, b.x1)};
    }
  }
  put(std::span(c.content).first(static_cast<size_t>(c.bands)), c.image, mask,
      static_cast<int>(std::lround(x - c.originX)), static_cast<int>(std::lround(y - c.originY)));
}

pixman_image_t* PixmanRenderer::filtered(View& v, const pixman_f_transform_t& back) {
  pixman_image_t* from = v.ringed ? v.ringed : v.mapped;
  pixman_f_transform_t shifted = back;
  shifted.m[0][2] += v.ring;
  shifted.m[1][2] += v.ring;
  pixman_transform_t fixed;
  if (!pixman_transform_from_pixman_f_transform(&fixed, &shifted)) return nullptr;
  pixman_image_set_transform(from, &fixed);
  pixman_image_set_filter(from, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  return from;
}

const std::vector<ContentBand>& PixmanRenderer::content(View& v) {
  if (!v.contentFound) {
    findContent({pixman_image_get_data(v.plain), v.width, v.height, pixman_image_get_stride(v.plain) / 4}, v.content);
    v.contentFound = true;
  }
  return v.content;
}

void PixmanRenderer::put(bool copy, pixman_image_t* from, int width, int height, pixman_image_t* mask, int x, int y) {
  pixman_image_composite32(copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, from, mask, targetImage_, 0, 0, 0, 0, x, y, width,
                           height);
}

void PixmanRenderer::put(std::span<const ContentBand> bands, pixman_image_t* from, pixman_image_t* mask, int x, int y) {
  for (const ContentBand& b : bands)
    pixman_image_composite32(PIXMAN_OP_OVER, from, mask, targetImage_, b.x0, b.y, 0, 0, x + b.x0, y + b.y, b.x1 - b.x0,
                             b.rows);
}

void PixmanRenderer::drawTexture(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque) {
  if (targetImage_ && opacity > 0 && !src.empty()) queue_.add(texture, src, world, opacity, opaque);
}

void PixmanRenderer::draw(const FrameQueue::Quad& q) {
  const Rect& src = q.src;
  const Affine& world = q.world;
  const float opacity = q.opacity;
  const bool opaque = q.opaque;
  Upload* u = uploaded(*q.texture);
  View* v = u && u->pixels ? view(*u, src, opaque) : nullptr;
  if (!v) return;
  const int w = v->width, h = v->height;
  const int alpha = static_cast<int>(std::lround(std::min(opacity, 1.0f) * 255));
  if (alpha == 0) return;
  pixman_image_t* mask = alpha < 255 ? opacityMask(alpha) : nullptr;

  // Picture pixel (px, py), y down, to target pixel: the quad's local point is (px, h - py), then `world`,
  // then design units to the target's pixels (y down).
  const double s = scale_, H = Director::kDesignHeight;
  const double m00 = s * world.a, m01 = -s * world.c, m02 = offsetX_ + s * (world.c * h + world.tx);
  const double m10 = -s * world.b, m11 = s * world.d, m12 = offsetY_ + s * (H - world.d * h - world.ty);

  // Blended pictures leave out their wholly transparent margins; opaque ones have none.
  const bool copy = opaque && !mask;
  if (m00 == 1 && m11 == 1 && m01 == 0 && m10 == 0 && whole(m02) && whole(m12)) {
    const int x = static_cast<int>(std::round(m02)), y = static_cast<int>(std::round(m12));
    clear(queue_.hidesDesign());
    if (opaque)
      put(copy, v->plain, w, h, mask, x, y);
    else
      put(content(*v), v->plain, mask, x, y);
    return;
  }
  // Only moved, at the target's scale: the once-scaled copy is copied to the nearest pixel.
  if (scale_ != 1 && world.a == 1 && world.d == 1 && world.b == 0 && world.c == 0) {
    if (pixman_image_t* scaled = scaledCopy(*v, opaque)) {
      const int x = static_cast<int>(std::lround(m02)), y = static_cast<int>(std::lround(m12));
      clear(queue_.hidesDesign());
      if (opaque)
        put(copy, scaled, v->scaled.width, v->scaled.height, mask, x, y);
      else
        put(v->scaledContent, scaled, mask, x, y);
      return;
    }
  }
  const double det = m00 * m11 - m01 * m10;
  if (std::abs(det) < 1e-9) return;
  // Pixman maps each target pixel back to the picture.
  pixman_f_transform_t back{};
  back.m[0][0] = m11 / det;
  back.m[0][1] = -m01 / det;
  back.m[0][2] = (m01 * m12 - m11 * m02) / det;
  back.m[1][0] = -m10 / det;
  back.m[1][1] = m00 / det;
  back.m[1][2] = (m10 * m02 - m00 * m12) / det;
  back.m[2][2] = 1;
  // The quad's bounding box in target pixels.
  struct {
    double x0, y0, x1, y1;
  } box{m02, m12, m02, m12};
  for (auto [px, py] : {std::pair{w, 0}, {w, h}, {0, h}}) {
    const double tx = m00 * px + m01 * py + m02, ty = m10 * px + m11 * py + m12;
    box = {std::min(box.x0, tx), std::min(box.y0, ty), std::max(box.x1, tx), std::max(box.y1, ty)};
  }
  const int boxLeft = static_cast<int>(std::floor(box.x0)), boxTop = static_cast<int>(std::floor(box.y0));
  clear(queue_.hidesDesign());
  // Drawn again with the same map, landing at the same place within a pixel (an armature's cycle, a bullet's
  // two sizes as it flickers, a held pose): from a copy over the quad's bounding box, made as this draw is drawn,
  // and blended whole pixels away. A map met once may be a step of a smooth animation, never to come again:
  // it is only noted.
  Copy* slot =
      band_ ? copySlot(*v, {m00, m01, m10, m11, m02 - std::floor(m02), m12 - std::floor(m12)}, frames_) : nullptr;
  if (slot && slot->drawn) {
    drawCopy(*slot, m02, m12, mask);
    return;
  }
  const bool made = slot && makeCopy(*slot, boxLeft, boxTop, static_cast<int>(std::ceil(box.x1)) - boxLeft,
                                     static_cast<int>(std::ceil(box.y1)) - boxTop, m02, m12);
  // Turned: only the pixels of the quad itself, each the nearest picture pixel (what SDL's software renderer
  // shows too), sampled and blended straight into the target; pixman's general path would fetch and blend the
  // whole bounding box.
  if ((m01 != 0 || m10 != 0) && band_) {
    // Only turned, in a target of another scale: read from the once-scaled copy, whose few compact rows stay
    // in the cache where the picture's page, read across its rows, would not.
    pixman_image_t* from = v->plain;
    const bool rigid = std::abs(world.a * world.a + world.b * world.b - 1) < 1e-4 &&
                       std::abs(world.c * world.c + world.d * world.d - 1) < 1e-4;
    if (rigid && scale_ != 1)
      if (pixman_image_t* scaled = scaledCopy(*v, opaque)) from = scaled;
    const int fw = pixman_image_get_width(from), fh = pixman_image_get_height(from);
    const PixelBlock picture{pixman_image_get_data(from), fw, fh, pixman_image_get_stride(from) / 4};
    const double sx = static_cast<double>(fw) / w, sy = static_cast<double>(fh) / h;
    const double map[2][3] = {{back.m[0][0] * sx, back.m[0][1] * sx, back.m[0][2] * sx},
                              {back.m[1][0] * sy, back.m[1][1] * sy, back.m[1][2] * sy}};
    if (made) {
      gatherInto(picture, opaque, map, boxLeft, boxTop, *slot);
      drawCopy(*slot, m02, m12, mask);
      return;
    }
    // Only the rows later copies leave showing.
    const int top = std::max(area_.y1, static_cast<int>(std::floor(offsetY_ + s * (H - q.shown.maxY()))));
    const int bottom = std::min(area_.y2, static_cast<int>(std::ceil(offsetY_ + s * (H - q.shown.y))));
    const PixelBlock into{static_cast<uint32_t*>(target_->pixels), target_->w, target_->h, target_->pitch / 4};
    drawTurned(picture, opaque, into, map, area_.x1, top, area_.x2, bottom, {alpha, true, targetSwapped_});
    return;
  }
  const bool rotated = m01 != 0 || m10 != 0;  // only when the band could not be made
  pixman_image_t* from = v->mapped;
  if (!rotated) {
    from = filtered(*v, back);
  } else {
    pixman_transform_t fixed;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &back)) return;
    pixman_image_set_transform(v->mapped, &fixed);
    pixman_image_set_filter(v->mapped, PIXMAN_FILTER_NEAREST, nullptr, 0);
  }
  if (!from) return;
  if (made) {
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, slot->image, boxLeft, boxTop, 0, 0, 0, 0, slot->width,
                             slot->height);
    drawCopy(*slot, m02, m12, mask);
    return;
  }

  int left = std::max(0, static_cast<int>(std::floor(box.x0))), top = std::max(0, static_cast<int>(std::floor(box.y0)));
  int right = std::min(target_->w, static_cast<int>(std::ceil(box.x1)));
  int bottom = std::min(target_->h, static_cast<int>(std::ceil(box.y1)));
  if (!rotated && !opaque) {
    // Filtered, a target pixel reads the picture pixels around its point: beyond a pixel's reach of what the
    // picture holds it comes out wholly transparent and need not be blended.
    const std::vector<ContentBand>& bands = content(*v);
    if (bands.empty()) return;
    int cx0 = w, cx1 = 0;
    for (const ContentBand& b : bands) cx0 = std::min(cx0, b.x0), cx1 = std::max(cx1, b.x1);
    const double px[2] = {cx0 - 1.0, cx1 + 1.0},
                 py[2] = {bands.front().y - 1.0, bands.back().y + bands.back().rows + 1.0};
    const double xa = m00 * px[0] + m02, xb = m00 * px[1] + m02, ya = m11 * py[0] + m12, yb = m11 * py[1] + m12;
    left = std::max(left, static_cast<int>(std::floor(std::min(xa, xb))));
    right = std::min(right, static_cast<int>(std::ceil(std::max(xa, xb))));
    top = std::max(top, static_cast<int>(std::floor(std::min(ya, yb))));
    bottom = std::min(bottom, static_cast<int>(std::ceil(std::max(ya, yb))));
  }
  if (right <= left || bottom <= top) return;
  // Scaled: filtered into the band first and then blended as a plain picture. Pixman has fast paths for each
  // step alone, where filtering and blending in one call (the more so under an opacity) take its general path;
  // the pixels come out the same.
  if (!rotated && band_) {
    const int stride = pixman_image_get_stride(v->mapped) / 4;
    auto reach = [](double a, double b, int size) {
      return std::pair{std::clamp(static_cast<int>(std::floor(std::min(a, b))) - 1, 0, size - 1),
                       std::clamp(static_cast<int>(std::ceil(std::max(a, b))) + 1, 0, size - 1)};
    };
    const auto [u0, u1] = reach(back.m[0][0] * left + back.m[0][2], back.m[0][0] * right + back.m[0][2], w);
    for (int y = top; y < bottom; y += kBandRows) {
      const int rows = std::min(kBandRows, bottom - y);
      // The picture's rows lie a page apart: asked for first, the rows the band filters arrive together.
      const auto [v0, v1] = reach(back.m[1][1] * y + back.m[1][2], back.m[1][1] * (y + rows) + back.m[1][2], h);
      prefetchRows(pixman_image_get_data(v->mapped), stride, u0, u1, v0, v1);
      pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, band_, left, y, 0, 0, 0, 0, right - left, rows);
      pixman_image_composite32(PIXMAN_OP_OVER, band_, mask, targetImage_, 0, 0, 0, 0, left, y, right - left, rows);
    }
    return;
  }
  pixman_image_composite32(PIXMAN_OP_OVER, from, mask, targetImage_, left, top, 0, 0, left, top, right - left,
                           bottom - top);
}

SDL_Surface* PixmanRenderer::capture(std::string& error) const {
  if (!target_) {
    error = "nothing to capture: the renderer has no target";
    return nullptr;
  }
  // No alpha channel, as from the SDL renderer: the picture is opaque.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGB888, 0);
  if (!shot) error = std::string("cannot copy the frame: ") + SDL_GetError();
  return shot;
}

Vec2 PixmanRenderer::mouseToDesign(float x, float y) const {
  return {static_cast<float>((x - offsetX_) / scale_),
          static_cast<float>(Director::kDesignHeight - (y - offsetY_) / scale_)};
}

Vec2 PixmanRenderer::fingerToDesign(float x, float y) const {
  return target_ ? mouseToDesign(x * static_cast<float>(target_->w), y * static_cast<float>(target_->h)) : Vec2{};
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(std::string& error) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Director::kDesignWidth),
                                     static_cast<int>(Director::kDesignHeight), 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) {
    error = std::string("cannot make the offscreen picture: ") + SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface));
}

OffscreenRenderer::~OffscreenRenderer() {
  std::string ignored;
  setTarget(nullptr, ignored);
  SDL_FreeSurface(surface_);
}

}  // namespace eng
