#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/sprite.h"

// A fixed-width row of digit pictures cut from one digit strip (ten cells, 0 to 9, left to right).
// Every sprite is made in init, so showing a new value only re-parents sprites and allocates nothing.
//
// A value whose decimal text (sign included) is longer than the row is clamped to the largest value the row
// can show (12345 on a four-digit row reads 9999): a score that ran past the display still reads as "at least
// this much", where showing only its lowest digits would tell the player a smaller number.
class GameObjNumber : public eng::Node {
public:
  // Builds ten sprites for each of `positions` digit positions; adds no child.
  void init(const std::string& file, int digitWidth, int digitHeight, int positions);
  // Shows `value` with exactly `digits` digits (leading zeros; a minus sign shows as 0), leftmost digit at
  // x = 0 and each next one `step` to the right. `digits` is cut to the positions built; a row already shown
  // is replaced.
  void AddNumber(int step, int value, int digits);
  // The same, leaving a row that already shows this value with this step as it is.
  void UpdateNumber(int step, int value, int digits);

  // The digits shown, leftmost first ("0042"), for the state dump.
  std::string shownDigits() const;
  int positions() const { return static_cast<int>(digitSets_.size()); }
  // Sprite d of position p (for tests that check sprites are reused).
  eng::Sprite* digitSprite(int position, int digit) const;

private:
  static constexpr int kMaxDigits = 10;  // an int has at most ten decimal digits
  void removeShownDigits();
  // The digits `value` shows on a row of `digits` (cut to the positions built) into `out`; how many.
  int digitsOf(int value, int digits, std::array<char, kMaxDigits>& out) const;

  std::vector<std::array<eng::Ref<eng::Sprite>, 10>> digitSets_;
  std::array<char, kMaxDigits> shown_{};
  int shownCount_ = 0;
  int step_ = 0;
};
