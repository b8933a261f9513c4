#pragma once
// The battle layer over stand-in assets: every armature it loads (enemies' too), with each movement two frames
// long and showing one 100 × 100 box centred on its node (so buttons have boxes to hit), small pictures, silent
// sounds and six layouts that hold every spawn tag. Timings and flags can then be checked frame by frame.
#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/enemy_kinds.h"
#include "actors/hero_kinds.h"
#include "battle/battle_assets.h"
#include "battle/game_start_scene.h"
#include "enemy_names.h"
#include "engine/audio/sound_engine.h"
#include "engine/input/touch.h"
#include "game_assets_fixture.h"
#include "title/title_assets.h"

class BattleTest : public GameAssetsTest {
protected:
  static constexpr int kMoveFrames = 2;
  // A node of each stand-in layout whose tag tells which layout was read.
  static constexpr int kLayoutMarkerTag = 900;

  void SetUp() override {
    GameAssetsTest::SetUp();
    using namespace battle_assets;
    std::vector<std::string> ui{
        kPauseButton,   kLoading,     kHelpAsk,       kHelpPlayHint, kHelpExit,     kHelpYes,      kHelpNo,
        kPauseBoard,    kPauseShade,  kPauseBack,     kPauseRestart, kPausePlay,    kPauseTitle,   kGameOverShade,
        kGameOverBoard, kRetryButton, kEndBackButton, kNextButton,   kSuccessBoard, kEndingBoard1, kEndingBoard2};
    ui.insert(ui.end(), kStartBoards.begin(), kStartBoards.end());
    ui.insert(ui.end(), kRateBoards.begin(), kRateBoards.end());
    ui.insert(ui.end(), kNoMissEnds.begin(), kNoMissEnds.end());
    for (const RosterEntry& e : kRoster)
      for (const std::string* m : {&e.button, &e.locked, &e.marker, &e.unlockHint})
        if (!m->empty()) ui.push_back(*m);
    ui.insert(ui.end(), kHelpPages.begin(), kHelpPages.end());
    ui.insert(ui.end(), kHelpTabs.begin(), kHelpTabs.end());
    writeBoxArmature(kBoards, ui);
    std::vector<std::string> banners{kNoMissBonusBanner, kContact, kNoMiss, kClear, kClearPerfect};
    banners.insert(banners.end(), kMissionBanners.begin(), kMissionBanners.end());
    banners.insert(banners.end(), kMissBanners.begin(), kMissBanners.end());
    writeBoxArmature(kBanners, banners);
    writeBoxArmature("bullet01",
                     {"pc_bullet01", "pc_bullet02", "pc_bullet03", "pc_bullet04", "pc_bullet05", "pc_bullet06"});
    writeShotArmature();
    for (int kind = 1; kind <= kHeroKinds; ++kind) {
      std::vector<std::string> moves;
      for (const std::string* m : hero_movement::kAll) moves.push_back(*m);
      writeBoxArmature(std::string(heroKindInfo(kind)->armature), moves);
    }
    for (const std::string* p : {&kMedalIcon, &kEnemyIcon, &kHealthBoard, &kHealthBelow, &kDangerHint, &kMissHint,
                                 &kShotWarningMarker, &kNewBestStamp, &kMissStamp})
      writePicture("pics/" + *p, 40, 40);
    writePicture("pics/" + kHealthAbove, 200, 20);
    writePicture("pics/" + kBossBarBoard, 360, 30);
    writePicture("pics/" + kBossBarFill, 360, 30);
    writePicture("pics/" + kMedalDigits, 290, 42);
    writePicture("pics/" + kEnemyDigits, 290, 42);
    writePicture("level/gamebg_landscape/ground.png", 640, 200);
    for (int mission = 1; mission <= kMissions; ++mission) writeLayout(mission);
    for (const enemy_kinds::EnemyKindInfo& info : enemy_kinds::kKinds) {
      const std::set<std::string> moves = kindMovements(info);
      writeBoxArmature(std::string(info.armature), {moves.begin(), moves.end()});
      for (const std::string& sound : kindSounds(info)) writeSound(sound);
    }
    for (std::string_view s : kHeroSounds) writeSound(std::string(s));
    for (std::string_view s : kBattleSounds) writeSound(std::string(s));
    for (std::string_view s : kUnlistedSounds) writeSound(std::string(s));
    writeSound(std::string(kMusic));
    // The title a battle leaves for.
    std::vector<std::string> title;
    for (const title_assets::MovementUse& use : title_assets::kMovementUses) title.push_back(*use.name);
    for (const auto* list : {&title_assets::kMissionPictures, &title_assets::kMissionButtons})
      title.insert(title.end(), list->begin(), list->end());
    title.insert(title.end(), title_assets::kLockedMissionPictures.begin(), title_assets::kLockedMissionPictures.end());
    title.insert(title.end(), title_assets::kBadges.begin(), title_assets::kBadges.end());
    writeBoxArmature(title_assets::kArmature, title);
    for (std::string_view s : title_assets::kEffects) writeSound(std::string(s));
  }

  void writePicture(const std::string& relative, int w, int h) {
    writeFile(relative, "");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    IMG_SavePNG(s, (root() / relative).string().c_str());
    SDL_FreeSurface(s);
  }

  // `longer` gives some movements a length of their own.
  void writeBoxArmature(const std::string& name, const std::vector<std::string>& movements, int frames = kMoveFrames,
                        const std::map<std::string, int>& longer = {}) {
    writePicture("animate/" + name + "/box.png", 100, 100);
    std::string list;
    for (const std::string& m : movements) {
      const auto own = longer.find(m);
      list += std::string(list.empty() ? "" : ",") + R"({"name": ")" + m + R"(", "frames": )" +
              std::to_string(own != longer.end() ? own->second : frames) +
              R"(, "loop": false, "tracks": [{"bone": "box", "keys": [{"frame": 0}]}]})";
    }
    writeFile("animate/" + name + "/" + name + ".ExportJson",
              R"({"name": ")" + name + R"(", "textures": [{"name": "box", "file": "box.png", "x": 0, "y": 0,
                 "w": 100, "h": 100}], "bones": [{"name": "box", "parent": "", "z": 0, "pictures": ["box"]}],
                 "movements": [)" +
                  list + "]}");
  }

  void writeShotArmature(const std::map<std::string, int>& longer = {}) {
    writeBoxArmature("bullet02",
                     {"npc_gunbullet", "npc_cannonbullet", "boss_gunbullet", "boss_cannonbullet", "npc_gunsplash",
                      "npc_cannonsplash", "boss_gunsplash", "boss_cannonsplash", "npc_washit"},
                     kMoveFrames, longer);
  }

  // Every spawn tag (or the ones given), walkers' points beyond the edges, and a marker naming the mission.
  void writeLayout(int mission,
                   std::vector<int> tags = {100, 100, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 191, 192}) {
    std::string children = R"({"kind": "picture", "file": "ground.png", "tag": 1, "x": 320, "y": 100, "z": -1})";
    children += R"(, {"kind": "node", "tag": )" + std::to_string(kLayoutMarkerTag + mission) + "}";
    int i = 0;
    for (int tag : tags) {
      const int x = tag == 100 || tag == 160 ? 120 + 150 * (i++ % 3) : -100;
      children += R"(, {"kind": "node", "tag": )" + std::to_string(tag) + R"(, "x": )" + std::to_string(x) +
                  R"(, "y": 500, "z": 20})";
    }
    writeFile("level/" + battle_assets::levelFile(mission), R"({"kind": "node", "children": [)" + children + "]}");
  }

  // A new director over the same assets, for the next case of a table.
  void restart() {
    GameAssetsTest::TearDown();
    GameAssetsTest::SetUp();
  }

  // Runs a new battle for the mission (1 … 6; "missionselect" as the mission select leaves it).
  GameStartScene& start(int mission = 1) {
    director().settings().setString("missionselect", std::to_string(mission));
    return startAsStored();
  }
  GameStartScene& startAsStored() {
    eng::Ref<eng::Scene> scene = GameStartScene::createScene();
    director().runWithScene(scene);
    layer_ = eng::layerOf<GameStartScene>(scene.get());
    return *layer_;
  }
  // Runs frames until the battle proper has begun (help already seen) or gives up.
  void untilBattle(int limit = 600) {
    for (int i = 0; i < limit && layer_->state().battleStarted != 1; ++i) frames(1);
    ASSERT_EQ(layer_->state().battleStarted, 1);
  }
  void touch(eng::TouchPhase phase, float x, float y, int id = 0) {
    director().touches().queue(phase, id, {x, y});
    frames(1);
  }
  void tapNode(eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Rect box = node->boundingBox();
    const float x = box.x + box.width / 2, y = box.y + box.height / 2;
    touch(eng::TouchPhase::Began, x, y);
    touch(eng::TouchPhase::Ended, x, y);
  }
  eng::Node* named(const std::string& name) const { return layer_->childByName(name); }

  GameStartScene* layer_ = nullptr;
};
