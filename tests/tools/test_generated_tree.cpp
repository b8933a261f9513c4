// Contracts of the generated asset tree that the game and the engine rely on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/anim/armature_data.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/render_pixels.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = SANDBAG_ASSETS;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct PngSize {
  int w = 0, h = 0;
};

PngSize pngSize(const fs::path& p) {
  const std::string bytes = readAll(p);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {};
  auto be32 = [&](std::size_t at) {
    int v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

const std::vector<std::string> kArmatures = {"sample", "ui_title", "ui_game", "pc01",  "pc02",  "pc03",  "pc04",
                                             "pc05",   "pc06",     "npc01",   "npc02", "npc03", "npc04", "npc05",
                                             "npc06",  "npc07",    "npc08",   "npc09", "npc10", "npc11", "npc12"};

fs::path armatureFile(const std::string& name) { return kRoot / "animate" / name / (name + ".ExportJson"); }

TEST(GeneratedTree, AtlasPicturesStayInsideTheirSheetAndTwoPixelsApart) {
  constexpr int kPadding = 2;
  for (const std::string& name : kArmatures) {
    SCOPED_TRACE(name);
    const auto doc = nlohmann::json::parse(readAll(armatureFile(name)));
    std::map<std::string, PngSize> sheets;
    struct Box {
      std::string name, file;
      int x, y, w, h;
    };
    std::vector<Box> boxes;
    for (const auto& t : doc.at("textures")) {
      const std::string file = t.at("file");
      if (!sheets.contains(file)) sheets[file] = pngSize(kRoot / "animate" / name / file);
      const PngSize sheet = sheets[file];
      Box b{t.at("name"), file, t.at("x"), t.at("y"), t.at("w"), t.at("h")};
      EXPECT_GT(sheet.w, 0) << file << " is not a readable PNG";
      EXPECT_TRUE(b.x >= kPadding && b.y >= kPadding && b.x + b.w + kPadding <= sheet.w &&
                  b.y + b.h + kPadding <= sheet.h)
          << b.name << " leaves its sheet or its padding";
      for (const Box& o : boxes) {
        if (o.file != b.file) continue;
        EXPECT_TRUE(b.x >= o.x + o.w + kPadding || o.x >= b.x + b.w + kPadding || b.y >= o.y + o.h + kPadding ||
                    o.y >= b.y + b.h + kPadding)
            << b.name << " touches " << o.name;
      }
      boxes.push_back(b);
    }
  }
}

TEST(GeneratedTree, DigitStripsHoldTenCellsOf29By42) {
  for (const char* strip : {"ui_game_medal_number.png", "ui_game_enemy_number.png"}) {
    const PngSize size = pngSize(kRoot / "pics" / strip);
    EXPECT_EQ(size.w, 290) << strip;
    EXPECT_EQ(size.h, 42) << strip;
  }
}

struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
  bool sizesAgree = false;
};

Wav readWav(const fs::path& p) {
  const std::string b = readAll(p);
  Wav w;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0 || b.compare(36, 4, "data") != 0)
    return w;
  auto le = [&](std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  w.format = static_cast<int>(le(20, 2));
  w.channels = static_cast<int>(le(22, 2));
  w.rate = static_cast<int>(le(24, 4));
  w.bits = static_cast<int>(le(34, 2));
  const std::uint32_t data = le(40, 4);
  w.sizesAgree = le(4, 4) == b.size() - 8 && data == b.size() - 44;
  for (std::size_t at = 44; at + 1 < b.size(); at += 2) w.samples.push_back(static_cast<std::int16_t>(le(at, 2)));
  return w;
}

// Every sound the game plays, from the checklist of the asset tree.
std::vector<std::string> soundNames() {
  std::vector<std::string> names = {
      "title",         "titlestart",    "scoreup01",       "scoreup02",   "scoredown02",   "scoreup03",
      "scoreup04",     "scoredown01",   "scoredown03",     "scoredown04", "pc01covermove", "pc01victory01",
      "pc01victory02", "pc02victory01", "pc02victory02",   "hitwarning",  "danger",        "clear",
      "perfect",       "gameover",      "gamepass",        "hit01",       "hitarmor",      "npcexp",
      "npc01cover",    "npc10hit",      "npc06move01",     "npc06move02", "npc06fire",     "npc07move01",
      "npc07fire",     "npc08move01",   "npc08fire01",     "npc08fire02", "npc09move01",   "npc09fire02",
      "npc10fire",     "npc10standby",  "npc11donotshoot", "npc12move01", "npc12fire",     "npc13fire",
      "npc14move01",   "npc14move02",   "npc14fire03",     "npc15move01", "npc15move02",   "npc15move03",
      "npc15fire02",   "npc15fire03",   "npc15fire04"};
  for (int k = 1; k <= 6; ++k) {
    const std::string pc = "pc0" + std::to_string(k);
    for (const char* what : {"run", "ready", "gunfire"}) names.push_back(pc + what);
    if (k >= 3) names.push_back(pc + "victory01");
  }
  for (int k = 1; k <= 5; ++k)
    for (const char* what : {"hit", "fire", "standby"}) names.push_back("npc0" + std::to_string(k) + what);
  return names;
}

TEST(GeneratedTree, EveryEffectIsThereAsCleanMonoPcm) {
  const std::vector<std::string> names = soundNames();
  ASSERT_EQ(names.size(), 88u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    if (name == "title") continue;  // the music is compressed: tests/tools/test_music_track.cpp
    const Wav w = readWav(kRoot / "sound" / (name + ".wav"));
    ASSERT_FALSE(w.samples.empty()) << "missing or not a WAVE file";
    EXPECT_TRUE(w.format == 1 && w.channels == 1 && w.bits == 16 && w.rate == 22050);
    EXPECT_TRUE(w.sizesAgree) << "header sizes do not match the file";
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767) << "clipped";
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_TRUE(seconds >= 0.05 && seconds <= 1.8) << seconds;
    // Short fades at both ends: nothing clicks when the sound starts or stops.
    EXPECT_LT(std::abs(static_cast<int>(w.samples.front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(w.samples.back())), 200);
  }
}

enum class Loop { Once, Loops, Either };

struct Needed {
  const char* armature;
  const char* movement;
  Loop loop;
};

std::vector<Needed> neededMovements() {
  std::vector<Needed> list = {
      {"ui_title", "ui_title_autorun01_bg", Loop::Once},
      {"ui_title", "ui_title_autorun01_logo", Loop::Either},
      {"ui_title", "ui_title_autorun02_startbutton", Loop::Once},
      {"ui_title", "ui_title_autorun03_bg_cycle", Loop::Loops},
      {"ui_title", "ui_title_autorun03_startbutton", Loop::Loops},
      {"ui_title", "ui_title_autorun02_rankbutton", Loop::Either},
      {"ui_title", "ui_title_autorun02_listbutton", Loop::Either},
      {"ui_title", "ui_title_rank", Loop::Either},
      {"ui_title", "ui_title_list", Loop::Either},
      {"ui_title", "ui_title_loading", Loop::Either},
      {"ui_title", "ui_title_missionselect_loading", Loop::Either},
      {"ui_title", "ui_title_autorun04_missionselect", Loop::Either},
      {"ui_title", "ui_title_manymissrate", Loop::Either},
      {"ui_title", "ui_title_threemissrate", Loop::Either},
      {"ui_title", "ui_title_twomissrate", Loop::Either},
      {"ui_title", "ui_title_onemissrate", Loop::Either},
      {"ui_title", "ui_title_nomissrate", Loop::Either},
      {"sample", "idle", Loop::Loops},
      {"sample", "jump", Loop::Once},
      {"sample", "wave", Loop::Once},
  };
  static const char* const kMissionMovements[] = {"ui_title_m01", "ui_title_m02", "ui_title_m03",
                                                  "ui_title_m04", "ui_title_m05", "ui_title_m06"};
  static const char* const kButtonMovements[] = {"ui_title_m01button", "ui_title_m02button", "ui_title_m03button",
                                                 "ui_title_m04button", "ui_title_m05button", "ui_title_m06button"};
  for (int m = 0; m < 6; ++m) {
    list.push_back({"ui_title", kMissionMovements[m], Loop::Either});
    list.push_back({"ui_title", kButtonMovements[m], Loop::Either});
  }
  static const char* const kHeroes[] = {"pc01", "pc02", "pc03", "pc04", "pc05", "pc06"};
  for (const char* hero : kHeroes)
    for (const char* m :
         {"pc_moving_stand", "pc_stop_ready", "pc_stop_cover_left", "pc_stop_cover_right", "pc_moving_cover_left",
          "pc_moving_cover_right", "pc_moving_shoot_left", "pc_stop_hit", "pc_stop_victory"})
      list.push_back({hero, m, Loop::Once});
  return list;
}

TEST(GeneratedTree, EngineReadsEveryArmatureWithTheMovementsTheGamePlays) {
  std::map<std::string, eng::ArmatureData> read;
  for (const std::string& name : kArmatures) {
    std::string error;
    ASSERT_TRUE(eng::parseArmature(readAll(armatureFile(name)), armatureFile(name).string(), read[name], error))
        << error;
  }
  for (const Needed& n : neededMovements()) {
    const eng::MovementData* m = read[n.armature].movement(n.movement);
    ASSERT_NE(m, nullptr) << n.armature << " has no movement " << n.movement;
    if (n.loop != Loop::Either) {
      EXPECT_EQ(m->loop, n.loop == Loop::Loops) << n.movement;
    }
  }
}

// The title and the battle place every element as an instance of one armature; boxes are read the way the
// touch code reads them.
class ArmatureBoxes : public EngineTest {
protected:
  void load(const std::string& armature) {
    armature_ = armature;
    director().searchPaths().setAssetRoot(kRoot.string());
    director().searchPaths().setSearchPaths({"animate/" + armature});
    ASSERT_TRUE(director().armatures().addFile(director().searchPaths().fullPath(armature + ".ExportJson")));
  }

  // The box of an instance at (x, y) once its movement has settled.
  eng::Rect settledBox(const std::string& movement, float x, float y, float scaleY = 1) {
    auto a = eng::Armature::create(armature_);
    a->setPosition(x, y);
    a->setScaleY(scaleY);
    a->play(movement);
    for (int i = 0; i < 120; ++i) a->advance();
    return a->boundingBox();
  }

private:
  std::string armature_;
};

class TitleBoxes : public ArmatureBoxes {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    load("ui_title");
  }
};

class BattleBoxes : public ArmatureBoxes {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    load("ui_game");
  }
};

bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

struct MissionSpot {
  float x, y;  // the button; the picture stands 3 higher, the no-miss badge 10 higher
};
const MissionSpot kGrid[6] = {{109, 587}, {320, 587}, {531, 587}, {212, 395}, {423, 395}, {320, 208}};

TEST_F(TitleBoxes, MissionButtonsCoverTheirPicturesAndNeverOverlap) {
  std::vector<eng::Rect> buttons;
  for (int m = 0; m < 6; ++m) {
    const std::string id = "ui_title_m0" + std::to_string(m + 1);
    const eng::Rect picture = settledBox(id, kGrid[m].x, kGrid[m].y + 3);
    const eng::Rect button = settledBox(id + "button", kGrid[m].x, kGrid[m].y);
    EXPECT_GE(picture.width, 150) << id;
    EXPECT_TRUE(inside(picture, button)) << id << ": the button must answer touches anywhere on its picture";
    for (const eng::Rect& other : buttons) EXPECT_FALSE(overlap(button, other)) << id;
    buttons.push_back(button);
  }
  const eng::Rect rank = settledBox("ui_title_autorun02_rankbutton", 0, 0);
  const eng::Rect list = settledBox("ui_title_autorun02_listbutton", 640, 0);
  for (const eng::Rect& corner : {rank, list}) {
    EXPECT_TRUE(inside(corner, {0, 0, 640, 1136}));
    for (const eng::Rect& button : buttons) EXPECT_FALSE(overlap(corner, button));
  }
}

TEST_F(TitleBoxes, EveryBadgeOfAMissionShowsBesideTheOthersBelowThePicture) {
  const char* const ranks[] = {"ui_title_nomissrate", "ui_title_onemissrate", "ui_title_twomissrate",
                               "ui_title_threemissrate", "ui_title_manymissrate"};
  for (const MissionSpot& spot : kGrid) {
    const eng::Rect picture = settledBox("ui_title_m01", spot.x, spot.y + 3);
    const eng::Rect plate = settledBox("ui_title_m01button", spot.x, spot.y);
    std::vector<eng::Rect> badges;
    for (const char* rank : ranks) {
      const bool noMiss = std::string(rank) == "ui_title_nomissrate";
      const eng::Rect badge = settledBox(rank, spot.x, spot.y + (noMiss ? 10 : 0));
      EXPECT_FALSE(badge.empty()) << rank;
      EXPECT_FALSE(overlap(badge, picture)) << rank << " would be hidden under the picture";
      EXPECT_TRUE(inside(badge, plate)) << rank;
      for (const eng::Rect& other : badges) EXPECT_FALSE(overlap(badge, other)) << rank;
      badges.push_back(badge);
    }
  }
}

// A picture of the title armature as the atlas holds it, read back as pixels (y down from its top).
class AtlasPicture {
public:
  AtlasPicture(const nlohmann::json& doc, const std::string& name) {
    for (const nlohmann::json& t : doc["textures"])
      if (t["name"] == name) {
        sheet_ = render_test::loadPicture((kRoot / "animate/ui_title" / t["file"].get<std::string>()).string());
        x_ = t["x"], y_ = t["y"], w_ = t["w"], h_ = t["h"];
      }
  }
  ~AtlasPicture() { SDL_FreeSurface(sheet_); }
  AtlasPicture(const AtlasPicture&) = delete;
  AtlasPicture& operator=(const AtlasPicture&) = delete;

  bool loaded() const { return sheet_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }
  render_test::Rgb at(int x, int y) const {
    Uint32 value = 0;
    SDL_LockSurface(sheet_);
    std::memcpy(&value, static_cast<Uint8*>(sheet_->pixels) + (y_ + y) * sheet_->pitch + (x_ + x) * 4, 4);
    SDL_UnlockSurface(sheet_);
    Uint8 r, g, b;
    SDL_GetRGB(value, sheet_->format, &r, &g, &b);
    return {r, g, b};
  }

private:
  SDL_Surface* sheet_ = nullptr;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

nlohmann::json titleDocument() {
  return nlohmann::json::parse(readAll(kRoot / "animate/ui_title/ui_title.ExportJson"));
}

// The board's route: red between each card and the next (in the gap along a row, or in the lane under one
// card and over the next), so one path runs through all six in the order they open.
TEST_F(TitleBoxes, TheBoardsRouteJoinsEveryCardToTheNext) {
  const AtlasPicture board(titleDocument(), "board");
  ASSERT_TRUE(board.loaded());
  const eng::Rect onScreen = settledBox("ui_title_autorun04_missionselect", 0, 0);
  auto redIn = [&](const eng::Rect& r) {
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.maxY()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.maxX()); ++x) {
        const render_test::Rgb c = board.at(x, board.height() - 1 - (y - static_cast<int>(onScreen.y)));
        if (c.r > 180 && c.g < 90 && c.b < 90) return true;
      }
    return false;
  };
  std::vector<eng::Rect> cards;
  for (int m = 0; m < 6; ++m)
    cards.push_back(settledBox("ui_title_m0" + std::to_string(m + 1) + "button", kGrid[m].x, kGrid[m].y));
  for (int m = 0; m + 1 < 6; ++m) {
    SCOPED_TRACE("from card " + std::to_string(m + 1));
    const eng::Rect& a = cards[m];
    const eng::Rect& b = cards[m + 1];
    if (a.y == b.y) {
      EXPECT_TRUE(redIn({a.maxX(), a.y, b.x - a.maxX(), a.height}));
    } else {
      ASSERT_GT(a.y, b.maxY());
      EXPECT_TRUE(redIn({a.x, b.maxY(), a.width, a.y - b.maxY()})) << "the path leaves the card's bottom";
      EXPECT_TRUE(redIn({b.x, b.maxY(), b.width, a.y - b.maxY()})) << "the path reaches the next card's top";
    }
  }
}

// A badge's caption stands as tall as every other text: capitals 16 design units high, 12 pixels at the
// window's default scale. Measured on the caption's dark letters (the star and the red cross are lighter).
TEST_F(TitleBoxes, BadgeCaptionsStandAsTallAsTheOtherTexts) {
  const nlohmann::json doc = titleDocument();
  std::map<std::string, std::vector<std::string>> bonePictures;
  for (const nlohmann::json& b : doc["bones"]) bonePictures[b["name"]] = b["pictures"].get<std::vector<std::string>>();
  for (const char* rank : {"ui_title_nomissrate", "ui_title_onemissrate", "ui_title_twomissrate",
                           "ui_title_threemissrate", "ui_title_manymissrate"}) {
    SCOPED_TRACE(rank);
    std::string picture;
    for (const nlohmann::json& m : doc["movements"])
      if (m["name"] == rank) {
        const nlohmann::json& track = m["tracks"][0];
        picture = bonePictures[track["bone"]][track["keys"].back().value("picture", 0)];
      }
    const AtlasPicture badge(doc, picture);
    ASSERT_TRUE(badge.loaded());
    // The dark letters' extent from top to bottom: capitals and digits only, so that is the capital height.
    int top = badge.height(), bottom = -1;
    for (int x = 4; x < badge.width() - 4; ++x)
      for (int y = 3; y < badge.height() - 3; ++y) {
        const render_test::Rgb c = badge.at(x, y);
        if (c.r + c.g + c.b >= 200) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    const int tallest = bottom - top + 1;
    EXPECT_GE(tallest, 16) << "letters " << tallest << " design pixels high";
  }
}

constexpr float kH = 1136;
const eng::Rect kScreen{0, 0, 640, kH};

// Top-band buttons answer from 70 below the top, their boxes grown 50 to the right.
TEST_F(BattleBoxes, TopBarButtonsAnswerInTheTopBandWithoutSharingATouch) {
  const eng::Rect pause = settledBox("ui_game_pause_pausebutton", 580, kH - 62);
  const eng::Rect play = settledBox("ui_game_pause_playbutton", 580, kH - 62);
  const eng::Rect back = settledBox("ui_game_pause_backbutton", 286, kH - 48);
  const eng::Rect restart = settledBox("ui_game_pause_restartbutton", 443, kH - 48);
  const eng::Rect strip = settledBox("ui_game_pause_board", 0, kH - 120, 1.2f);
  EXPECT_TRUE(play.x == pause.x && play.y == pause.y && play.width == pause.width && play.height == pause.height)
      << "the resume button must lie exactly over the pause button";
  std::vector<eng::Rect> widened;
  for (const eng::Rect& button : {pause, back, restart}) {
    EXPECT_GE(button.width, 50);
    EXPECT_GE(button.y, kH - 70) << "part of the button would not answer";
    EXPECT_TRUE(inside(button, kScreen));
    EXPECT_TRUE(inside(button, strip)) << "the pause strip carries its buttons";
    const eng::Rect grown{button.x, button.y, button.width + 50, button.height};
    for (const eng::Rect& other : widened) EXPECT_FALSE(overlap(grown, other));
    widened.push_back(grown);
  }
  EXPECT_TRUE(inside(strip, {0, kH - 120, 640, 120})) << "the strip keeps to the top rows at its own size";
}

TEST_F(BattleBoxes, HelpButtonsStandAtTheirPlacesApart) {
  struct Button {
    const char* movement;
    float x, y;
  };
  const Button buttons[] = {{"ui_game_help_yesbutton", 175, 400},    {"ui_game_help_nobutton", 465, 400},
                            {"ui_game_help_help01button", 140, 100}, {"ui_game_help_help02button", 260, 100},
                            {"ui_game_help_help03button", 380, 100}, {"ui_game_help_helpexitbutton", 500, 100}};
  std::vector<eng::Rect> boxes;
  for (const Button& b : buttons) {
    const eng::Rect box = settledBox(b.movement, b.x, b.y);
    EXPECT_TRUE(box.width >= 80 && box.height >= 60) << b.movement << " is too small to hit";
    EXPECT_TRUE(box.containsPoint({b.x, b.y})) << b.movement << " is not at its place";
    EXPECT_TRUE(inside(box, {0, 0, 640, kH - 70})) << b.movement;
    for (const eng::Rect& other : boxes) EXPECT_FALSE(overlap(box, other)) << b.movement;
    boxes.push_back(box);
  }
}

// Kinds 1 ... 6; a tap on one hero's button must not choose another hero as well.
TEST_F(BattleBoxes, RosterButtonsAndEndButtonsNeverShareATouch) {
  struct Hero {
    const char* button;
    float x, y;
  };
  const Hero roster[] = {
      {"ui_game_store_defaultbutton_standby", 230, 350}, {"ui_game_store_gunerbutton_standby", 390, 350},
      {"ui_game_store_tankbutton_standby", 170, 510},    {"ui_game_store_ufobutton_standby", 470, 480},
      {"ui_game_store_walkerbutton_standby", 230, 650},  {"ui_game_store_ironsuitbutton_standby", 390, 610}};
  std::vector<eng::Rect> heroes;
  for (const Hero& h : roster) {
    const eng::Rect box = settledBox(h.button, h.x, h.y);
    EXPECT_TRUE(box.width >= 90 && box.height >= 90) << h.button;
    EXPECT_TRUE(box.containsPoint({h.x, h.y})) << h.button;
    for (const eng::Rect& other : heroes) EXPECT_FALSE(overlap(box, other)) << h.button;
    heroes.push_back(box);
  }
  const eng::Rect retry = settledBox("ui_game_endscore_retrybutton", 320, 250);
  const eng::Rect next = settledBox("ui_game_endscore_nextbutton", 320, 250);
  const eng::Rect back = settledBox("ui_game_endscore_backbutton", 320, 100);
  for (const eng::Rect& upper : {retry, next}) {
    EXPECT_FALSE(overlap(upper, back));
    EXPECT_TRUE(upper.containsPoint({320, 250}));
  }
  EXPECT_TRUE(back.containsPoint({320, 100}));
}

}  // namespace
