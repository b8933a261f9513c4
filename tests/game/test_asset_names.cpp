// Every name the title and the heroes load or play must exist in the generated asset tree, with the loop
// setting the code relies on: the introduction and every hero state advance on completion events.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "actors/hero_kinds.h"
#include "engine/anim/armature_data.h"
#include "title/title_assets.h"

namespace {

const std::filesystem::path kAssets = SANDBAG_ASSETS;

::testing::AssertionResult readArmature(const std::string& name, eng::ArmatureData& out) {
  std::filesystem::path file = kAssets / "animate" / name / (name + ".ExportJson");
  std::ifstream in(file, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << file << " is missing";
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!eng::parseArmature(text.str(), file.string(), out, error)) return ::testing::AssertionFailure() << error;
  return ::testing::AssertionSuccess();
}

void expectMovement(const eng::ArmatureData& data, const std::string& name, title_assets::Loop loop) {
  const eng::MovementData* m = data.movement(name);
  ASSERT_NE(m, nullptr) << data.name << " has no movement \"" << name << "\"";
  if (loop == title_assets::Loop::Once) {
    EXPECT_FALSE(m->loop) << name << " must end with a completion event";
  } else if (loop == title_assets::Loop::Loop) {
    EXPECT_TRUE(m->loop) << name << " must loop";
  }
}

TEST(AssetNames, TheTitleArmatureHoldsEveryMovementTheTitlePlays) {
  eng::ArmatureData data;
  ASSERT_TRUE(readArmature(title_assets::kArmature, data));
  EXPECT_EQ(data.name, title_assets::kArmature);
  for (const title_assets::MovementUse& use : title_assets::kMovementUses) expectMovement(data, *use.name, use.loop);
  for (const auto* family : {&title_assets::kMissionPictures, &title_assets::kMissionButtons})
    for (const std::string& name : *family) expectMovement(data, name, title_assets::Loop::Either);
  for (const std::string& name : title_assets::kBadges) expectMovement(data, name, title_assets::Loop::Either);
}

TEST(AssetNames, EveryHeroHoldsTheNineStateMovementsNoneOfThemLooping) {
  for (int kind = 1; kind <= kHeroKinds; ++kind) {
    const HeroKindInfo& info = *heroKindInfo(kind);
    eng::ArmatureData data;
    ASSERT_TRUE(readArmature(std::string(info.armature), data));
    EXPECT_EQ(data.name, info.armature);
    EXPECT_EQ(std::string(info.armature) + ".ExportJson", info.file);
    for (const std::string* name : hero_movement::kAll) expectMovement(data, *name, title_assets::Loop::Once);
  }
}

TEST(AssetNames, EverySoundOfTheTitleAndTheHeroesExists) {
  std::vector<std::string_view> sounds(title_assets::kEffects.begin(), title_assets::kEffects.end());
  sounds.push_back(title_assets::kMusic);
  sounds.push_back(kHeroCoverMoveSound);
  for (int kind = 1; kind <= kHeroKinds; ++kind) {
    const HeroKindInfo& info = *heroKindInfo(kind);
    sounds.insert(sounds.end(), {info.runSound, info.readySound, info.shotSound, info.victorySounds[0]});
    if (!info.victorySounds[1].empty()) sounds.push_back(info.victorySounds[1]);
  }
  EXPECT_EQ(sounds.size(), 5u + 27u);
  for (std::string_view name : sounds)
    EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "sound" / name)) << name;
}

TEST(AssetNames, TheMedalDigitStripHoldsTenCellsOf29By42) {
  EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "pics" / title_assets::kMedalIcon));
  SDL_Surface* strip = IMG_Load((kAssets / "pics" / title_assets::kMedalDigits).string().c_str());
  ASSERT_NE(strip, nullptr) << IMG_GetError();
  EXPECT_GE(strip->w, 290);
  EXPECT_GE(strip->h, 42);
  SDL_FreeSurface(strip);
}

}  // namespace
