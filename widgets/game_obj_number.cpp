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

int GameObjNumber::digitsOf(int value, int digits, std::array<char, kMaxDigits>& out) const {
  digits = std::min(digits, positions());
  if (digits <= 0) return 0;
  // The decimal text (sign included), all nines when it does not fit, else padded with '0' on the left.
  char text[16];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  const int length = static_cast<int>(end - text);
  if (ec != std::errc() || length > digits) {
    std::fill(out.begin(), out.begin() + digits, '9');
  } else {
    std::fill(out.begin(), out.begin() + digits - length, '0');
    std::copy(text, end, out.begin() + digits - length);
  }
  for (int i = 0; i < digits; ++i)
    if (out[i] < '0' || out[i] > '9') out[i] = '0';  // the minus sign shows as 0
  return digits;
}

void GameObjNumber::AddNumber(int step, int value, int digits) {
  removeShownDigits();
  const int count = digitsOf(value, digits, shown_);
  for (int i = 0; i < count; ++i) {
    eng::Sprite* sprite = digitSets_[i][shown_[i] - '0'].get();
    sprite->setPosition(static_cast<float>(i * step), 0);
    addChild(eng::Ref<eng::Node>(sprite));
  }
  shownCount_ = count;
  step_ = step;
}

void GameObjNumber::UpdateNumber(int step, int value, int digits) {
  // The HUD asks every frame: a row that already reads so stays as it is.
  std::array<char, kMaxDigits> text;
  const int count = digitsOf(value, digits, text);
  if (count == shownCount_ && step == step_ && children().size() == static_cast<size_t>(count) &&
      std::equal(text.begin(), text.begin() + count, shown_.begin()))
    return;
  AddNumber(step, value, digits);
}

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
