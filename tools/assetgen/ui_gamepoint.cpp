// The banner armature "ui_gamepoint". The status banner stands at (0, 986), just under the top bar, and the
// bonus banner at (0, 840) or (0, 820); everything is centred on the screen's middle, x 320. Every movement
// plays once and holds its last frame: the mission title and the miss count stay up until the game replaces
// them, "contact" is over before the miss count takes its place a second later, and the clear goes out just
// as the success board comes up, 4.8 s after it.
#include "armature.h"
#include "banner_art.h"
#include "units.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

using namespace banner;

namespace {

constexpr double kMiddle = 320;
constexpr double kContactY = -130;  // the alarm stands a little lower, in the upper part of the field
constexpr double kClearY = -330;    // the clear fills the middle of the screen above the hero
constexpr int kContact = 60;        // the miss count follows 1.0 s after the contact
constexpr int kClear = 288;         // the success board replaces the clear 4.8 s after it
constexpr int kMissions = 6;

// Lands from `from` times its size, overshoots a little and settles; it may hold or shake after that.
void stamp(Movement& m, const std::string& bone, double y, int picture, double from, int land, int end) {
  m.key(bone, {.frame = 0,
               .x = kMiddle,
               .y = y,
               .scaleX = from,
               .scaleY = from,
               .opacity = 0,
               .picture = picture,
               .ease = Ease::In});
  m.key(bone,
        {.frame = land, .x = kMiddle, .y = y, .scaleX = 0.92, .scaleY = 0.92, .picture = picture, .ease = Ease::Out});
  m.key(bone, {.frame = land + land / 2 + 2,
               .x = kMiddle,
               .y = y,
               .scaleX = 1.05,
               .scaleY = 1.05,
               .picture = picture,
               .ease = Ease::InOut});
  m.key(bone, {.frame = 2 * land + 2, .x = kMiddle, .y = y, .picture = picture});
  if (end > 2 * land + 2) m.key(bone, {.frame = end, .x = kMiddle, .y = y, .picture = picture});
}

void addMissionTitles(Armature& a) {
  std::vector<std::string> plates;
  for (int n = 1; n <= kMissions; ++n) {
    plates.push_back("mission" + std::to_string(n));
    a.addPicture(plates.back(), missionPlate(n));
  }
  a.addPicture("bonus", bonusRibbon());
  a.addBone("mission", "", 0, plates);
  a.addBone("bonus", "", 1, {"bonus"});
  // Quick: the brief is up for a moment only, so the title reads from its third frame on.
  for (int n = 1; n <= kMissions; ++n) {
    Movement& m = a.addMovement("mission0" + std::to_string(n), 30, false);
    m.key(
        "mission",
        {.frame = 0, .x = kMiddle, .scaleX = 1.3, .scaleY = 1.3, .opacity = 0.4, .picture = n - 1, .ease = Ease::Out});
    m.key("mission", {.frame = 3, .x = kMiddle, .scaleX = 0.96, .scaleY = 0.96, .picture = n - 1, .ease = Ease::InOut});
    m.key("mission", {.frame = 8, .x = kMiddle, .scaleX = 1.02, .scaleY = 1.02, .picture = n - 1, .ease = Ease::InOut});
    m.key("mission", {.frame = 12, .x = kMiddle, .picture = n - 1});
  }
  Movement& bonus = a.addMovement("nomissbonus", 40, false);
  bonus.key("bonus", {.frame = 0, .x = kMiddle, .scaleX = 0.4, .scaleY = 0.4, .opacity = 0, .ease = Ease::Out});
  bonus.key("bonus", {.frame = 5, .x = kMiddle, .scaleX = 1.12, .scaleY = 1.12, .ease = Ease::InOut});
  bonus.key("bonus", {.frame = 10, .x = kMiddle, .scaleX = 0.97, .scaleY = 0.97, .ease = Ease::InOut});
  bonus.key("bonus", {.frame = 14, .x = kMiddle});
  // A wink of the stars once it has settled.
  bonus.key("bonus", {.frame = 26, .x = kMiddle, .rotation = -3, .ease = Ease::InOut});
  bonus.key("bonus", {.frame = 32, .x = kMiddle, .rotation = 3, .ease = Ease::InOut});
  bonus.key("bonus", {.frame = 39, .x = kMiddle});
}

void addContact(Armature& a) {
  a.addPicture("band", hazardBand());
  a.addPicture("contact", contactText());
  a.addBone("band", "", 2, {"band"});
  a.addBone("contact", "", 3, {"contact"});
  constexpr int kOut = kContact - 12, kGone = kContact - 3;
  Movement& m = a.addMovement("contact", kContact, false);
  // The band snaps open across the screen, the word slams onto it, shakes and throbs like an alarm, then
  // both fold away.
  m.key("band", {.frame = 0, .x = kMiddle, .y = kContactY, .scaleY = 0, .ease = Ease::Out});
  m.key("band", {.frame = 5, .x = kMiddle, .y = kContactY, .ease = Ease::Step});
  m.key("band", {.frame = kOut, .x = kMiddle, .y = kContactY, .ease = Ease::In});
  m.key("band", {.frame = kGone, .x = kMiddle, .y = kContactY, .scaleY = 0, .opacity = 0});
  m.sampled("contact", 1, [](int f) {
    const double y = kContactY;
    if (f < 4) {
      const double s = 2.2 - 1.3 * f / 4;
      return Key{.x = kMiddle, .y = y, .scaleX = s, .scaleY = s, .opacity = f / 4.0};
    }
    if (f < kOut) {
      const double shake = f < 16 ? (f % 2 ? 7.0 : -7.0) * (16 - f) / 12 : 0;
      const double s = f < 8 ? 0.9 + 0.1 * (f - 4) / 4 : 1 + 0.05 * std::sin(2 * std::numbers::pi * (f - 8) / 10);
      return Key{.x = kMiddle + shake, .y = y, .scaleX = s, .scaleY = s};
    }
    const double t = std::min(1.0, static_cast<double>(f - kOut) / (kGone - kOut));
    return Key{.x = kMiddle, .y = y, .scaleX = 1 + 0.3 * t, .scaleY = 1 - 0.6 * t, .opacity = 1 - t};
  });
}

void addMissCount(Armature& a) {
  std::vector<std::string> plates;
  for (int n = 0; n <= 3; ++n) {
    plates.push_back("miss" + std::to_string(n));
    a.addPicture(plates.back(), missPlate(n));
  }
  a.addBone("miss", "", 4, plates);
  const char* const names[] = {"no_miss", "1_miss", "2_miss", "3_miss"};
  for (int n = 0; n <= 3; ++n) {
    Movement& m = a.addMovement(names[n], 30, false);
    if (n == 0) {
      stamp(m, "miss", 0, 0, 1.8, 6, 29);
      continue;
    }
    // A miss jolts the plate sideways before it settles.
    m.sampled("miss", 1, [n](int f) {
      const double s = f < 6 ? 1.8 - 0.88 * f / 6 : f < 14 ? 0.92 + 0.08 * (f - 6) / 8 : 1;
      const double shake = f >= 6 && f < 18 ? (f % 2 ? 8.0 : -8.0) * (18 - f) / 12 : 0;
      return Key{.x = kMiddle + shake, .scaleX = s, .scaleY = s, .opacity = f < 6 ? f / 6.0 : 1, .picture = n};
    });
  }
}

void addClear(Armature& a) {
  a.addPicture("sunburst", sunburst(520));
  a.addPicture("clear", clearPlate());
  a.addPicture("perfect", perfectPlate());
  a.addPicture("sparkle", sparkleStar(48));
  a.addBone("sunburst", "", 5, {"sunburst"});
  a.addBone("clear", "", 6, {"clear", "perfect"});
  for (int i = 1; i <= 4; ++i) a.addBone("sparkle" + std::to_string(i), "", 7, {"sparkle"});

  constexpr int kOut = kClear - 24, kLast = kClear - 1;
  struct Twinkle {
    double x, y;
    int phase;
  };
  const Twinkle twinkles[] = {{-250, 70, 0}, {250, -60, 22}, {-210, -90, 44}, {230, 90, 66}};
  for (int perfect = 0; perfect <= 1; ++perfect) {
    Movement& m = a.addMovement(perfect ? "clear_perfect" : "clear", kClear, false);
    stamp(m, "clear", kClearY, perfect, 2.4, 10, kOut);
    m.key("clear", {.frame = kLast - 4,
                    .x = kMiddle,
                    .y = kClearY,
                    .scaleX = 1.15,
                    .scaleY = 1.15,
                    .opacity = 0,
                    .picture = perfect});
    if (perfect)
      m.sampled("sunburst", 6, [](int f) {
        const double in = std::min(1.0, f / 16.0), out = f < kOut ? 1 : std::max(0.0, 1 - (f - kOut) / 20.0);
        return Key{.x = kMiddle,
                   .y = kClearY,
                   .rotation = -0.6 * f,
                   .scaleX = 0.4 + 0.6 * in,
                   .scaleY = 0.4 + 0.6 * in,
                   .opacity = in * out};
      });
    // Stars wink on and off around the plate while it holds.
    const int stars = perfect ? 4 : 2;
    for (int i = 0; i < stars; ++i) {
      const Twinkle t = twinkles[i];
      m.sampled("sparkle" + std::to_string(i + 1), 2, [t](int f) {
        const int cycle = 88;
        const double p = std::fmod(static_cast<double>(f - 20 + cycle - t.phase), cycle) / cycle;
        const double on = f < 20 || f > kOut ? 0 : std::max(0.0, std::sin(std::numbers::pi * p * 3));
        const double shown = p < 1.0 / 3 ? on : 0;
        return Key{.x = kMiddle + t.x,
                   .y = kClearY + t.y,
                   .rotation = -90 * p,
                   .scaleX = shown,
                   .scaleY = shown,
                   .opacity = shown};
      });
    }
  }
}

}  // namespace

void writeGamePoint(OutputTree& out) {
  Armature a("ui_gamepoint");
  addMissionTitles(a);
  addContact(a);
  addMissCount(a);
  addClear(a);
  a.write(out);
}

}  // namespace assetgen
