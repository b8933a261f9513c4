// Loading pictures: one copy per file, a clear message once per file that can't be read, and one pixel
// format whatever the file held.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/texture.h"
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

TEST(TextureCache, AFileThatCannotBeReadGivesNothingAndOneMessage) {
  TempFolder dir;
  const std::string cases[] = {dir.file("missing.png"), dir.write("junk.png", "not a picture at all"),
                               dir.write("empty.png", ""), ""};
  for (const std::string& file : cases) {
    eng::TextureCache cache;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(cache.load(file)) << file;
    EXPECT_FALSE(cache.load(file)) << file;
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot load picture " + file), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
    EXPECT_EQ(cache.size(), 0u);
  }
}

TEST(TextureCache, EveryPictureIsHeldIn32BitsWithItsColours) {
  TempFolder dir;
  std::string file = dir.file("rgb24.bmp");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 30));
  ASSERT_EQ(SDL_SaveBMP(s, file.c_str()), 0);
  SDL_FreeSurface(s);

  eng::TextureCache cache;
  eng::Ref<eng::Texture> t = cache.load(file);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->surface()->format->BytesPerPixel, 4);
  EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(t->surface()->format->format));
  Uint8 r, g, b, a;
  SDL_GetRGBA(*static_cast<Uint32*>(t->surface()->pixels), t->surface()->format, &r, &g, &b, &a);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{10, 200, 30}));
  EXPECT_EQ(a, 255);
}
