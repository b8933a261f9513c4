// The enemy armatures "npc01" ... "npc12": each kind's parts driven by its movements, the muzzle flashes at
// the points its shots start from, the burst of a hit and the score a kill is worth.
#include "armature.h"
#include "enemy_rig.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace enemy;

constexpr double kPi = std::numbers::pi;

std::string pictureName(const Piece& p, std::size_t i) {
  return i == 0 ? p.bone : p.bone + "_" + std::to_string(i + 1);
}
std::string flashBone(int code) { return "flash" + std::to_string(code); }

Key rootKey(const Figure& fig, const Pose& pose, int facing) {
  const double bob = pose.stride < 0 ? 0 : 3 * std::abs(std::sin(2 * kPi * pose.stride));
  return Key{.x = pose.x,
             .y = pose.y + bob - fig.duckDrop * (1 - pose.rise),
             .rotation = pose.tilt,
             .scaleX = static_cast<double>(facing),
             .opacity = pose.fade};
}

Key pieceKey(const Figure& fig, const Piece& p, const Pose& pose, int facing) {
  const double down = 1 - pose.rise;
  Key k{.x = p.x, .y = p.y};
  switch (p.role) {
    case Role::Leg: {
      const double phase = 2 * kPi * pose.stride + (p.side < 0 ? 0 : kPi);
      const double lift = pose.stride < 0 ? 0 : std::max(0.0, std::sin(phase));
      k.scaleY = 1 - 0.25 * lift;
      k.x = p.x + (pose.stride < 0 ? 0 : 3 * std::cos(phase));
      if (pose.rise < fig.legsBelow) k.picture = -1;
      break;
    }
    case Role::Body:
      k.y = p.y - 2 * pose.recoil;
      k.scaleY = 1 - fig.squat * down;
      break;
    case Role::Head:
      k.y = p.y - fig.headTuck * down;
      k.x = p.x + 4 * pose.look;
      k.rotation = -7 * pose.look;
      break;
    case Role::Gun: {
      // The pose's aim is as seen on the screen; under a mirrored root it turns the other way.
      const double aim = pose.aim[p.channel] * facing;
      k.rotation = p.aimTurn * aim;
      k.x = p.x + p.aimShift * aim;
      k.y = p.y + 5 * pose.recoil;
      if (pose.hands > 0.5 || (fig.duckDrop > 0 && pose.rise < 0.3)) k.picture = -1;
      break;
    }
    case Role::Wheel: k.picture = pose.stride >= 0 && (pose.frame / 3) % 2 ? 1 : 0; break;
    case Role::Flag:
      k.rotation = 8 * std::sin(pose.frame * 0.35) * pose.hands;
      k.y = p.y - 30 * (1 - pose.hands);
      k.picture = pose.hands > 0.5 ? 0 : -1;
      break;
    case Role::Shield:
      k.y = p.y - 10 * (1 - pose.shield);
      k.picture = pose.shield > 0.5 ? 0 : -1;
      break;
    case Role::Slung: k.picture = pose.shield > 0.5 ? -1 : 0; break;
    case Role::Sign:
      k.picture = pose.sign;
      k.rotation = 3 * std::sin(pose.frame * 0.2);
      break;
  }
  return k;
}

void build(Armature& a, Kind kind) {
  const Figure& fig = kind.figure;
  a.addPicture("shadow", hero::groundShadow());
  a.addPicture("flash1", hero::muzzleFlash(0), {0.5, 0.15});
  a.addPicture("flash2", hero::muzzleFlash(1), {0.5, 0.15});
  a.addPicture("hit", hero::hitBurst());
  a.addBone("shadow", "", 0, {"shadow"});
  a.addBone("root", "", 2, {});
  int z = 10;
  for (const Piece& p : fig.pieces) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < p.pictures.size(); ++i) names.push_back(pictureName(p, i));
    a.addBone(p.bone, p.parent, z++, names);
  }
  for (const auto& [code, at] : kind.muzzles) a.addBone(flashBone(code), "", 50 + code, {"flash1", "flash2"});
  a.addBone("hit", "", 80, {"hit"});
  std::vector<std::string> popups;
  for (const Step& s : kind.steps)
    if (!s.popup.empty() && std::find(popups.begin(), popups.end(), s.popup) == popups.end()) popups.push_back(s.popup);
  std::vector<std::string> popupPictures;
  for (std::size_t i = 0; i < popups.size(); ++i) {
    popupPictures.push_back("popup" + std::to_string(i + 1));
    a.addPicture(popupPictures.back(), popupText(popups[i]));
  }
  if (!popups.empty()) a.addBone("popup", "", 90, popupPictures);
  for (Piece& p : kind.figure.pieces)
    for (std::size_t i = 0; i < p.pictures.size(); ++i)
      a.addPicture(pictureName(p, i), std::move(p.pictures[i]), p.pivot);

  for (const Step& step : kind.steps) {
    Movement& m = a.addMovement(step.name, step.frames, false);
    const int every = step.frames <= 12 ? 1 : 2;
    auto pose = step.pose;
    const int facing = step.facing;
    m.sampled("shadow", every, [&](int f) {
      const Pose p = pose(f);
      return Key{.x = p.x, .opacity = 0.85 * p.fade};
    });
    m.sampled("root", every, [&](int f) { return rootKey(fig, pose(f), facing); });
    for (const Piece& piece : fig.pieces)
      m.sampled(piece.bone, every, [&](int f) { return pieceKey(fig, piece, pose(f), facing); });
    for (int code : step.muzzles) {
      const Point at = kind.muzzles.at(code);
      // The flash blooms upward from the bore, so a rifleman's shows over the top of its cover.
      m.sampled(flashBone(code), 1, [&, at](int f) {
        const Pose p = pose(f);
        const double s = 1 + 0.6 * p.flash;
        return Key{.x = at.x,
                   .y = at.y,
                   .scaleX = s,
                   .scaleY = s,
                   .opacity = std::min(1.0, 1.5 * p.flash),
                   .picture = (code + f / 2) % 2};
      });
    }
    m.sampled("hit", every, [&](int f) {
      const Pose p = pose(f);
      const double s = 0.7 + 0.5 * (1 - p.hit);
      return Key{.x = kind.hitAt.x, .y = kind.hitAt.y, .scaleX = s, .scaleY = s, .opacity = p.hit};
    });
    if (!step.popup.empty()) {
      const int picture = static_cast<int>(std::find(popups.begin(), popups.end(), step.popup) - popups.begin());
      m.sampled("popup", every, [&, picture](int f) {
        const Pose p = pose(f);
        const double t = std::max(0.0, p.popup);
        const double show = std::min({1.0, t * 8, (1 - t) * 5});
        return Key{.y = 150 + 70 * (1 - (1 - t) * (1 - t)),
                   .scaleX = 0.8 + 0.2 * show,
                   .scaleY = 0.8 + 0.2 * show,
                   .opacity = show,
                   .picture = picture};
      });
    }
  }
}

Kind kindOf(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return rifleman(kind);
    case 6: return shieldTrooper();
    case 7: return walkingGunner();
    case 8: return launcherTruck();
    case 9: return rocketCarrier();
    case 10: return surrenderer();
    case 11: return hostage();
    case 12: return runner();
  }
  throw std::out_of_range("no enemy kind " + std::to_string(kind));
}

}  // namespace

void writeEnemy(OutputTree& out, int kind) {
  Kind k = kindOf(kind);
  Armature a(k.name);
  build(a, std::move(k));
  a.write(out);
}

}  // namespace assetgen
