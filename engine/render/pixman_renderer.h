#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/frame_queue.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/picture_content.h"

struct SDL_Surface;
typedef union pixman_image pixman_image_t;
struct pixman_f_transform;
typedef struct pixman_f_transform pixman_f_transform_t;

namespace eng {

struct PixelBlock;

// Draws on the CPU with pixman straight into a 32-bit surface: the design area fitted into it and centred
// (letterboxed) and nothing drawn beyond it, each picture quad with its own affine transform, scaled quads
// filtered (bilinear) into a band and then blended, plain copies as copies, opaque pictures without blending,
// turned quads sampled (nearest pixel) and blended straight into the target over their own pixels only; a frame's quads
// wait for its end, so that what a later opaque picture hides is left out. Pictures are kept premultiplied, one
// copy each, from first use until the picture or this renderer goes; their copies scaled once to the target,
// until the scene changes or they go undrawn for a second or two, and copies of scaled or turned draws that come
// again the same, in pixels kept until the scene changes; all counted against the picture cache's budget.
class PixmanRenderer : public FrameRenderer {
public:
  // Draws into `target` (not owned; 32-bit RGB or ARGB); nullptr draws nothing until a target is set.
  explicit PixmanRenderer(SDL_Surface* target);
  ~PixmanRenderer() override;
  PixmanRenderer(const PixmanRenderer&) = delete;
  PixmanRenderer& operator=(const PixmanRenderer&) = delete;

  // False and `error` for a surface whose pixels it can't draw.
  bool setTarget(SDL_Surface* target, std::string& error);
  SDL_Surface* target() const { return target_; }
  // True when it draws into these very pixels (a surface made again at the same place is another target).
  bool drawsInto(const SDL_Surface* surface) const;

  void beginFrame() override;
  void drawTexture(Texture& texture, const Rect& src, const Affine& world, float opacity, bool opaque) override;
  void endFrame() override;
  void sceneChanged() override;

  void present() override;
  SDL_Surface* capture(std::string& error) const override;
  const char* name() const override { return "pixman"; }
  Vec2 mouseToDesign(float x, float y) const override;
  Vec2 fingerToDesign(float x, float y) const override;

protected:
  // Shows a finished frame (a window's surface); offscreen there is nothing to do.
  virtual void show() {}

private:
  // A picture rectangle drawn once into pixels of its own for one map to the target (`key`: scaled, or turned
  // as well, and where within a pixel it lands), kept while it is drawn.
  // The pixels stay with the slot when its map goes, and are drawn again for the next map that fits them (from
  // their top-left corner), so that an armature's long cycle allocates nothing once each slot has grown to fit.
  static constexpr int kCopyBands = 8;
  struct Copy {
    pixman_image_t* image = nullptr;
    std::array<double, 6> key{};      // m00, m01, m10, m11 and the fractions of m02, m12
    double originX = 0, originY = 0;  // where the quad's corner lies in `image`
    int width = 0, height = 0;        // of `image`, what this map's copy takes
    long used = 0;                    // the frame it was last drawn in
    bool taken = false;
    bool drawn = false;  // `image` holds this map's copy
    // Where this map's copy holds something to blend (a turned copy's corners hold nothing), kept in the slot
    // so that finding them allocates nothing: past kCopyBands the last takes the rest. -1: not found yet.
    std::array<ContentBand, kCopyBands> content{};
    int bands = -1;
  };
  struct Slots {
    // Drawn once as scaled or turned where a draw comes again at the same place within a pixel (an armature's
    // cycle, a bullet's two sizes as it flickers).
    std::array<Copy, 8> copies;
    // The last maps met only once, by their hashes, which take no slot: a moving bullet's maps never come
    // again, and would keep the slots from the poses that do. (Two maps of one hash cost a copy made early.)
    std::array<uint64_t, 16> noted{};
    size_t notedNext = 0;
  };
  // A picture rectangle as its own pixman image over the picture's pixels: `plain` for copies at their own
  // size, `mapped` for everything else (its transform is set per draw).
  struct View {
    pixman_image_t* plain = nullptr;
    pixman_image_t* mapped = nullptr;
    int width = 0, height = 0;  // kept here, where every draw reads them, not in pixman's cold images
    // The rectangle grown by the ring of wholly transparent pixels around it in its page, `ring` wide (none at
    // the page's edge): filtered from it, the samples beyond the rectangle read the ring's zeros, as they would
    // read nothing from `mapped`, and pixman takes its path for samples that all lie inside the picture.
    pixman_image_t* ringed = nullptr;
    int ring = 0;
    // Scaled once to the target's scale, for draws that only move it (copied, not filtered, every frame after)
    // or only turn it (sampled from these few compact rows).
    Copy scaled;
    // Made at the view's first draw scaled or turned in place: most views are only ever copied or moved.
    std::unique_ptr<Slots> slots;
    // Where the rectangle and its scaled copy hold something to blend (found once; not for opaque views).
    std::vector<ContentBand> content, scaledContent;
    bool contentFound = false;
  };
  struct Upload {
    PixmanRenderer* owner;
    Texture* texture;
    pixman_image_t* pixels = nullptr;
    std::unordered_map<uint64_t, View> views;
    SDL_Surface* taken = nullptr;  // the picture's own pixels, premultiplied in place, under `pixels`
    int width = 0, height = 0;     // of `pixels`
    // The views drawn last, by a few bits of their key: most draws find theirs here, without the map's hashing
    // and its cold nodes. The map's views stay where they are until the picture goes.
    std::array<std::pair<uint64_t, View*>, 16> recent{};
  };
  // Draws one quad of the frame, once the frame has ended and what is hidden is known.
  void draw(const FrameQueue::Quad& quad);
  Upload* uploaded(Texture& texture);
  View* view(Upload& upload, const Rect& src, bool opaque);
  const std::vector<ContentBand>& content(View& view);
  // The view's pixels to filter with bilinear samples through `back` (from target pixels to the rectangle's),
  // the transform set; nullptr when it can't be.
  static pixman_image_t* filtered(View& view, const pixman_f_transform_t& back);
  // Copies (`copy`) or blends `from`, `width` × `height`, to target pixel (x, y).
  void put(bool copy, pixman_image_t* from, int width, int height, pixman_image_t* mask, int x, int y);
  // Blends only the `bands` of `from` that hold something, `from` at target pixel (x, y).
  void put(std::span<const ContentBand> bands, pixman_image_t* from, pixman_image_t* mask, int x, int y);
  // The slot of `view` for this map in `frame`: the one holding it, or one taken for it (not yet drawn) when
  // the map was met before, in place of the slot drawn longest ago if none is free and that one has gone
  // undrawn a while; nullptr for a map met for the first time (only noted) or when no slot can be had.
  static Copy* copySlot(View& view, const std::array<double, 6>& key, long frame);
  // The copy of `view` at the target's scale, or nullptr past the picture budget.
  pixman_image_t* scaledCopy(View& view, bool opaque);
  // A transparent copy for the target pixels from (left, top) on, where a quad with its corner at (x, y) is
  // drawn: in the slot's own pixels where they fit, else in pixels made anew, counted; false past the picture
  // budget.
  bool makeCopy(Copy& copy, int left, int top, int width, int height, double x, double y);
  // Gathers a turned picture (as drawn through `back`) into `copy`, made for the pixels from (left, top) on.
  void gatherInto(const PixelBlock& picture, bool opaque, const double (&back)[2][3], int left, int top, Copy& copy);
  // Blends what `copy` holds where it lands for a quad with its corner at (x, y).
  void drawCopy(Copy& copy, double x, double y, pixman_image_t* mask);
  static size_t bytes(const Copy& copy);
  void dropCopy(Copy& copy);
  // Drops all the view's copies and their pixels.
  void dropCopies(View& view);
  // Lets go of the once-scaled copies not drawn since the last sweep, and of the maps not met since (their slots'
  // pixels kept for the next maps).
  void sweepScaled();
  // Tells the picture cache what the copies hold.
  void countCopies(long bytes);
  pixman_image_t* opacityMask(int alpha);
  void clear(bool areaCovered);
  static void release(void* upload);
  static void detach(Upload& upload);
  void shutdown();

  SDL_Surface* target_ = nullptr;
  pixman_image_t* targetImage_ = nullptr;
  // A band of a scaled picture's pixels, filtered there to be blended.
  static constexpr int kBandRows = 128;
  pixman_image_t* band_ = nullptr;
  std::vector<ContentBand> copyBands_;  // a copy's bands as found, room for a copy as tall as the target
  bool targetSwapped_ = false;          // red and blue the other way round from the pictures' ARGB
  // Design units to target pixels: x' = offsetX + scale·x, y' = offsetY + scale·(height − y).
  double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  // The design area's pixels (x1, y1, x2, y2): the frame draws only there, the rest are black bars.
  struct {
    int x1, y1, x2, y2;
  } area_{};
  std::vector<std::unique_ptr<Upload>> uploads_;
  std::array<pixman_image_t*, 256> masks_{};
  size_t copyBytes_ = 0;         // held in scaled copies
  size_t slotBytes_ = 0;         // of those, held in the copies of repeated draws
  long frames_ = 0, swept_ = 0;  // frames begun, and the frame of the last sweep
  FrameQueue queue_;
  bool framePending_ = false;
  bool clearDue_ = false;  // the frame's black fill waits for its first draw
};

// A pixman renderer drawing into a 640 × 1136 picture of its own: needs no window and no display.
class OffscreenRenderer : public PixmanRenderer {
public:
  // nullptr and `error` when the picture can't be made.
  static std::unique_ptr<OffscreenRenderer> create(std::string& error);
  ~OffscreenRenderer() override;

  // The picture drawn so far (complete after endFrame).
  SDL_Surface* surface() const { return target(); }

private:
  explicit OffscreenRenderer(SDL_Surface* surface) : PixmanRenderer(surface), surface_(surface) {}
  SDL_Surface* surface_;
};

}  // namespace eng
