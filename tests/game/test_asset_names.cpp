// Every name the title, the heroes and the battle's boards load or play must exist in the generated asset
// tree, with the loop setting the code relies on: the introduction and every hero state advance on completion
// events.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
  for (const auto* family : {&title_assets::kBadges, &title_assets::kLockedMissionPictures})
    for (const std::string& name : *family) expectMovement(data, name, title_assets::Loop::Either);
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

// Every movement the battle plays on its shots, banners and boards. The game restarts a flight at each of its
// ends, so a flight may loop or not; a burst or the glint on a struck enemy must end, for its end removes the
// shot; a banner must end and hold its last frame (the mission title and the miss count stay up until
// replaced). Board pieces play when their board is built and are shown later, some while the game is paused:
// they hold their last pose; the loading overlay and the play hint keep moving for as long as they are up.
struct BattleMovement {
  const char* armature;
  const char* name;
  title_assets::Loop loop;
};
constexpr title_assets::Loop kEither = title_assets::Loop::Either, kOnce = title_assets::Loop::Once,
                             kLoops = title_assets::Loop::Loop;
const BattleMovement kBattleMovements[] = {
    {"bullet01", "pc_bullet01", kEither},
    {"bullet01", "pc_bullet02", kEither},
    {"bullet01", "pc_bullet03", kEither},
    {"bullet01", "pc_bullet04", kEither},
    {"bullet01", "pc_bullet05", kEither},
    {"bullet01", "pc_bullet06", kEither},
    {"bullet02", "npc_gunbullet", kEither},
    {"bullet02", "npc_cannonbullet", kEither},
    {"bullet02", "boss_gunbullet", kEither},
    {"bullet02", "boss_cannonbullet", kEither},
    {"bullet02", "npc_gunsplash", kOnce},
    {"bullet02", "npc_cannonsplash", kOnce},
    {"bullet02", "boss_gunsplash", kOnce},
    {"bullet02", "boss_cannonsplash", kOnce},
    {"bullet02", "npc_washit", kOnce},
    {"ui_gamepoint", "mission01", kOnce},
    {"ui_gamepoint", "mission02", kOnce},
    {"ui_gamepoint", "mission03", kOnce},
    {"ui_gamepoint", "mission04", kOnce},
    {"ui_gamepoint", "mission05", kOnce},
    {"ui_gamepoint", "mission06", kOnce},
    {"ui_gamepoint", "nomissbonus", kOnce},
    {"ui_gamepoint", "contact", kOnce},
    {"ui_gamepoint", "no_miss", kOnce},
    {"ui_gamepoint", "1_miss", kOnce},
    {"ui_gamepoint", "2_miss", kOnce},
    {"ui_gamepoint", "3_miss", kOnce},
    {"ui_gamepoint", "clear", kOnce},
    {"ui_gamepoint", "clear_perfect", kOnce},
    {"ui_game", "ui_game_pause_pausebutton", kOnce},
    {"ui_game", "ui_game_loading", kLoops},
    {"ui_game", "ui_game_start_nomissbonus01", kOnce},
    {"ui_game", "ui_game_start_nomissbonus02", kOnce},
    {"ui_game", "ui_game_start_nomissbonus03", kOnce},
    {"ui_game", "ui_game_start_nomissbonus04", kOnce},
    {"ui_game", "ui_game_start_nomissbonus05", kOnce},
    {"ui_game", "ui_game_start_nomissbonus06", kOnce},
    {"ui_game", "ui_game_helpask", kOnce},
    {"ui_game", "ui_game_help01", kOnce},
    {"ui_game", "ui_game_help02", kOnce},
    {"ui_game", "ui_game_help03", kOnce},
    {"ui_game", "ui_game_help_playhint", kLoops},
    {"ui_game", "ui_game_help_help01button", kOnce},
    {"ui_game", "ui_game_help_help02button", kOnce},
    {"ui_game", "ui_game_help_help03button", kOnce},
    {"ui_game", "ui_game_help_helpexitbutton", kOnce},
    {"ui_game", "ui_game_help_yesbutton", kOnce},
    {"ui_game", "ui_game_help_nobutton", kOnce},
    {"ui_game", "ui_game_pause_board", kOnce},
    {"ui_game", "ui_game_pause_darkbg", kOnce},
    {"ui_game", "ui_game_pause_backbutton", kOnce},
    {"ui_game", "ui_game_pause_restartbutton", kOnce},
    {"ui_game", "ui_game_pause_playbutton", kOnce},
    {"ui_game", "ui_game_pause", kOnce},
    {"ui_game", "ui_game_store_defaultbutton_standby", kOnce},
    {"ui_game", "ui_game_store_defaultbutton_selected", kOnce},
    {"ui_game", "ui_game_store_gunerbutton_standby", kOnce},
    {"ui_game", "ui_game_store_gunerbutton_selected", kOnce},
    {"ui_game", "ui_game_store_gunerbutton_m01locked", kOnce},
    {"ui_game", "ui_game_store_tankbutton_standby", kOnce},
    {"ui_game", "ui_game_store_tankbutton_selected", kOnce},
    {"ui_game", "ui_game_store_tankbutton_m02locked", kOnce},
    {"ui_game", "ui_game_store_ufobutton_standby", kOnce},
    {"ui_game", "ui_game_store_ufobutton_selected", kOnce},
    {"ui_game", "ui_game_store_ufobutton_m03locked", kOnce},
    {"ui_game", "ui_game_store_walkerbutton_standby", kOnce},
    {"ui_game", "ui_game_store_walkerbutton_selected", kOnce},
    {"ui_game", "ui_game_store_walkerbutton_m04locked", kOnce},
    {"ui_game", "ui_game_store_ironsuitbutton_standby", kOnce},
    {"ui_game", "ui_game_store_ironsuitbutton_selected", kOnce},
    {"ui_game", "ui_game_store_ironsuitbutton_m05locked", kOnce},
    {"ui_game", "ui_game_failed_todarkbg", kOnce},
    {"ui_game", "ui_game_failedboard", kOnce},
    {"ui_game", "ui_game_endscore_retrybutton", kOnce},
    {"ui_game", "ui_game_endscore_backbutton", kOnce},
    {"ui_game", "ui_game_succeedboard", kOnce},
    {"ui_game", "ui_game_succeedboard_onemissrate", kOnce},
    {"ui_game", "ui_game_succeedboard_twomissrate", kOnce},
    {"ui_game", "ui_game_succeedboard_threemissrate", kOnce},
    {"ui_game", "ui_game_succeedboard_manymissrate", kOnce},
    {"ui_game", "ui_game_endscore_nextbutton", kOnce},
    {"ui_game", "ui_game_end_nomissbonus01", kOnce},
    {"ui_game", "ui_game_end_nomissbonus02", kOnce},
    {"ui_game", "ui_game_end_nomissbonus03", kOnce},
    {"ui_game", "ui_game_end_nomissbonus04", kOnce},
    {"ui_game", "ui_game_end_nomissbonus05", kOnce},
    {"ui_game", "ui_game_perfectendboard01", kOnce},
    {"ui_game", "ui_game_perfectendboard02", kOnce},
};

template <size_t N>
void expectMovements(const BattleMovement (&uses)[N]) {
  std::map<std::string, eng::ArmatureData> read;
  for (const BattleMovement& use : uses) {
    auto [entry, fresh] = read.try_emplace(use.armature);
    if (fresh) {
      ASSERT_TRUE(readArmature(use.armature, entry->second));
      EXPECT_EQ(entry->second.name, use.armature);
    }
    expectMovement(entry->second, use.name, use.loop);
  }
}

// The enemies' movements. Each is a behaviour step that advances on its completion event, so none may loop.
// "S" stands for both sides ("left" and "right"); the riflemen's own rows follow below.
struct EnemyMovements {
  std::string armature;
  std::vector<std::string> names;
};
const EnemyMovements kEnemyMovements[] = {
    {"npc06",
     {"npc06_S_move_cover", "npc06_S_move_scout", "npc06_S_stop_coveroff", "npc06_S_stop_fire", "npc06_S_dead",
      "npc06_S_dead_-10", "npc06_S_hit", "npc06_S_wronghit"}},
    {"npc07",
     {"npc07_S_move_scout", "npc07_S_stop_holdfireL", "npc07_S_stop_holdfireM", "npc07_S_stop_holdfireR",
      "npc07_S_stop_fire_left", "npc07_S_stop_fire_middle", "npc07_S_stop_fire_right", "npc07_S_dead", "npc07_S_hit"}},
    {"npc08",
     {"npc08_move_scout_left", "npc08_move_scout_right", "npc08_stop_holdfireL", "npc08_stop_holdfireM",
      "npc08_stop_holdfireR", "npc08_stop_launch_left", "npc08_stop_launch_middle", "npc08_stop_launch_right",
      "npc08_stop_fire_left", "npc08_stop_fire_middle", "npc08_stop_fire_right", "npc08_dead", "npc08_hit"}},
    {"npc09",
     {"npc09_move_scout_left", "npc09_move_scout_right", "npc09_move_launcher_left", "npc09_move_launcher_right",
      "npc09_stop_fire_left", "npc09_stop_fire_middle", "npc09_stop_fire_right", "npc09_dead", "npc09_hit"}},
    {"npc10",
     {"npc10_cover", "npc10_scout", "npc10_move_left", "npc10_move_right", "npc10_fire01", "npc10_fire02",
      "npc10_fire03", "npc10_surrender", "npc10_hit", "npc10_hit_+4", "npc10_hit_-4"}},
    {"npc11", {"npc11_cover", "npc11_donotshoot", "npc11_canbeshoot", "npc11_hit_failed", "npc11_hit_saved"}},
    {"npc12", {"npc12_S_move_scout", "npc12_S_move_fire", "npc12_S_dead", "npc12_S_hit"}},
};

// Riflemen 1 to 5 share their rows; kinds 3 and 5 sweep their fire left, middle and right.
std::vector<EnemyMovements> allEnemyMovements() {
  std::vector<EnemyMovements> all;
  for (int kind = 1; kind <= 5; ++kind) {
    const std::string n = "npc0" + std::to_string(kind);
    EnemyMovements rifleman{n, {}};
    std::vector<std::string> rows = {"_cover", "_scout", "_hit", "_hit_+1", "_hit_-2", "_hit_+2"};
    if (kind == 3 || kind == 5)
      rows.insert(rows.end(), {"_fire_left", "_fire_middle", "_fire_right"});
    else
      rows.insert(rows.end(), {"_fire", "_fire_interval"});
    for (const std::string& row : rows) rifleman.names.push_back(n + row);
    all.push_back(rifleman);
  }
  for (const EnemyMovements& kind : kEnemyMovements) {
    EnemyMovements expanded{kind.armature, {}};
    for (const std::string& name : kind.names) {
      const std::size_t s = name.find("_S_");
      if (s == std::string::npos) {
        expanded.names.push_back(name);
        continue;
      }
      for (const char* side : {"_left_", "_right_"})
        expanded.names.push_back(name.substr(0, s) + side + name.substr(s + 3));
    }
    all.push_back(expanded);
  }
  return all;
}

TEST(AssetNames, EveryEnemyHoldsItsBehaviourMovementsNoneOfThemLooping) {
  for (const EnemyMovements& kind : allEnemyMovements()) {
    eng::ArmatureData data;
    ASSERT_TRUE(readArmature(kind.armature, data));
    EXPECT_EQ(data.name, kind.armature);
    for (const std::string& name : kind.names) expectMovement(data, name, title_assets::Loop::Once);
  }
}

TEST(AssetNames, TheBattleArmaturesHoldEveryMovementTheBattlePlays) { expectMovements(kBattleMovements); }

// Every movement of the five bosses is a step of their behaviour (walks, patterns, hits, deaths): each must end
// with a completion event or the boss stands still in it.
const BattleMovement kBossMovements[] = {
    {"npc13", "boss01_move_left_scout", kOnce},
    {"npc13", "boss01_move_right_scout", kOnce},
    {"npc13", "boss01_stop_holdfire", kOnce},
    {"npc13", "boss01_stop_fire_onemiddle", kOnce},
    {"npc13", "boss01_stop_fire_twoside", kOnce},
    {"npc13", "boss01_dead", kOnce},
    {"npc13", "boss01_hit", kOnce},
    {"npc14", "boss02_move_left_scout", kOnce},
    {"npc14", "boss02_move_right_scout", kOnce},
    {"npc14", "boss02_stop_merger", kOnce},
    {"npc14", "boss02_stop_merger_fireleft", kOnce},
    {"npc14", "boss02_stop_merger_firemiddle", kOnce},
    {"npc14", "boss02_stop_merger_fireright", kOnce},
    {"npc14", "boss02_stop_merger_firemiddltwo", kOnce},
    {"npc14", "boss02_stop_separate", kOnce},
    {"npc14", "boss02_move_separate_cannonmiddle", kOnce},
    {"npc14", "boss02_dead", kOnce},
    {"npc14", "boss02_hit", kOnce},
    {"npc15", "boss03_move_ballroll", kOnce},
    {"npc15", "boss03_move_ballroll_fire", kOnce},
    {"npc15", "boss03_stop_torobot", kOnce},
    {"npc15", "boss03_stop_toball", kOnce},
    {"npc15", "boss03_move_robotfire_left", kOnce},
    {"npc15", "boss03_move_robotfire_middle", kOnce},
    {"npc15", "boss03_move_robotfire_right", kOnce},
    {"npc15", "boss03_move_robotfireall_middle", kOnce},
    {"npc15", "boss03_move_robotlaunch_left", kOnce},
    {"npc15", "boss03_move_robotlaunch_middle", kOnce},
    {"npc15", "boss03_move_robotlaunch_right", kOnce},
    {"npc15", "boss03_dead", kOnce},
    {"npc15", "boss03_hit", kOnce},
    {"npc16", "boss04_move_left", kOnce},
    {"npc16", "boss04_move_right", kOnce},
    {"npc16", "boss04_stop_shieldoff", kOnce},
    {"npc16", "boss04_stop_shieldon", kOnce},
    {"npc16", "boss04_stop_fire_left", kOnce},
    {"npc16", "boss04_stop_fire_middle", kOnce},
    {"npc16", "boss04_stop_fire_right", kOnce},
    {"npc16", "boss04_stop_fire_middletwo", kOnce},
    {"npc16", "boss04_stop_launchone", kOnce},
    {"npc16", "boss04_dead", kOnce},
    {"npc16", "boss04_hit", kOnce},
    {"npc17", "boss05_move_left", kOnce},
    {"npc17", "boss05_move_right", kOnce},
    {"npc17", "boss05_stop_showweapon", kOnce},
    {"npc17", "boss05_stop_hideweapon", kOnce},
    {"npc17", "boss05_stop_mingunfireinside", kOnce},
    {"npc17", "boss05_stop_mingunfiremiddle", kOnce},
    {"npc17", "boss05_stop_mingunfireoutside", kOnce},
    {"npc17", "boss05_stop_riflefiremiddle", kOnce},
    {"npc17", "boss05_stop_launchleft", kOnce},
    {"npc17", "boss05_stop_launchmiddle", kOnce},
    {"npc17", "boss05_stop_launchright", kOnce},
    {"npc17", "boss05_stop_launchall", kOnce},
    {"npc17", "boss05_dead", kOnce},
    {"npc17", "boss05_hit", kOnce},
};

TEST(AssetNames, EveryBossHoldsEachMovementOfItsBehaviourAndNoneLoops) { expectMovements(kBossMovements); }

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
  for (std::string_view name : sounds) EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "sound" / name)) << name;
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
