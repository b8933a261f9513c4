// Loading pictures: one copy per file, a clear message once per file that can't be read, and the renderers'
// pixel format whatever the file held.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/texture.h"
#include "read_watch.h"
#include "render_pixels.h"
#include "temp_folder.h"

using namespace render_test;

TEST(TextureCache, KeepsOneCopyPerFile) {
  TempFolder dir;
  std::string file = dir.file("a.png");
  writeSolidPng(file, 3, 2, kRed);
  eng::TextureCache cache;
  eng::Ref<eng::Texture> first = cache.load(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(cache.load(file), first);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(first->width(), 3);
  EXPECT_EQ(first->height(), 2);
  EXPECT_EQ(first->path(), file);
}

std::string bigEndian32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
std::string littleEndian32(int32_t v) {
  auto u = static_cast<uint32_t>(v);
  return {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

TEST(TextureCache, AFileThatCannotBeHadGivesNothingAndOneMessageWithTheReason) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("folder.png"));
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR";
  const std::string bmp = "BM" + std::string(16, '\0');
  struct Case {
    std::string file, reason;
  } cases[] = {
      {dir.file("missing.png"), "No such file or directory"},
      {dir.file("folder.png"), "is a folder"},
      {dir.write("junk.png", "not a picture at all"), "not a PNG or BMP picture"},
      {dir.write("empty.png", ""), "not a PNG or BMP picture"},
      {dir.write("cut.png", png + bigEndian32(4)), "not a PNG or BMP picture"},
      {dir.write("wide.png", png + bigEndian32(8193) + bigEndian32(1) + std::string(200, 'x')),
       "8193 x 1 pixels, more than 8192 on a side"},
      {dir.write("huge.png", png + bigEndian32(30000) + bigEndian32(30000) + std::string(200, 'x')),
       "30000 x 30000 pixels"},
      {dir.write("none.png", png + bigEndian32(0) + bigEndian32(5) + std::string(200, 'x')), "an empty picture"},
      {dir.write("garbled.png", png + bigEndian32(4) + bigEndian32(4) + std::string(200, 'x')), "does not decode: "},
      {dir.write("tall.bmp", bmp + littleEndian32(2) + littleEndian32(-9000) + std::string(100, '\0')),
       "2 x 9000 pixels, more than 8192"},
      // A sound header, then a text chunk that claims 1.7 GB: refused from its length, before libpng sets it aside.
      {dir.write("claims.png", png + bigEndian32(5) + bigEndian32(3) +
                                   std::string("\x02\x03\0\0\0\x26\x58\x2d\x6b", 9) + bigEndian32(0x695d0060) + "tEXt" +
                                   std::string(12, 'x')),
       "does not decode: a chunk runs past the end of the file"},
      {"", "No such file or directory"},
  };
  // Checked only, its pixels not kept, a picture is refused for the same reason, checked ahead or not.
  enum class Way { Kept, Checked, CheckedAhead };
  for (Way way : {Way::Kept, Way::Checked, Way::CheckedAhead}) {
    for (const Case& c : cases) {
      eng::TextureCache cache;
      cache.setKeepsPixels(way == Way::Kept);
      if (way == Way::CheckedAhead) cache.checkAhead({c.file});
      ::testing::internal::CaptureStderr();
      EXPECT_FALSE(cache.load(c.file)) << c.file;
      EXPECT_FALSE(cache.load(c.file)) << c.file;
      std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(said.rfind("asset error: cannot load picture " + c.file + ": " + c.reason, 0), 0u) << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
      EXPECT_EQ(cache.size(), 0u);
    }
  }
}

TEST(TextureCache, FaultsGoWhereTheyAreSent) {
  TempFolder dir;
  eng::AssetFaults faults;
  eng::TextureCache cache;
  cache.setFaults(&faults);
  ::testing::internal::CaptureStderr();
  cache.load(dir.file("gone.png"));
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(faults.count(), 1);
  EXPECT_NE(faults.messages()[0].find("gone.png"), std::string::npos);
}

// Straight alpha as the file holds it, whatever the file's own layout: true colour with or without alpha,
// a palette with a translucent entry, a BMP.
TEST(TextureCache, EveryPictureIsHeldInTheRenderersFormatWithItsColours) {
  struct Case {
    const char* file;
    Uint32 format;
    SDL_Color color;
  } cases[] = {
      {"rgba.png", SDL_PIXELFORMAT_RGBA32, {10, 200, 30, 77}},
      {"rgb.png", SDL_PIXELFORMAT_RGB24, {250, 1, 128, 255}},
      {"palette.png", SDL_PIXELFORMAT_INDEX8, {90, 60, 30, 140}},
      {"rgb24.bmp", SDL_PIXELFORMAT_RGB24, {10, 200, 30, 255}},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    std::string file = dir.file(c.file);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(c.format), c.format);
    ASSERT_TRUE(s) << SDL_GetError();
    if (s->format->palette) {
      SDL_SetPaletteColors(s->format->palette, &c.color, 0, 1);
      SDL_FillRect(s, nullptr, 0);
    } else {
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.color.r, c.color.g, c.color.b, c.color.a));
    }
    ASSERT_EQ(std::string(c.file).ends_with(".bmp") ? SDL_SaveBMP(s, file.c_str()) : IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);

    eng::TextureCache cache;
    eng::Ref<eng::Texture> t = cache.load(file);
    ASSERT_TRUE(t) << c.file;
    ASSERT_EQ(t->surface()->format->format, SDL_PIXELFORMAT_ARGB8888) << c.file;
    const auto* pixels = static_cast<const Uint32*>(t->surface()->pixels);
    for (int i : {0, 5}) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixels[i % 3 + i / 3 * t->surface()->pitch / 4], t->surface()->format, &r, &g, &b, &a);
      EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{c.color.r, c.color.g, c.color.b, c.color.a}))
          << c.file << " pixel " << i;
    }
  }
}

// Pictures decoded ahead on several threads are held and said exactly as loading them one by one is, when
// they are loaded; a picture held already stays as it was.
TEST(TextureCache, PrefetchedPicturesLoadAsPicturesLoadedOneByOne) {
  TempFolder dir;
  std::vector<std::string> files;
  for (int i = 0; i < 9; ++i) {
    files.push_back(dir.file(std::to_string(i) + ".png"));
    writeSolidPng(files.back(), 5 + i, 3, i % 2 ? kRed : kBlue);
  }
  files.insert(files.begin() + 2, dir.file("missing.png"));
  files.insert(files.begin() + 5, dir.write("junk.png", "not a picture"));
  files.push_back(files[0]);

  eng::AssetFaults oneByOne, ahead;
  eng::TextureCache sequential, parallel;
  sequential.setFaults(&oneByOne);
  parallel.setFaults(&ahead);
  ::testing::internal::CaptureStderr();
  eng::Ref<eng::Texture> heldBefore = parallel.load(files[1]);
  for (const std::string& f : files) sequential.load(f);
  parallel.prefetch(files);
  EXPECT_EQ(ahead.count(), 0) << "nothing is said before a load";
  EXPECT_EQ(parallel.size(), 1u);
  for (auto it = files.rbegin(); it != files.rend(); ++it) parallel.load(*it);  // the order of the loads counts
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(ahead.messages(), (std::vector<std::string>{oneByOne.messages()[1], oneByOne.messages()[0]})) << said;
  EXPECT_EQ(parallel.size(), sequential.size());
  EXPECT_EQ(parallel.load(files[1]), heldBefore);
  for (const std::string& f : files) {
    eng::Ref<eng::Texture> a = sequential.load(f), b = parallel.load(f);
    ASSERT_EQ(bool(a), bool(b)) << f;
    if (!a) continue;
    EXPECT_EQ(b->width(), a->width()) << f;
    EXPECT_EQ(0, std::memcmp(b->surface()->pixels, a->surface()->pixels,
                             static_cast<size_t>(a->surface()->pitch) * a->height()))
        << f;
  }
  EXPECT_EQ(oneByOne.count(), 2) << said;
}

// The pictures held together stay within the budget (lowered here to a few hundred bytes, four a pixel): a
// load past it is refused with one message and stays refused, one that still fits is held; decoded ahead in
// another order, the loads decide as loading alone would. Pixels kept or not, the count is the same.
TEST(TextureCache, PicturesPastTheBudgetAreRefusedAsLoadingAloneWould) {
  struct Case {
    const char* name;
    size_t budget;
    std::vector<std::pair<int, int>> sizes;  // loaded in this order
    std::vector<bool> held;
    size_t bytes;  // held at the end
  };
  const Case cases[] = {
      {"within it", 2000, {{10, 10}, {10, 10}, {20, 10}}, {true, true, true}, 1600},
      {"up to it exactly", 1200, {{10, 10}, {20, 10}}, {true, true}, 1200},
      {"one past it, then one that fits", 1000, {{20, 10}, {10, 10}, {5, 10}}, {true, false, true}, 1000},
      {"one larger than all of it", 300, {{10, 10}}, {false}, 0},
  };
  enum class Ahead { No, Decoded, Checked };
  const std::pair<Ahead, const char*> aheads[] = {{Ahead::No, ""},
                                                  {Ahead::Decoded, ", decoded ahead backwards"},
                                                  {Ahead::Checked, ", checked ahead backwards on threads"}};
  for (const Case& c : cases) {
    for (const auto& [ahead, aheadName] : aheads) {
      for (bool keep : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + aheadName + (keep ? "" : ", pixels let go"));
        TempFolder dir;
        std::vector<std::string> files;
        for (const auto& [w, h] : c.sizes) {
          files.push_back(dir.file(std::to_string(files.size()) + ".png"));
          writeSolidPng(files.back(), w, h, kRed);
        }
        eng::AssetFaults faults;
        eng::TextureCache cache;
        cache.setFaults(&faults);
        cache.setBudget(c.budget);
        cache.setKeepsPixels(keep);
        if (ahead == Ahead::Decoded) cache.prefetch({files.rbegin(), files.rend()});
        if (ahead == Ahead::Checked) cache.checkAhead({files.rbegin(), files.rend()});
        ::testing::internal::CaptureStderr();
        std::vector<bool> held;
        held.reserve(files.size());
        for (const std::string& f : files) held.push_back(bool(cache.load(f)));
        for (const std::string& f : files) cache.load(f);  // asked again: nothing new is said
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(cache.decodedBytes(), c.bytes);
        EXPECT_EQ(size_t(faults.count()), size_t(std::count(c.held.begin(), c.held.end(), false))) << said;
      }
    }
  }
}

TEST(TextureCache, ARefusedPictureSaysItsSizeAndTheRoomLeft) {
  TempFolder dir;
  const std::string first = dir.file("first.png"), second = dir.file("second.png");
  writeSolidPng(first, 20, 10, kRed);
  writeSolidPng(second, 10, 10, kBlue);
  eng::AssetFaults faults;
  eng::TextureCache cache;
  cache.setFaults(&faults);
  cache.setBudget(1000);
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(cache.load(first));
  EXPECT_FALSE(cache.load(second));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(faults.messages(), (std::vector<std::string>{"cannot load picture " + second +
                                                         ": 10 x 10 pixels, 400 bytes decoded, more than the 200 "
                                                         "bytes left of the budget for pictures held at once"}));
  EXPECT_NE(said.find("asset error: cannot load picture " + second), std::string::npos) << said;
}

// Pictures let go give their room back: a scene's set counts, not every picture the run has seen.
TEST(TextureCache, PicturesLetGoGiveTheirRoomBack) {
  TempFolder dir;
  const std::string first = dir.file("first.png"), second = dir.file("second.png");
  writeSolidPng(first, 20, 10, kRed);
  writeSolidPng(second, 20, 10, kBlue);
  eng::TextureCache cache;
  cache.setBudget(800);
  cache.setPeriod(1);
  ASSERT_TRUE(cache.load(first));
  cache.setPeriod(2);
  cache.prefetch({second});
  EXPECT_EQ(cache.decodedBytes(), 800u) << "no room to decode the second ahead";
  cache.dropUnused(2);
  EXPECT_EQ(cache.decodedBytes(), 0u);
  EXPECT_TRUE(cache.load(second));
  EXPECT_EQ(cache.decodedBytes(), 800u);
}

// Only a picture stored without any transparency is known to be opaque; one with an alpha channel may have
// it anywhere, and is blended.
TEST(TextureCache, APictureIsOpaqueWhenItsFileHasNoTransparency) {
  TempFolder dir;
  eng::TextureCache cache;
  for (auto [format, opaque] : {std::pair{SDL_PIXELFORMAT_RGB24, true}, {SDL_PIXELFORMAT_RGBA32, false}}) {
    std::string file = dir.file(std::string(SDL_GetPixelFormatName(format)) + ".bmp");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, SDL_BITSPERPIXEL(format), format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    ASSERT_EQ(SDL_SaveBMP(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    eng::Ref<eng::Texture> t = cache.load(file);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->opaque(), opaque) << SDL_GetPixelFormatName(format);
  }
}

// With no renderer of its own a process checks each picture as it loads and holds only its size; drawing it
// later decodes the same pixels again.
TEST(TextureCache, PicturesNotKeptAreCheckedThenDecodedAgainToDraw) {
  TempFolder dir;
  const std::string file = dir.file("a.png");
  writePng(file, 4, 3, {{0, 0, 4, 3, kRed}, {1, 1, 2, 1, kBlue}});
  eng::AssetFaults faults;
  eng::TextureCache kept, letGo;
  letGo.setKeepsPixels(false);
  letGo.setFaults(&faults);
  const std::string junk = dir.write("junk.png", "not a picture");
  letGo.prefetch({file, junk});
  eng::Ref<eng::Texture> a = kept.load(file), b = letGo.load(file);
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(b->holdsPixels());
  EXPECT_EQ(b->width(), 4);
  EXPECT_EQ(b->height(), 3);
  ASSERT_TRUE(b->surface());
  EXPECT_EQ(0, std::memcmp(b->surface()->pixels, a->surface()->pixels,
                           static_cast<size_t>(a->surface()->pitch) * a->height()));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(letGo.load(junk));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(faults.count(), 1);
}

// A picture whose pixels are not kept is decoded once to be checked: while its file stays the same file (device,
// inode, size, modification time) a later load takes the check as it stands, so bytes garbled behind the
// file's back still load; a file rewritten, replaced or touched is checked again.
TEST(TextureCache, APictureCheckedOnceIsCheckedAgainOnlyWhenItsFileChanged) {
  enum class Change { BytesOnly, BytesAndTime, ReplacedLookingTheSame, RewrittenLarger };
  struct Case {
    const char* name;
    Change change;
    bool held;
    int width;
  } cases[] = {
      {"garbled in place, its time put back", Change::BytesOnly, true, 4},
      {"garbled in place", Change::BytesAndTime, false, 0},
      {"replaced by a garbled file of the same size and time", Change::ReplacedLookingTheSame, false, 0},
      {"rewritten as a larger picture", Change::RewrittenLarger, true, 6},
  };
  // First checked by a load, then loaded again with or without a prefetch; or first checked ahead on a thread.
  enum class Way { Loaded, LoadedThenPrefetched, CheckedAhead };
  const std::pair<Way, const char*> ways[] = {
      {Way::Loaded, ""}, {Way::LoadedThenPrefetched, ", decoded ahead"}, {Way::CheckedAhead, ", checked ahead"}};
  for (const Case& c : cases) {
    for (const auto& [way, wayName] : ways) {
      if (way == Way::CheckedAhead && !worksAhead()) continue;
      SCOPED_TRACE(std::string(c.name) + wayName);
      TempFolder dir;
      const std::string file = dir.file("a.png");
      writeSolidPng(file, 4, 3, kRed);
      eng::AssetFaults faults;
      eng::TextureCache cache;
      cache.setKeepsPixels(false);
      cache.setFaults(&faults);
      if (way == Way::CheckedAhead) {
        ReadWatch read(file);
        cache.checkAhead({file});
        ASSERT_TRUE(read.waitForRead());
      } else {
        cache.setPeriod(1);
        ASSERT_TRUE(cache.load(file));
        cache.setPeriod(2);
        cache.dropUnused(2);
        ASSERT_EQ(cache.size(), 0u);
      }

      struct stat before;
      ASSERT_EQ(::stat(file.c_str(), &before), 0);
      std::string bytes = TempFolder::read(file);
      std::fill(bytes.begin() + 41, bytes.end() - 12, 'x');  // past the header, into the pixels' chunk
      const timespec times[2] = {before.st_atim, before.st_mtim};
      switch (c.change) {
        case Change::BytesOnly:
        case Change::BytesAndTime: {
          std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).write(bytes.data(), bytes.size());
          if (c.change == Change::BytesOnly) {
            ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
          }
          break;
        }
        case Change::ReplacedLookingTheSame: {
          const std::string other = dir.write("other.png", bytes);
          ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
          std::filesystem::rename(other, file);
          break;
        }
        case Change::RewrittenLarger: writeSolidPng(file, 6, 3, kBlue); break;
      }
      if (way == Way::LoadedThenPrefetched) cache.prefetch({file});
      ::testing::internal::CaptureStderr();
      eng::Ref<eng::Texture> again = cache.load(file);
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(bool(again), c.held) << said;
      EXPECT_EQ(faults.count(), c.held ? 0 : 1) << said;
      if (again) {
        EXPECT_EQ(again->width(), c.width);
      } else {
        EXPECT_NE(said.find("cannot load picture " + file + ": does not decode"), std::string::npos) << said;
      }
    }
  }
}

// Checking a picture without keeping its pixels gives decoding's verdict and reason, size and opacity, for
// every layout the reader takes (the PNG reader's seed corpus: palettes, grey, 16 bits, interlaced, a BMP)
// whole, cut short or with a byte changed.
TEST(PictureCheck, GivesWhatDecodingGivesForEveryLayoutWholeOrDamaged) {
  const std::filesystem::path corpus = std::filesystem::path(SANDBAG_SOURCE_DIR) / "tests/fuzz/corpus/png";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string whole = TempFolder::read(entry.path().string());
    std::string flipped = whole;
    flipped[flipped.size() / 2] ^= 0x5a;
    const std::pair<const char*, std::string> versions[] = {{"whole", whole},
                                                            {"cut in half", whole.substr(0, whole.size() / 2)},
                                                            {"its end cut", whole.substr(0, whole.size() - 20)},
                                                            {"a byte changed", flipped}};
    for (const auto& [how, bytes] : versions) {
      SCOPED_TRACE(entry.path().filename().string() + ", " + how);
      std::string decodeReason, checkReason;
      SDL_Surface* decoded = eng::decodePicture(bytes, decodeReason, 1u << 20);
      const bool opaque = eng::isOpaque(decoded);  // as decoded, before any conversion
      decoded = eng::toRendererFormat(decoded);
      eng::PictureCheck check;
      const bool checked = eng::checkPicture(bytes, checkReason, 1u << 20, check);
      ASSERT_EQ(checked, decoded != nullptr) << checkReason << " / " << decodeReason;
      if (decoded) {
        EXPECT_EQ((std::array{check.width, check.height}), (std::array{decoded->w, decoded->h}));
        EXPECT_EQ(check.opaque, opaque);
      } else {
        EXPECT_EQ(checkReason, decodeReason);
      }
      SDL_FreeSurface(decoded);
    }
    ++files;
  }
  EXPECT_GE(files, 10);
}
