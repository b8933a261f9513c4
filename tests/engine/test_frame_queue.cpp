// What a frame's queue leaves out and cuts: quads wholly under a later opaque copy or beyond the design area
// go, a backdrop a later copy hides across its width from below or above keeps only the rows that show, and
// stacked copies across the whole width hide the design area. The pixels that show stay as drawn in full.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/render/frame_queue.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/texture.h"
#include "render_pixels.h"

namespace {

using eng::Affine;
using eng::FrameQueue;
using eng::Rect;

// One row of the table. The test runs fill on an empty queue, flushes it, and compares what comes
// out with drawn and hidesDesign, so a quad that fill adds but drawn lacks is one the queue must
// drop.
struct QueueCase {
  // Also becomes the test's name suffix, so it must be unique in the table and hold only
  // characters GoogleTest allows in a test name.
  const char* name;
  // Adds quads in painting order, a later one covering an earlier one. The quads of a case share
  // one texture, so their source rectangles alone tell them apart.
  std::function<void(FrameQueue&, eng::Texture&)> fill;
  // Source rows count from the picture's top, positions from the design area's bottom. Cutting a
  // quad's lower rows therefore only shortens height, while cutting its upper rows moves y as
  // well.
  std::vector<Rect> drawn;  // the source rectangles handed on, in order
  bool hidesDesign;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of the struct's raw bytes.
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

Affine at(float x, float y) { return Affine::translate({x, y}); }

class FrameQueueCull : public ::testing::TestWithParam<QueueCase> {};

TEST_P(FrameQueueCull, HandsOnWhatShows) {
  // Big enough for each source rectangle in the table: the farthest ends at row 1136 + 800 = 1936.
  eng::Texture picture("made here", 2000, 2000, true);
  FrameQueue queue;
  GetParam().fill(queue, picture);
  std::vector<Rect> drawn;
  // Stays false when flush hands on nothing, as the case with both quads beyond the design area
  // expects.
  bool hides = false;
  queue.flush([&](const FrameQueue::Quad& q) {
    drawn.push_back(q.src);
    // Asked while flush is still running and overwritten at each quad, so the answer given with
    // the last quad is the one compared.
    hides = queue.hidesDesign();
  });
  // Stops the test on a wrong count, because the loop below uses one index for both lists.
  ASSERT_EQ(drawn.size(), GetParam().drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].x, GetParam().drawn[i].x) << i;
    EXPECT_EQ(drawn[i].y, GetParam().drawn[i].y) << i;
    EXPECT_EQ(drawn[i].width, GetParam().drawn[i].width) << i;
    EXPECT_EQ(drawn[i].height, GetParam().drawn[i].height) << i;
  }
  EXPECT_EQ(hides, GetParam().hidesDesign);
}

// kAll has the size of the design area, so placed at the origin it covers the area exactly. kSmall
// is the quad to be hidden or kept.
const Rect kAll{0, 0, 640, 1136}, kSmall{0, 0, 20, 20};

INSTANTIATE_TEST_SUITE_P(Frames, FrameQueueCull,
                         ::testing::Values(QueueCase{"UnderALaterOpaqueCopyItGoes",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       // Covers 100 to 120 both ways, well inside the copy
                                                       // added next.
                                                       q.add(t, kSmall, at(100, 100), 1, false);
                                                       q.add(t, kAll, at(0, 0), 1, true);
                                                     },
                                                     {kAll},
                                                     true},
                                           QueueCase{"UnderABlendedOneItStays",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       q.add(t, kSmall, at(100, 100), 1, false);
                                                       // The same geometry as the case before with only the
                                                       // opaque flag off: what lies below may show through,
                                                       // so both quads stay.
                                                       q.add(t, kAll, at(0, 0), 1, false);
                                                     },
                                                     {kSmall, kAll},
                                                     false},
                                           QueueCase{"UnderAFadingOpaqueOneItStays",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       q.add(t, kSmall, at(100, 100), 1, false);
                                                       // The picture is opaque but drawn at half opacity,
                                                       // so the flag alone must not make it hide anything.
                                                       q.add(t, kAll, at(0, 0), 0.5f, true);
                                                     },
                                                     {kSmall, kAll},
                                                     false},
                                           QueueCase{"OverAnEarlierOpaqueCopyItStays",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       // Order matters here: only a later copy can hide a
                                                       // quad, and this one lies beneath the small one.
                                                       q.add(t, kAll, at(0, 0), 1, true);
                                                       q.add(t, kSmall, at(100, 100), 1, false);
                                                     },
                                                     {kAll, kSmall},
                                                     true},
                                           QueueCase{"BeyondTheDesignAreaItGoes",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       // Spans x from -30 to -10, wholly left of the design
                                                       // area.
                                                       q.add(t, kSmall, at(-30, 100), 1, false);
                                                       // Its lower edge lies exactly on the area's top,
                                                       // 1136, so it touches the area without showing a
                                                       // row.
                                                       q.add(t, kSmall, at(100, 1136), 1, false);
                                                     },
                                                     {},
                                                     false},
                                           // A band 800 high from the bottom hides the backdrop's lower 800 rows: 336
                                           // rows from its top stay.
                                           QueueCase{"ABandFromBelowCutsTheBackdropToItsUpperRows",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       q.add(t, kAll, at(0, 0), 1, true);
                                                       // Stands on rows 0 to 800 from the bottom. The
                                                       // backdrop shows from 800 to 1136, which is its
                                                       // first 1136 - 800 = 336 source rows.
                                                       q.add(t, {0, 1136, 640, 800}, at(0, 0), 1, true);
                                                     },
                                                     {{0, 0, 640, 336}, {0, 1136, 640, 800}},
                                                     true},
                                           QueueCase{"ABandFromAboveCutsItToItsLowerRows",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       q.add(t, kAll, at(0, 0), 1, true);
                                                       // Stands on 836 to 1136 and hides the backdrop's top
                                                       // 300 rows, so what stays starts at source row 300
                                                       // and is 1136 - 300 = 836 high.
                                                       q.add(t, {0, 1136, 640, 300}, at(0, 836), 1, true);
                                                     },
                                                     {{0, 300, 640, 836}, {0, 1136, 640, 300}},
                                                     true},
                                           QueueCase{"ABandNarrowerThanThePictureCutsNothing",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       q.add(t, kAll, at(0, 0), 1, true);
                                                       // Leaves the columns from 600 to 640 open, so each
                                                       // backdrop row still shows in part. The uncut
                                                       // backdrop alone hides the design area.
                                                       q.add(t, {0, 1136, 600, 800}, at(0, 0), 1, true);
                                                     },
                                                     {kAll, {0, 1136, 600, 800}},
                                                     true},
                                           // Neither band alone holds the turned quad, the two together do.
                                           QueueCase{"UnderTwoStackedCopiesItGoes",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       // Reaches from 300 to about 1007, across the seam at
                                                       // 800 between the two copies added next.
                                                       q.add(t, {0, 0, 100, 700}, Affine::make({200, 300}, 10, 1, 1),
                                                             0.8f, false);
                                                       q.add(t, {0, 0, 640, 800}, at(0, 0), 1, true);
                                                       // Starts where the copy below it ends, and 800 + 336
                                                       // = 1136, so the pair also hides the whole design
                                                       // area.
                                                       q.add(t, {0, 0, 640, 336}, at(0, 800), 1, true);
                                                     },
                                                     {{0, 0, 640, 800}, {0, 0, 640, 336}},
                                                     true},
                                           // What stands beyond the design area's sides is not shown, so the
                                           // copy need not hold it.
                                           QueueCase{"WiderThanTheDesignUnderACopyItGoes",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       // Spans x from -40 to 680 and rows 300 to 600. Only
                                                       // the part from 0 to 640 can show, and the next copy
                                                       // covers that.
                                                       q.add(t, {0, 0, 720, 300}, at(-40, 300), 1, false);
                                                       // Ends at 800 of 1136, which is enough to hide the
                                                       // quad but not the design area.
                                                       q.add(t, {0, 0, 640, 800}, at(0, 0), 1, true);
                                                     },
                                                     {{0, 0, 640, 800}},
                                                     false},
                                           QueueCase{"WiderThanTheDesignItIsCutByABandFromBelow",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       // Stands on rows 700 to 1000. The band hides 700 to
                                                       // 800, so the upper 200 source rows stay; the width
                                                       // stays 720, since only rows are cut.
                                                       q.add(t, {0, 0, 720, 300}, at(-40, 700), 1, false);
                                                       q.add(t, {0, 0, 640, 800}, at(0, 0), 1, true);
                                                     },
                                                     {{0, 0, 720, 200}, {0, 0, 640, 800}},
                                                     false},
                                           QueueCase{"StackedBandsNarrowerThanItHideNothing",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       // Spans x from 100 to 400 and rows 700 to 1000. The
                                                       // full-width band still cuts it at 800, leaving 200
                                                       // rows.
                                                       q.add(t, {0, 0, 300, 300}, at(100, 700), 1, false);
                                                       q.add(t, {0, 0, 640, 800}, at(0, 0), 1, true);
                                                       // Ends at x = 350, so the quad shows from 350 to 400
                                                       // above the seam. Here the two bands must not count
                                                       // as one cover.
                                                       q.add(t, {0, 0, 350, 336}, at(0, 800), 1, true);
                                                     },
                                                     {{0, 0, 300, 200}, {0, 0, 640, 800}, {0, 0, 350, 336}},
                                                     false},
                                           QueueCase{"BandsWithAGapHideNothing",
                                                     [](FrameQueue& q, eng::Texture& t) {
                                                       q.add(t, {0, 0, 640, 500}, at(0, 0), 1, true);
                                                       // Starts at 536 while the band below ends at 500.
                                                       // The 36 open rows keep the pair from hiding the
                                                       // design area, though each spans its full width.
                                                       q.add(t, {0, 0, 640, 600}, at(0, 536), 1, true);
                                                     },
                                                     {{0, 0, 640, 500}, {0, 0, 640, 600}},
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An opaque picture of one colour.
eng::Ref<eng::Texture> solid(int w, int h, Uint8 r, Uint8 g) {
  // This format carries no alpha, which fits the opaque flag the boards are drawn with.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  // Blue is fixed at 0, so a blue pixel in a frame can't have come from one of these pictures.
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, 0));
  return eng::make<eng::Texture>("made here", s);
}

// A turned quad from 340 to about 1050 under a board 800 high shows in the rows above the board alone; under a
// band that leaves a gap it shows in all its rows within the design area.
TEST(FrameQueueShown, ATurnedQuadShowsInTheRowsLaterCopiesLeave) {
  eng::Texture picture("made here", 2000, 2000, true);
  // Its lowest corner is the origin at 340. The top is 340 + 700 cos 10° + 120 sin 10°, about
  // 1050, which is still inside the design area.
  const Affine beam = Affine::make({140, 340}, 10, 1, 1);
  // With the board at 800 the beam shows from 800 up. With it at 300 the rows from 300 to 340 lie
  // open below the beam, so it shows from its own lowest corner.
  for (const auto& [boardHeight, from] : {std::pair{800.0f, 800.0f}, {300.0f, 340.0f}}) {
    FrameQueue queue;
    queue.add(picture, {0, 0, 120, 700}, beam, 0.8f, false);
    queue.add(picture, {0, 0, 640, boardHeight}, at(0, 0), 1, true);
    std::vector<Rect> shown;
    // Collects shown, which is in design coordinates, rather than the source rectangle the table
    // above compares.
    queue.flush([&](const FrameQueue::Quad& q) { shown.push_back(q.shown); });
    ASSERT_EQ(shown.size(), 2u) << boardHeight;
    // The beam is the first quad added, so it comes out first. A row of tolerance allows for
    // rounding at the cut.
    EXPECT_NEAR(shown[0].y, from, 1) << boardHeight;
    // The board covers from below, so the upper end must stay that of the whole turned quad.
    EXPECT_FLOAT_EQ(shown[0].maxY(), beam.applyRect({0, 0, 120, 700}).maxY()) << boardHeight;
  }
}

// The same turned quad drawn alone and under the board, in the default window: above the board every pixel is
// as drawn alone, in it every pixel is the board's.
TEST(FrameQueuePixels, ATurnedQuadUnderABoardShowsAboveItAsDrawnAlone) {
  eng::Ref<eng::Texture> red = solid(120, 700, 255, 0), green = solid(640, 800, 0, 255);
  const Affine beam = Affine::make({140, 340}, 10, 1, 1);
  // Draws one frame with or without the board, everything else being equal, so any difference
  // between the two surfaces comes from the board. The caller frees the surface.
  auto frame = [&](bool board) {
    // 480 x 852 is the 640 x 1136 design at a scale of 0.75.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 480, 852, 32, SDL_PIXELFORMAT_RGB888);
    eng::PixmanRenderer r(target);
    r.beginFrame();
    r.drawTexture(*red, {0, 0, 120, 700}, beam, 0.8f, false);
    if (board) r.drawTexture(*green, {0, 0, 640, 800}, Affine{}, 1, true);
    r.endFrame();
    return target;
  };
  SDL_Surface* alone = frame(false);
  SDL_Surface* under = frame(true);
  int beamPixels = 0;
  for (int y = 0; y < 852; ++y)
    for (int x = 0; x < 480; ++x) {
      const render_test::Rgb was = render_test::designPixel(alone, x, y);
      const render_test::Rgb is = render_test::designPixel(under, x, y);
      // The board's top edge at 800 falls on window row 800 * 0.75 = 600, a whole row, so no pixel
      // mixes board and beam.
      if (y < 600) {
        // An assertion rather than an expectation: it stops at the first wrong pixel instead of
        // reporting up to 480 * 852 of them.
        ASSERT_EQ(is, render_test::kGreen) << x << ", " << y << " from the bottom";
      } else {
        ASSERT_EQ(is, was) << x << ", " << y << " from the bottom";
        // Counts red pixels in the frame without the board, which shows the comparison isn't just
        // empty background against itself.
        beamPixels += was.r > 0;
      }
    }
  // About 120 x 243 design units of the beam lie above 800, some 16,400 window pixels at 0.75
  // squared, so the bound leaves room for the edges.
  EXPECT_GT(beamPixels, 10000);  // the beam's upper part is there to compare
  SDL_FreeSurface(alone);
  SDL_FreeSurface(under);
}

// A red backdrop under a green band 800 high, in the default window: red above the band, green in it, no row
// between left unpainted, as when the backdrop is drawn whole.
TEST(FrameQueuePixels, ACutBackdropShowsWhatTheWholeOneShowed) {
  eng::Ref<eng::Texture> red = solid(640, 1136, 255, 0), green = solid(640, 800, 0, 255);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 480, 852, 32, SDL_PIXELFORMAT_RGB888);
  // Blue is neither of the expected colours, so a row that no quad paints fails the check below.
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 255));  // what the last frame left
  {
    // The inner block ends the renderer's life before the surface it draws on is read and freed.
    eng::PixmanRenderer r(target);
    r.beginFrame();
    r.drawTexture(*red, {0, 0, 640, 1136}, Affine{}, 1, true);
    r.drawTexture(*green, {0, 0, 640, 800}, Affine{}, 1, true);
    r.endFrame();
  }
  for (int y = 0; y < 852; ++y) {
    // One column in the middle is enough, since both pictures span the full width.
    const render_test::Rgb c = render_test::designPixel(target, 240, y);
    // The band ends at row 800 * 0.75 = 600 and the backdrop's remaining 336 rows fill the other
    // 252, up to 852. A rounding slip at the cut would show at row 599 or 600.
    ASSERT_EQ(c, y < 600 ? render_test::kGreen : render_test::kRed) << "row " << y << " from the bottom";
  }
  SDL_FreeSurface(target);
}

}  // namespace
