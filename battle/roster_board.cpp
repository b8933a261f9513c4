#include "battle/roster_board.h"

#include <string>

#include "battle/battle_assets.h"
#include "battle/battle_state.h"
#include "battle/layer_nodes.h"
#include "engine/core/director.h"
#include "engine/io/settings_store.h"
#include "progress/records.h"

using layer_nodes::addBoardPiece;
using layer_nodes::removeNode;

namespace {

// Where each kind's three pieces stand, their z-orders (locked, button, marker) and tags.
struct RosterPlace {
  eng::Vec2 at;
  int lockedZ, buttonZ, markerZ;
  int buttonTag, lockedTag, markerTag;
};
constexpr std::array<RosterPlace, 6> kPlaces = {{
    {{230, 350}, 0, 125, 126, 3453345, 0, 45334},
    {{390, 350}, 121, 123, 124, 270498171, 676547342, 564456564},
    {{170, 510}, 121, 121, 122, 67465465, 676547342, 564564},
    {{470, 480}, 119, 119, 120, 43453, 532543254, 4345345},
    {{230, 650}, 117, 117, 118, 324342, 534253425, 78676},
    {{390, 610}, 115, 115, 116, 9786576, -911366046, 437786},
}};
constexpr int kUnlockHintZ = 127;  // over the board and the roster

std::string numbered(const char* prefix, size_t kind) { return prefix + std::to_string(kind + 1); }

}  // namespace

void RosterBoard::create() {
  layer_.addChild(nudge_);
  for (size_t k = 0; k < kPlaces.size(); ++k) {
    const RosterPlace& p = kPlaces[k];
    const battle_assets::RosterEntry& e = battle_assets::kRoster[k];
    buttons_[k] = addBoardPiece(layer_, e.button, numbered("heroButton", k), p.at, p.buttonZ, p.buttonTag);
    if (!e.locked.empty()) {
      lockedPictures_[k] = addBoardPiece(layer_, e.locked, numbered("heroLocked", k), p.at, p.lockedZ, p.lockedTag);
      unlockHints_[k] = addBoardPiece(layer_, e.unlockHint, numbered("heroUnlockHint", k), {0, 0}, kUnlockHintZ, 0);
    }
    chosenMarkers_[k] = addBoardPiece(layer_, e.marker, numbered("heroChosenMarker", k), p.at, p.markerZ, p.markerTag);
  }
}

void RosterBoard::remove() {
  nudge_->stop();
  for (size_t k = 0; k < kPlaces.size(); ++k) {
    removeNode(buttons_[k]);
    removeNode(chosenMarkers_[k]);
    removeNode(lockedPictures_[k]);
    removeNode(unlockHints_[k]);
  }
}

void RosterBoard::show(bool shown, BattleState& state) {
  nudge_->stop();
  const eng::SettingsStore& store = eng::Director::get().settings();
  for (size_t k = 0; k < kPlaces.size(); ++k) {
    bool free = true;
    if (k > 0) {
      free = records::isFlagSet(store, records::completeKey(static_cast<int>(k)));
      if (shown) state.heroUnlocked[k - 1] = free ? 1 : 0;
    }
    if (buttons_[k]) buttons_[k]->setVisible(shown && free);
    if (lockedPictures_[k]) lockedPictures_[k]->setVisible(shown && !free);
    if (chosenMarkers_[k]) chosenMarkers_[k]->setVisible(shown && state.heroChosen[k] != 0);
  }
}

bool RosterBoard::isFree(size_t kind, const BattleState& state) const {
  return kind == 0 || state.heroUnlocked[kind - 1] == 1;
}

// A locked hero says no, and which mission opens it.
void RosterBoard::refuse(size_t kind) { nudge_->start(lockedPictures_[kind], unlockHints_[kind]); }

void RosterBoard::markChosen(size_t kind) {
  for (size_t k = 0; k < chosenMarkers_.size(); ++k)
    if (chosenMarkers_[k]) chosenMarkers_[k]->setVisible(k == kind);
}
