#include "widgets/game_obj_number.h"

#include <algorithm>
#include <charconv>

void GameObjNumber::init(const std::string& file, int digitWidth, int digitHeight, int positions) {
  removeShownDigits();
  digitSets_.assign(static_cast<size_t>(std::clamp(positions, 1, kMaxDigits)), {});
  for (auto& set : digitSets_)
    for (int d = 0; d < 10; ++d)
      set[d] = eng::Sprite::create(file, {static_cast<float>(d * digitWidth), 0, static_cast<float>(digitWidth),
                                          static_cast<float>(digitHeight)});
}

void GameObjNumber::AddNumber(int step, int value, int digits) {
  removeShownDigits();
  digits = std::min(digits, positions());
  if (digits <= 0) return;

  // The decimal text (sign included), all nines when it does not fit, else padded with '0' on the left.
  char text[16];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  int length = static_cast<int>(end - text);
  char* shown = shown_.data();
  if (ec != std::errc() || length > digits) {
    std::fill(shown, shown + digits, '9');
  } else {
    std::fill(shown, shown + digits - length, '0');
    std::copy(text, end, shown + digits - length);
  }

  for (int i = 0; i < digits; ++i) {
    int d = shown[i] >= '0' && shown[i] <= '9' ? shown[i] - '0' : 0;  // the minus sign shows as 0
    shown[i] = static_cast<char>('0' + d);
    eng::Sprite* sprite = digitSets_[i][d].get();
    sprite->setPosition(static_cast<float>(i * step), 0);
    addChild(eng::Ref<eng::Node>(sprite));
  }
  shownCount_ = digits;
}

void GameObjNumber::UpdateNumber(int step, int value, int digits) { AddNumber(step, value, digits); }

void GameObjNumber::removeShownDigits() {
  // One by one from the back: the child list keeps its capacity, so the next value allocates nothing.
  while (!children().empty()) removeChild(children().back().get(), true);
  shownCount_ = 0;
}

std::string GameObjNumber::shownDigits() const { return std::string(shown_.data(), shownCount_); }

eng::Sprite* GameObjNumber::digitSprite(int position, int digit) const {
  if (position < 0 || position >= positions() || digit < 0 || digit > 9) return nullptr;
  return digitSets_[position][digit].get();
}
