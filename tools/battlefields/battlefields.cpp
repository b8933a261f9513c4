// The six level layouts read with the layout reader and drawn offscreen, each with a hero armature in cover
// at its trench spot and the top bar's pictures over the sky, side by side on one contact sheet.
//   battlefields --headless --screenshot FILE [--level N] [--pose MOVEMENT] [--spots]
//                [--enemy NAME MOVEMENT TAG [X]] [--frame N] [--crop X Y W H]
// --level N draws that battlefield alone at full size; --pose plays another hero movement; --spots marks every
// spawn point on the screen with the box an enemy standing there is hit in. --enemy stands that armature at
// every point of the tag (or at the first one, moved to x X), playing the movement, and draws the frame N
// frames in (default 20); --crop keeps only that rectangle of a single battlefield (design units, y up).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_assets.h"
#include "engine/anim/armature.h"
#include "engine/examples/example.h"
#include "engine/io/layout_reader.h"
#include "engine/render/pixman_renderer.h"
#include "engine/render/sprite.h"

namespace {

constexpr int kLevels = 6;
constexpr int kW = 640, kH = 1136;

eng::Ref<eng::Texture> markerTexture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 40, 40, 90));
  SDL_Rect inner{4, 4, 92, 92};
  SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 40, 40, 40));
  return eng::make<eng::Texture>("spawn-marker", s);
}

// The top bar's pictures where the battle puts them, so the sheet shows the band they need.
void addTopBar(eng::Node& layer) {
  auto place = [&layer](const std::string& file, float x, float y, eng::Vec2 anchor) {
    eng::Ref<eng::Sprite> s = eng::Sprite::create(file);
    s->setAnchorPoint(anchor);
    s->setPosition(x, y);
    layer.addChild(s, 999);
  };
  // Digits cut from the battle's own digit strips.
  auto number = [&layer](const std::string& strip, float x, std::initializer_list<int> digits) {
    constexpr float w = battle_assets::kDigitWidth, h = battle_assets::kDigitHeight;
    for (int d : digits) {
      eng::Ref<eng::Sprite> digit = eng::Sprite::create(strip, {w * static_cast<float>(d), 0, w, h});
      digit->setPosition(x, kH - 45);
      layer.addChild(digit, 999);
      x += w;
    }
  };
  place("pics/ui_game_medal_icon.png", 30, kH - 80, {0, 0});
  number("pics/ui_game_medal_number.png", 110, {0, 0, 0, 0});
  for (const char* bar : {"board", "below", "above"})
    place("pics/ui_game_blood_" + std::string(bar) + ".png", 320, kH - 40, {0.5f, 0.5f});
  place("pics/ui_game_enemy_icon.png", 425, kH - 75, {0, 0});
  number("pics/ui_game_enemy_number.png", 490, {5, 0});
}

// An enemy to stand at spawn points: the soldiers who wait behind cover stand 15 above their point, as the
// battle places them.
struct Enemy {
  std::string armature, movement;
  int tag = 0;
  bool moved = false;
  float x = 0;
};

bool placeEnemies(eng::Director& director, eng::Node& root, const Enemy& enemy, std::string& error) {
  director.searchPaths().setSearchPaths({"animate/" + enemy.armature});
  if (!director.armatures().addFile(director.searchPaths().fullPath(enemy.armature + ".ExportJson"))) {
    error = director.armatures().lastError();
    return false;
  }
  const int kind = std::atoi(enemy.armature.c_str() + 3);
  const float offset = (kind >= 1 && kind <= 5) || kind == 10 || kind == 11 ? 15.0f : 0.0f;
  for (const eng::Ref<eng::Node>& child : std::vector<eng::Ref<eng::Node>>(root.children())) {
    if (child->tag() != enemy.tag) continue;
    eng::Ref<eng::Armature> a = eng::Armature::create(enemy.armature);
    a->setPosition(enemy.moved ? enemy.x : child->positionX(), child->positionY() + offset);
    root.addChild(a, child->zOrder() - 2);
    a->play(enemy.movement);
    if (enemy.moved) return true;
  }
  return true;
}

// One battlefield as the battle builds it: the layout under a layer, the hero under the layout at z 100.
eng::Ref<eng::Scene> battlefield(eng::Director& director, int level, bool spots, const std::string& pose,
                                 const Enemy& enemy, std::string& error) {
  char file[32];
  std::snprintf(file, sizeof file, "level%02d.json", level);
  director.searchPaths().setSearchPaths({"level", "level/gamebg_landscape"});
  eng::Ref<eng::Node> root = eng::readLayout(file, error);
  if (!root) return nullptr;
  eng::Ref<eng::Scene> scene = eng::Scene::create(file);
  eng::Ref<eng::Layer> layer = eng::make<eng::Layer>();
  scene->addChild(layer);
  layer->addChild(root, 0);

  if (spots) {
    eng::Ref<eng::Texture> marker = markerTexture();
    // Over a copy: the markers join the same children.
    for (const eng::Ref<eng::Node>& child : std::vector<eng::Ref<eng::Node>>(root->children()))
      if (battle_assets::isSpawnTag(child->tag())) {
        eng::Ref<eng::Sprite> box = eng::Sprite::createWithTexture(marker);
        box->setAnchorPoint({0.5f, 0});
        box->setPosition(child->positionX(), child->positionY() + 50);
        root->addChild(box, child->zOrder() - 2);
      }
  }

  const std::string armature = "pc0" + std::to_string(level);
  director.searchPaths().setSearchPaths({"animate/" + armature});
  if (!director.armatures().addFile(director.searchPaths().fullPath(armature + ".ExportJson"))) {
    error = director.armatures().lastError();
    return nullptr;
  }
  eng::Ref<eng::Armature> hero = eng::Armature::create(armature);
  hero->setPosition(282, 15);  // where its run-in stops
  root->addChild(hero, 100);
  hero->play(pose);

  if (!enemy.armature.empty() && !placeEnemies(director, *root, enemy, error)) return nullptr;

  director.searchPaths().setSearchPaths({});
  addTopBar(*layer);
  return scene;
}

SDL_Surface* drawn(eng::Director& director, eng::Ref<eng::Scene> scene, int frames, std::string& error) {
  director.runWithScene(std::move(scene));
  for (int i = 0; i < frames; ++i) director.stepFrame(false);
  std::unique_ptr<eng::OffscreenRenderer> renderer = eng::OffscreenRenderer::create(error);
  if (!renderer) return nullptr;
  director.drawScene(*renderer);
  return renderer->capture(error);
}

}  // namespace

int main(int argc, char** argv) {
  // Our own options first; the rest goes to the shared example command line.
  int only = 0;
  bool spots = false;
  std::string pose = "pc_stop_cover_left";
  std::string screenshot;
  Enemy enemy;
  int frames = 20;
  SDL_Rect crop{0, 0, 0, 0};
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--level" && i + 1 < argc)
      only = std::atoi(argv[++i]);
    else if (arg == "--pose" && i + 1 < argc)
      pose = argv[++i];
    else if (arg == "--enemy" && i + 3 < argc) {
      enemy.armature = argv[++i];
      enemy.movement = argv[++i];
      enemy.tag = std::atoi(argv[++i]);
      if (i + 1 < argc && argv[i + 1][0] != '-') {
        enemy.moved = true;
        enemy.x = static_cast<float>(std::atof(argv[++i]));
      }
    } else if (arg == "--frame" && i + 1 < argc)
      frames = std::atoi(argv[++i]);
    else if (arg == "--crop" && i + 4 < argc) {
      crop.x = std::atoi(argv[++i]);
      crop.y = std::atoi(argv[++i]);
      crop.w = std::atoi(argv[++i]);
      crop.h = std::atoi(argv[++i]);
    } else if (arg == "--spots")
      spots = true;
    else if (arg == "--screenshot" && i + 1 < argc)
      screenshot = argv[++i];
    else
      rest.push_back(argv[i]);
  }
  examples::Example example(static_cast<int>(rest.size()), rest.data(), "battlefields");
  const bool cropped = crop.w > 0 && crop.h > 0;
  if (!example.ok() || !example.headless() || screenshot.empty() || only < 0 || only > kLevels || frames < 0 ||
      (cropped && (!only || crop.x < 0 || crop.y < 0 || crop.x + crop.w > kW || crop.y + crop.h > kH))) {
    std::fprintf(stderr,
                 "usage: battlefields --headless --screenshot FILE [--level N] [--pose MOVEMENT] [--spots] "
                 "[--enemy NAME MOVEMENT TAG [X]] [--frame N] [--crop X Y W H] [--assets DIR]\n");
    return 2;
  }
  eng::Director& director = example.director();

  const int first = only ? only : 1, last = only ? only : kLevels;
  const int cellW = cropped ? crop.w : only ? kW : kW / 2, cellH = cropped ? crop.h : only ? kH : kH / 2;
  const int columns = only ? 1 : 3, rows = only ? 1 : 2;
  SDL_Surface* sheet = nullptr;
  std::string error;
  for (int level = first; level <= last && error.empty(); ++level) {
    eng::Ref<eng::Scene> scene = battlefield(director, level, spots, pose, enemy, error);
    SDL_Surface* picture = scene ? drawn(director, scene, frames, error) : nullptr;
    if (!picture) break;
    if (!sheet) sheet = SDL_CreateRGBSurfaceWithFormat(0, cellW * columns, cellH * rows, 32, picture->format->format);
    const int cell = level - first;
    SDL_Rect to{cell % columns * cellW, cell / columns * cellH, cellW, cellH};
    // The crop is given with y up, as design units are; the picture's rows run down.
    const SDL_Rect from{crop.x, kH - crop.y - crop.h, crop.w, crop.h};
    if (SDL_SoftStretchLinear(picture, cropped ? &from : nullptr, sheet, &to) != 0) error = SDL_GetError();
    SDL_FreeSurface(picture);
  }
  if (error.empty() && sheet && IMG_SavePNG(sheet, screenshot.c_str()) != 0) error = IMG_GetError();
  SDL_FreeSurface(sheet);
  if (!error.empty()) {
    std::fprintf(stderr, "battlefields: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
