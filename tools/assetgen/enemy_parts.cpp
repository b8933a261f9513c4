// Pictures the enemy kinds share: faces under their headgear, torsos, legs and the score texts.
#include "enemy_rig.h"
#include "palette.h"

#include <numbers>

namespace assetgen::enemy {

using namespace palette;

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

Piece piece(std::string bone, std::string parent, Role role, Canvas picture, Pivot pivot, double x, double y) {
  Piece p;
  p.bone = std::move(bone);
  p.parent = std::move(parent);
  p.role = role;
  p.pictures.push_back(std::move(picture));
  p.pivot = pivot;
  p.x = x;
  p.y = y;
  return p;
}

// Gold for a reward, red for a loss, big and outlined so it reads over any battlefield.
Canvas popupText(const std::string& text) {
  Canvas c(96, 56);
  const bool loss = !text.empty() && text[0] == '-';
  TextStyle style{.size = 40, .fill = loss ? kRedLight : kGoldLight, .outline = kInk, .outlineWidth = 7};
  textPath(c.cr(), text, 48, 28, style);
  strokePath(c.cr(), kInk, 7);
  drawText(c.cr(), text, 48, 28, style);
  return c;
}

// A face looking down the screen: frowning brows and dark eyes mark the enemy; the headgear tells the kinds.
Canvas enemyHead(Color skin, Color hat, int hatStyle) {
  constexpr int kW = 48, kH = 48;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const double cx = kW / 2.0;
  block(cr, cx - 8, 34, 16, 13, 4, skin.darker(0.1), skin.darker(0.3));  // neck
  ellipse(cr, cx, 28, 15, 16);
  fillOutlined(cr, Gradient::linear(0, 12, 0, 44, {{0, skin.lighter(0.1)}, {1, skin.darker(0.15)}}), kInk, kLine);
  // Eyes and brows.
  if (hatStyle == kGoggles || hatStyle == kVisor) {
    roundedRect(cr, cx - 13, 22, 26, 10, 4);
    fillOutlined(cr, hatStyle == kVisor ? Color::hex(0xE04A3A) : Color::hex(0x2A3440), kInk, 2.5);
    ellipse(cr, cx - 6, 26, 3, 2);
    ellipse(cr, cx + 6, 26, 3, 2);
    fillPath(cr, kWhite.withAlpha(0.7));
  } else {
    for (int s : {-1, 1}) {
      ellipse(cr, cx + s * 6, 28, 2.6, 3);
      fillPath(cr, kInk);
      cairo_move_to(cr, cx + s * 11, 21);
      cairo_line_to(cr, cx + s * 2.5, 24.5);
    }
    strokePath(cr, kInk, 2.6);
  }
  if (hatStyle != kHair) {
    cairo_move_to(cr, cx - 5, 37);
    cairo_line_to(cr, cx + 5, 37);
    strokePath(cr, kInk, 2.2);
  } else {
    // An open, frightened mouth.
    ellipse(cr, cx, 37.5, 3.5, 3);
    fillPath(cr, kInk);
  }
  switch (hatStyle) {
    case kHelmet:
    case kGoggles:
    case kVisor:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, 21, 19, kPi, 2 * kPi);
      cairo_close_path(cr);
      fillOutlined(cr, Gradient::linear(0, 2, 0, 21, {{0, hat.lighter(0.25)}, {1, hat.darker(0.1)}}), kInk, kLine);
      ellipse(cr, cx, 21, 22, 4.5);
      shade(cr, hat.darker(0.25));
      break;
    case kBeret:
      ellipse(cr, cx + 3, 12, 19, 9);
      shade(cr, hat);
      ellipse(cr, cx - 9, 13, 3.5, 3.5);
      fillPath(cr, kGold);
      break;
    case kCap:
      roundedRect(cr, cx - 15, 4, 30, 15, 6);
      shade(cr, hat);
      ellipse(cr, cx, 19, 19, 4);
      shade(cr, hat.darker(0.3));
      break;
    case kHair:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, 24, 15.5, kPi * 1.02, kPi * 1.98);
      cairo_close_path(cr);
      shade(cr, hat);
      break;
    case kBandana:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, 25, 16, kPi * 1.05, kPi * 1.95);
      cairo_close_path(cr);
      shade(cr, hat);
      polygon(cr, {{cx + 12, 14}, {cx + 22, 8}, {cx + 21, 18}});
      shade(cr, hat.darker(0.2));
      break;
  }
  return c;
}

// A torso seen from the front, shoulders to belt, the arms bent in to the hands that hold the gun.
Canvas enemyTorso(int w, int h, Color cloth, Color strap) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double W = w, H = h;
  polygon(cr,
          {{W * 0.24, H - 3}, {W * 0.76, H - 3}, {W * 0.86, H * 0.3}, {W * 0.7, 6}, {W * 0.3, 6}, {W * 0.14, H * 0.3}});
  fillOutlined(cr, Gradient::linear(0, 0, 0, H, {{0, cloth.lighter(0.15)}, {1, cloth.darker(0.2)}}), kInk, kLine);
  // Collar, cross strap and belt.
  polygon(cr, {{W * 0.38, 6}, {W * 0.5, H * 0.26}, {W * 0.62, 6}});
  shade(cr, cloth.darker(0.3));
  polygon(cr, {{W * 0.3, 8}, {W * 0.38, 6}, {W * 0.72, H - 14}, {W * 0.63, H - 12}});
  shade(cr, strap);
  block(cr, W * 0.22, H - 14, W * 0.56, 11, 3, Color::hex(0x3A2E28), Color::hex(0x241C18));
  block(cr, W * 0.45, H - 13, W * 0.1, 9, 2, kGoldLight, kGoldDark);
  // Upper arms down the sides, a red band on the left one: the enemy's mark.
  for (int s : {-1, 1}) {
    const double x = s < 0 ? 2 : W - 16;
    block(cr, x, H * 0.18, 14, H * 0.56, 6, cloth.lighter(0.1), cloth.darker(0.25));
  }
  block(cr, 2, H * 0.32, 14, 8, 2, kRed, kRedDark);
  return c;
}

Canvas enemyLeg(int w, int h, Color cloth, Color boot) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  block(cr, w * 0.14, 2, w * 0.72, h * 0.78, 6, cloth.lighter(0.05), cloth.darker(0.25));
  block(cr, 1.5, h * 0.72, w - 3, h * 0.26, 5, boot.lighter(0.15), boot.darker(0.3));
  return c;
}

Figure soldierFigure(const Outfit& o, bool legs, bool coverDuck) {
  Figure fig;
  if (coverDuck)
    fig = Figure{.pieces = {}, .duckDrop = 73, .squat = 0.2, .headTuck = 14, .legsBelow = 0.8};
  else
    fig.legsBelow = -1;
  if (legs)
    for (int side : {-1, 1}) {
      Piece leg = piece(side < 0 ? "leg_l" : "leg_r", "root", Role::Leg,
                        enemyLeg(24, 56, o.trousers, Color::hex(0x2A2220)), {0.5, 1}, side * 11, 55);
      leg.side = side;
      fig.pieces.push_back(std::move(leg));
    }
  fig.pieces.push_back(piece("body", "root", Role::Body, enemyTorso(68, 60, o.cloth, o.strap), {0.5, 0}, 0, 52));
  fig.pieces.push_back(piece("head", "body", Role::Head, enemyHead(o.skin, o.hat, o.hatStyle), {0.5, 0.06}, 0, 49));
  return fig;
}

}  // namespace assetgen::enemy
