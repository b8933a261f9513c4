// The title armature "ui_title": every title element is an instance of it playing its own movement.
#include "armature.h"
#include "title_art.h"
#include "title_layout.h"
#include "units.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace title;

constexpr double kTwoPi = 2 * std::numbers::pi;

// Backdrop -------------------------------------------------------------------------------------------

constexpr int kBackdropIn = 90;                        // the backdrop's entrance
constexpr int kBackdropLoop = 240;                     // one cycle of smoke, beam and light
constexpr double kFarX = kScreenW / 2.0, kFarY = 300;  // the skyline stands on the field's horizon

struct Puff {
  std::string bone;
  double x, y;   // where it rises from
  double phase;  // share of a cycle it is ahead
};
const Puff kPuffs[] = {{"bg_smoke1", 110, 370, 0.0}, {"bg_smoke2", 150, 360, 0.5}, {"bg_smoke3", 530, 330, 0.25}};

// Each puff rises, swells and fades once per cycle.
Key puffAt(const Puff& p, int frame) {
  const double t = std::fmod(static_cast<double>(frame) / kBackdropLoop + p.phase, 1.0);
  const double fade = std::sin(std::numbers::pi * t);
  return {
      .x = p.x + 30 * t, .y = p.y + 150 * t, .scaleX = 0.5 + 0.9 * t, .scaleY = 0.5 + 0.9 * t, .opacity = 0.8 * fade};
}

Key beamAt(int frame) {
  return {.x = 200, .y = 330, .rotation = -25 + 30 * std::sin(kTwoPi * frame / kBackdropLoop), .opacity = 0.8};
}

// The light blinks twice a second: on for a third of each blink.
Key beaconAt(int frame) {
  return {.x = kFarX - kSkylineW / 2.0 + kBeaconX,
          .y = kFarY + kBeaconY,
          .opacity = (frame % 30) < 10 ? 1.0 : 0.15,
          .ease = Ease::Step};
}

void addBackdrop(Armature& a) {
  a.addPicture("bg_sky", sky(), {0, 0});
  a.addPicture("bg_beam", searchBeam(), {0.5, 0});
  a.addPicture("bg_far", skyline(), {0.5, 0});
  a.addPicture("bg_beacon", beaconLight());
  a.addPicture("bg_field", battlefield(), {0, 0});
  for (int shade = 0; shade < 3; ++shade) a.addPicture("bg_smoke" + std::to_string(shade + 1), smokePuff(shade));
  a.addPicture("bg_sand", sandbagWall(), {0.5, 0});
  a.addBone("bg_sky", "", 0, {"bg_sky"});
  a.addBone("bg_beam", "", 1, {"bg_beam"});
  a.addBone("bg_far", "", 2, {"bg_far"});
  a.addBone("bg_beacon", "", 3, {"bg_beacon"});
  a.addBone("bg_field", "", 4, {"bg_field"});
  for (const Puff& p : kPuffs) a.addBone(p.bone, "", 5, {p.bone});
  a.addBone("bg_sand", "", 6, {"bg_sand"});

  // Entrance: the sky fades up, the far ground rises, the wall comes up last; the living parts fade in
  // during the last half second to exactly where the cycle starts.
  const int last = kBackdropIn - 1;
  Movement& in = a.addMovement("ui_title_autorun01_bg", kBackdropIn, false);
  in.key("bg_sky", {.frame = 0, .opacity = 0, .ease = Ease::Out}).key("bg_sky", {.frame = 36});
  in.key("bg_far", {.frame = 0, .x = kFarX + 20, .y = kFarY - 30, .opacity = 0, .ease = Ease::Out});
  in.key("bg_far", {.frame = 50, .x = kFarX, .y = kFarY});
  in.key("bg_field", {.frame = 0, .y = -60, .opacity = 0})
      .key("bg_field", {.frame = 12, .y = -60, .opacity = 0, .ease = Ease::Out});
  in.key("bg_field", {.frame = 56});
  constexpr double wallX = kScreenW / 2.0;
  in.key("bg_sand", {.frame = 0, .x = wallX, .y = -300})
      .key("bg_sand", {.frame = 24, .x = wallX, .y = -300, .ease = Ease::Out});
  in.key("bg_sand", {.frame = 64, .x = wallX, .y = 10, .ease = Ease::InOut}).key("bg_sand", {.frame = 74, .x = wallX});
  auto fadeInTo = [&](const std::string& bone, Key end) {
    Key start = end;
    start.frame = 60;
    start.opacity = 0;
    start.ease = Ease::Linear;
    end.frame = last;
    in.key(bone, {.frame = 0, .x = start.x, .y = start.y, .opacity = 0}).key(bone, start).key(bone, end);
  };
  for (const Puff& p : kPuffs) fadeInTo(p.bone, puffAt(p, 0));
  fadeInTo("bg_beam", beamAt(0));
  fadeInTo("bg_beacon", beaconAt(0));

  Movement& cycle = a.addMovement("ui_title_autorun03_bg_cycle", kBackdropLoop, true);
  cycle.key("bg_sky", {});
  cycle.key("bg_far", {.x = kFarX, .y = kFarY});
  cycle.key("bg_field", {});
  cycle.key("bg_sand", {.x = wallX});
  for (const Puff& p : kPuffs) cycle.sampled(p.bone, 10, [&](int f) { return puffAt(p, f); });
  cycle.sampled("bg_beam", 12, beamAt);
  cycle.sampled("bg_beacon", 10, beaconAt);
}

// Logo and buttons --------------------------------------------------------------------------------

// A pop: from `from` (scale) up past full size and back, fading in over the first few frames.
void pop(Movement& m, const std::string& bone, double x, double y, int start, int length, double from = 0.2) {
  const int grow = length * 6 / 10, settle = length * 8 / 10;
  if (start > 0) m.key(bone, {.frame = 0, .x = x, .y = y, .scaleX = from, .scaleY = from, .opacity = 0});
  m.key(bone, {.frame = start, .x = x, .y = y, .scaleX = from, .scaleY = from, .opacity = 0, .ease = Ease::Out});
  m.key(bone, {.frame = start + grow, .x = x, .y = y, .scaleX = 1.12, .scaleY = 1.12, .ease = Ease::InOut});
  m.key(bone, {.frame = start + settle, .x = x, .y = y, .scaleX = 0.96, .scaleY = 0.96, .ease = Ease::InOut});
  m.key(bone, {.frame = start + length - 1, .x = x, .y = y});
}

// The logo node stands at (0, screen height - 306); the logo hangs about 150 above it.
constexpr double kLogoY = 150;
// The start node stands at (screen width / 2, 0).
constexpr double kStartY = 260;
constexpr int kStartIn = 30;
constexpr int kPulse = 60;
// The rank node stands at (0, 0) and the list node at (screen width, 0).
constexpr double kCornerButton = 75;

void addLogoAndButtons(Armature& a) {
  a.addPicture("logo", logo());
  a.addPicture("start_glow", startGlow());
  a.addPicture("start_button", startButton());
  a.addPicture("rank_button", rankButton(false));
  a.addPicture("list_button", listButton(false));
  a.addPicture("rank_button_pressed", rankButton(true));
  a.addPicture("list_button_pressed", listButton(true));
  a.addBone("logo", "", 10, {"logo"});
  a.addBone("start_glow", "", 11, {"start_glow"});
  a.addBone("start_button", "", 12, {"start_button"});
  a.addBone("rank_button", "", 13, {"rank_button", "rank_button_pressed"});
  a.addBone("list_button", "", 13, {"list_button", "list_button_pressed"});

  // The logo waits for the sky to come up, then drops in with a bounce and holds.
  pop(a.addMovement("ui_title_autorun01_logo", 60, false), "logo", kScreenW / 2.0, kLogoY, 16, 40, 0.3);

  Movement& startIn = a.addMovement("ui_title_autorun02_startbutton", kStartIn, false);
  pop(startIn, "start_button", 0, kStartY, 0, kStartIn, 0);
  startIn.key("start_glow", {.frame = 0, .y = kStartY, .opacity = 0})
      .key("start_glow", {.frame = kStartIn - 1, .y = kStartY, .opacity = 0.5});

  // A gentle breathing pulse that starts where the entrance ended. The glow only brightens: its picture
  // is part of the button's box, which should stay close to the button.
  Movement& pulse = a.addMovement("ui_title_autorun03_startbutton", kPulse, true);
  auto breath = [](int f) { return (1 - std::cos(kTwoPi * f / kPulse)) / 2; };
  pulse.sampled("start_button", 6, [&](int f) {
    const double s = 1 + 0.05 * breath(f);
    return Key{.y = kStartY, .scaleX = s, .scaleY = s};
  });
  pulse.sampled("start_glow", 6, [&](int f) { return Key{.y = kStartY, .opacity = 0.5 + 0.5 * breath(f)}; });

  pop(a.addMovement("ui_title_autorun02_rankbutton", 20, false), "rank_button", kCornerButton, kCornerButton, 0, 20);
  pop(a.addMovement("ui_title_autorun02_listbutton", 20, false), "list_button", -kCornerButton, kCornerButton, 0, 20);

  // Laid over a button while its panel is open: the same button pushed in.
  a.addMovement("ui_title_rankbutton_pressed", 1, false)
      .key("rank_button", {.x = kCornerButton, .y = kCornerButton, .picture = 1});
  a.addMovement("ui_title_listbutton_pressed", 1, false)
      .key("list_button", {.x = -kCornerButton, .y = kCornerButton, .picture = 1});
}

// Panels and overlays ------------------------------------------------------------------------------

// The dimmer is a small solid square stretched a little past every screen edge, so its soft rim stays
// off screen however the renderer filters it.
constexpr double kDimScaleX = (kScreenW + 64) / 16.0, kDimScaleY = (kScreenH + 80) / 16.0;

Key dim(int frame, double opacity, Ease ease = Ease::Linear) {
  return {.frame = frame,
          .x = kScreenW / 2.0,
          .y = kScreenH / 2.0,
          .scaleX = kDimScaleX,
          .scaleY = kDimScaleY,
          .opacity = opacity,
          .ease = ease};
}

constexpr int kPanelIn = 18;
constexpr double kPanelY = 500;  // panels are centred on (320, 500)
constexpr int kSpin = 60;

void addPanels(Armature& a) {
  a.addPicture("dim", dimmer());
  a.addPicture("rank_board", rankBoard());
  a.addPicture("list_board", listBoard());
  a.addPicture("loading_text", loadingText());
  a.addPicture("spinner", spinner(96));
  a.addPicture("msl_plate", missionSelectLoadingPlate());
  a.addPicture("msl_spinner", spinner(56));
  a.addBone("dim", "", 20, {"dim"});
  a.addBone("panel", "", 21, {"rank_board", "list_board"});
  a.addBone("loading_text", "", 22, {"loading_text", "msl_plate"});
  a.addBone("spinner", "", 23, {"spinner", "msl_spinner"});

  // Both panels: the screen darkens and the board settles in, then holds.
  const char* const panels[] = {"ui_title_rank", "ui_title_list"};
  for (int i = 0; i < 2; ++i) {
    Movement& m = a.addMovement(panels[i], kPanelIn, false);
    m.key("dim", dim(0, 0, Ease::Out)).key("dim", dim(10, 0.7));
    m.key("panel", {.frame = 0,
                    .x = kScreenW / 2.0,
                    .y = kPanelY,
                    .scaleX = 0.85,
                    .scaleY = 0.85,
                    .opacity = 0,
                    .picture = i,
                    .ease = Ease::Out});
    m.key("panel", {.frame = 12, .x = kScreenW / 2.0, .y = kPanelY, .scaleX = 1.03, .scaleY = 1.03, .picture = i});
    m.key("panel", {.frame = kPanelIn - 1, .x = kScreenW / 2.0, .y = kPanelY, .picture = i});
  }

  // Loading before a battle: a dark screen, a turning gun sight, the text breathing.
  Movement& loading = a.addMovement("ui_title_loading", kSpin, true);
  loading.key("dim", dim(0, 0.94));
  loading.key("spinner", {.frame = 0, .x = kScreenW / 2.0, .y = 680});
  loading.key("spinner", {.frame = kSpin - 1, .x = kScreenW / 2.0, .y = 680, .rotation = -360.0 * (kSpin - 1) / kSpin});
  loading.sampled("loading_text", 6, [](int f) {
    return Key{.x = kScreenW / 2.0, .y = 540, .opacity = 0.75 + 0.25 * std::cos(kTwoPi * f / kSpin)};
  });

  // The short overlay while the mission board opens; the board stays visible under it.
  constexpr int kBrief = 36;
  Movement& brief = a.addMovement("ui_title_missionselect_loading", kBrief, false);
  brief.key("dim", dim(0, 0, Ease::Out)).key("dim", dim(10, 0.35));
  brief.key("loading_text", {.frame = 0,
                             .x = kScreenW / 2.0,
                             .y = 560,
                             .scaleX = 0.6,
                             .scaleY = 0.6,
                             .opacity = 0,
                             .picture = 1,
                             .ease = Ease::Out});
  brief.key("loading_text", {.frame = 10, .x = kScreenW / 2.0, .y = 560, .picture = 1});
  brief.key("spinner", {.frame = 0, .x = 186, .y = 560, .opacity = 0, .picture = 1});
  brief.key("spinner", {.frame = 10, .x = 186, .y = 560, .rotation = -60, .picture = 1});
  brief.key("spinner", {.frame = kBrief - 1, .x = 186, .y = 560, .rotation = -360, .picture = 1});
}

// Mission select -----------------------------------------------------------------------------------

constexpr int kBoardIn = 30;
constexpr int kPictureIn = 20;
constexpr int kPlatePulse = 72;
constexpr int kBadgeIn = 14;

void addMissionSelect(Armature& a) {
  a.addPicture("board", missionBoard(), {0, 0});
  a.addPicture("plate_glow", missionPlateGlow());
  a.addPicture("plate", missionPlate());
  std::vector<std::string> pictures, badges;
  for (int m = 1; m <= kMissions; ++m) {
    pictures.push_back("mission" + std::to_string(m));
    a.addPicture(pictures.back(), missionPicture(m));
  }
  // Mission 1 is always open; the others have a locked look after the six open ones.
  for (int m = 2; m <= kMissions; ++m) {
    pictures.push_back("mission" + std::to_string(m) + "_locked");
    a.addPicture(pictures.back(), lockedMissionPicture(m));
  }
  const char* const ranks[] = {"nomiss", "onemiss", "twomiss", "threemiss", "manymiss"};
  for (int r = 0; r < 5; ++r) {
    badges.push_back(std::string("badge_") + ranks[r]);
    a.addPicture(badges.back(), rankTab(r));
  }
  a.addBone("board", "", 30, {"board"});
  a.addBone("plate_glow", "", 31, {"plate_glow"});
  a.addBone("plate", "", 32, {"plate"});
  a.addBone("badge", "", 33, badges);
  a.addBone("mission", "", 34, pictures);

  // The map table slides up from below and settles.
  Movement& board = a.addMovement("ui_title_autorun04_missionselect", kBoardIn, false);
  board.key("board", {.frame = 0, .y = -kBoardTop, .ease = Ease::Out});
  board.key("board", {.frame = 22, .y = 12, .ease = Ease::InOut}).key("board", {.frame = kBoardIn - 1});

  // Each picture pops in a little after the previous one, so the grid fills in order. A locked mission's
  // look is laid over its picture and pops in with it.
  auto popIn = [](Movement& movement, int m, int picture) {
    Key start{.frame = 0, .y = kPictureLift, .scaleX = 0.3, .scaleY = 0.3, .opacity = 0, .picture = picture};
    movement.key("mission", start);
    if (m > 1) {
      start.frame = 2 * (m - 1);
      movement.key("mission", start);
    }
    const int at = 2 * (m - 1);
    movement.key(
        "mission",
        {.frame = at + 12, .y = kPictureLift, .scaleX = 1.08, .scaleY = 1.08, .picture = picture, .ease = Ease::InOut});
    movement.key("mission", {.frame = at + kPictureIn - 1, .y = kPictureLift, .picture = picture});
  };
  for (int m = 1; m <= kMissions; ++m) {
    const std::string id = "ui_title_m0" + std::to_string(m);
    popIn(a.addMovement(id, kPictureIn + 2 * (kMissions - 1), false), m, m - 1);
    if (m > 1) popIn(a.addMovement(id + "locked", kPictureIn + 2 * (kMissions - 1), false), m, kMissions + m - 2);

    // The button: a plate framing the picture with a glow that says it is open.
    Movement& button = a.addMovement(id + "button", kPlatePulse, true);
    const double plateY = (kPlateTop + kPlateBottom) / 2;
    button.key("plate", {.y = plateY});
    button.sampled("plate_glow", 6, [plateY](int f) {
      return Key{.y = plateY, .opacity = 0.35 + 0.65 * (1 - std::cos(kTwoPi * f / kPlatePulse)) / 2};
    });
  }

  // Badges: stamped into their own socket of the strip under the picture. The no-miss node stands
  // a little higher than the others, so its badge is lowered by the same amount.
  const char* const movements[] = {"ui_title_nomissrate", "ui_title_onemissrate", "ui_title_twomissrate",
                                   "ui_title_threemissrate", "ui_title_manymissrate"};
  for (int r = 0; r < 5; ++r) {
    const double x = kBadgeTabs[r].x, y = kBadgeTabs[r].y - (r == 0 ? kNoMissRise : 0);
    Movement& m = a.addMovement(movements[r], kBadgeIn, false);
    m.key("badge",
          {.frame = 0, .x = x, .y = y, .scaleX = 2.2, .scaleY = 2.2, .opacity = 0, .picture = r, .ease = Ease::In});
    m.key("badge", {.frame = 8, .x = x, .y = y, .scaleX = 0.9, .scaleY = 0.9, .picture = r, .ease = Ease::Out});
    m.key("badge", {.frame = kBadgeIn - 1, .x = x, .y = y, .picture = r});
  }
}

}  // namespace

void writeTitle(OutputTree& out) {
  Armature a("ui_title");
  addBackdrop(a);
  addLogoAndButtons(a);
  addPanels(a);
  addMissionSelect(a);
  a.write(out);
}

}  // namespace assetgen
