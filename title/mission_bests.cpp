#include "title/mission_bests.h"

#include <string>

#include <nlohmann/json.hpp>

#include "title/mission_grid.h"
#include "title/title_assets.h"

namespace {

constexpr int kDigits = 4;
constexpr int kPictureDigitStep = 29;  // before the node's scale
// On a card: the well at the top right of the mission's picture, the digits in it after its medal.
constexpr eng::Vec2 kCardWell = {37, 36};
constexpr eng::Vec2 kCardFirstDigit = {25, 36};
constexpr float kCardDigitScale = 0.52f;
constexpr int kCardWellZ = mission_grid::kLockedPictureZ + 1;
// On the rank panel: two rows of three, each the mission's tag and a well; the first digit's centre.
constexpr std::array<eng::Vec2, 6> kPanelFirstDigit = {{
    {157, 305},
    {325, 305},
    {493, 305},
    {157, 259},
    {325, 259},
    {493, 259},
}};
constexpr float kPanelDigitScale = 0.62f;

// The pictures are looked up by their folder: the board's heroes change the search paths as they come.
std::string picture(std::string_view file) { return "pics/" + std::string(file); }

eng::Ref<GameObjNumber> number(eng::Node& layer, std::string name, eng::Vec2 at, float scale, int value, int z) {
  eng::Ref<GameObjNumber> n = eng::make<GameObjNumber>();
  n->setName(std::move(name));
  n->init(picture(title_assets::kMedalDigits), mission_grid::kDigitWidth, mission_grid::kDigitHeight, kDigits);
  n->AddNumber(kPictureDigitStep, value, kDigits);
  n->setPosition(at);
  n->setScale(scale);
  layer.addChild(n, z);
  return n;
}

}  // namespace

void MissionBests::addToCards(eng::Node& layer, const std::array<int, 6>& open, const std::array<int, 6>& best) {
  for (size_t i = 0; i < cards_.size(); ++i) {
    if (!open[i]) continue;
    const eng::Vec2 at = mission_grid::kMissions[i].picture;
    eng::Ref<eng::Sprite> well = eng::Sprite::create(picture(title_assets::kBestWell));
    well->setName("cardBestWell" + std::to_string(i + 1));
    well->setPosition(at.x + kCardWell.x, at.y + kCardWell.y);
    layer.addChild(well, kCardWellZ);
    cards_[i] = number(layer, "cardBest" + std::to_string(i + 1), {at.x + kCardFirstDigit.x, at.y + kCardFirstDigit.y},
                       kCardDigitScale, best[i], kCardWellZ + 1);
  }
}

void MissionBests::addToRankPanel(eng::Node& layer, const std::array<int, 6>& best, int z) {
  for (size_t i = 0; i < panel_.size(); ++i) {
    panel_[i] = number(layer, "rankBest" + std::to_string(i + 1), kPanelFirstDigit[i], kPanelDigitScale, best[i], z);
    panel_[i]->setVisible(false);
  }
}

void MissionBests::showOnRankPanel(bool shown) {
  for (const eng::Ref<GameObjNumber>& n : panel_)
    if (n) n->setVisible(shown);
}

nlohmann::json MissionBests::describe() const {
  auto digits = [](const std::array<eng::Ref<GameObjNumber>, 6>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const eng::Ref<GameObjNumber>& n : list)
      out.push_back(n ? nlohmann::json(n->shownDigits()) : nlohmann::json(nullptr));
    return out;
  };
  return {{"cards", digits(cards_)}, {"rankPanel", digits(panel_)}};
}
