// The six mission pictures: one small battlefield each, with its number and name.
#include "draw.h"
#include "emblems.h"
#include "palette.h"
#include "random.h"
#include "title_art.h"
#include "title_layout.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace assetgen::title {

using namespace palette;

namespace {

constexpr double W = kPictureW, H = kPictureH;

void skyBand(cairo_t* cr, Color top, Color bottom) {
  cairo_rectangle(cr, 0, 0, W, H);
  fillPath(cr, Gradient::linear(0, 0, 0, H * 0.75, {{0, top}, {1, bottom}}));
}

// A ground line through the given heights (fractions of the picture from the top), filled below.
void hills(cairo_t* cr, std::initializer_list<double> heights, Color fill, Color outline) {
  const std::vector<double> h(heights);
  cairo_move_to(cr, -4, H + 4);
  for (std::size_t i = 0; i < h.size(); ++i) {
    const double x = W * i / (h.size() - 1.0);
    if (i == 0) {
      cairo_line_to(cr, -4, h[i] * H);
    } else {
      const double px = W * (i - 1) / (h.size() - 1.0);
      cairo_curve_to(cr, (px + x) / 2, h[i - 1] * H, (px + x) / 2, h[i] * H, x, h[i] * H);
    }
  }
  cairo_line_to(cr, W + 4, H + 4);
  cairo_close_path(cr);
  fillOutlined(cr, fill, outline, 2.5);
}

void desert(cairo_t* cr) {
  skyBand(cr, Color::hex(0xF7D27E), Color::hex(0xF59A4A));
  ellipse(cr, 120, 42, 20, 20);
  fillPath(cr, Color::hex(0xFFF3C0));
  // A pyramid-shaped ruin far off, then dunes.
  polygon(cr, {{20, 86}, {52, 52}, {84, 86}});
  fillOutlined(cr, Color::hex(0xD8935A), kInk, 2.5);
  hills(cr, {0.62, 0.55, 0.66, 0.58}, Color::hex(0xE9B66A), kInk);
  hills(cr, {0.82, 0.74, 0.8, 0.7}, Color::hex(0xD39646), kInk);
  // A palm tree.
  cairo_move_to(cr, 132, 112);
  cairo_curve_to(cr, 128, 96, 136, 84, 132, 70);
  strokeOutlined(cr, Color::hex(0x8A5A2E), 4, kInk, 1.5);
  for (double a : {-2.6, -2.0, -1.2, -0.5, 0.2}) {
    cairo_move_to(cr, 132, 70);
    cairo_line_to(cr, 132 + 24 * std::cos(a), 70 + 14 * std::sin(a) + 8);
  }
  strokeOutlined(cr, Color::hex(0x3F8A3A), 4, kInk, 1.5);
}

void jungle(cairo_t* cr) {
  skyBand(cr, Color::hex(0x9ED9CF), Color::hex(0xD8EEB9));
  hills(cr, {0.45, 0.35, 0.5, 0.38, 0.46}, Color::hex(0x4E8F4A), kInk);
  // A winding river.
  cairo_move_to(cr, 70, 70);
  cairo_curve_to(cr, 110, 90, 20, 110, 80, H + 4);
  cairo_line_to(cr, 120, H + 4);
  cairo_curve_to(cr, 60, 110, 150, 90, 84, 70);
  cairo_close_path(cr);
  fillOutlined(cr, Color::hex(0x4FA7D8), kInk, 2.5);
  // Big leaves framing the view.
  auto leaf = [&](double x, double y, double angle, double len) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.8, -len * 0.25, len, 0);
    cairo_curve_to(cr, len * 0.8, len * 0.25, len * 0.3, len * 0.35, 0, 0);
    fillOutlined(cr, Color::hex(0x2F7A36), kInk, 2.5);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.9, 0);
    strokePath(cr, Color::hex(0x7FC46A), 1.5);
    cairo_restore(cr);
  };
  leaf(-6, 30, 0.5, 60);
  leaf(-6, 70, -0.1, 55);
  leaf(W + 6, 40, std::numbers::pi - 0.5, 60);
  leaf(W + 6, 84, std::numbers::pi + 0.1, 52);
  leaf(30, H + 6, -1.1, 50);
  leaf(W - 30, H + 6, -2.0, 50);
}

void snow(cairo_t* cr) {
  skyBand(cr, Color::hex(0xA9CDEB), Color::hex(0xE6F1FA));
  polygon(cr, {{-10, 100}, {50, 30}, {80, 62}, {110, 24}, {W + 10, 96}});
  fillOutlined(cr, Color::hex(0x8FA9C8), kInk, 2.5);
  polygon(cr, {{34, 49}, {50, 30}, {62, 43}, {54, 48}, {46, 44}});
  polygon(cr, {{96, 41}, {110, 24}, {126, 42}, {116, 46}, {106, 40}});
  fillPath(cr, kWhite);
  hills(cr, {0.7, 0.64, 0.72, 0.66}, Color::hex(0xF4F8FC), kInk);
  auto pine = [&](double x, double y, double s) {
    for (int tier = 0; tier < 3; ++tier) {
      const double top = y - s * (1.0 - tier * 0.28), half = s * (0.26 + tier * 0.07);
      polygon(cr, {{x, top}, {x + half, top + s * 0.42}, {x - half, top + s * 0.42}});
      fillOutlined(cr, Color::hex(0x2E5E46), kInk, 2);
      polygon(cr, {{x, top}, {x + half * 0.45, top + s * 0.16}, {x - half * 0.45, top + s * 0.16}});
      fillPath(cr, kWhite);
    }
  };
  pine(28, 120, 46);
  pine(140, 116, 40);
  pine(118, 122, 30);
  Random random(3);
  for (int i = 0; i < 24; ++i) {
    ellipse(cr, random.uniform(0, W), random.uniform(0, H), 1.6, 1.6);
    fillPath(cr, kWhite);
  }
}

void city(cairo_t* cr) {
  skyBand(cr, Color::hex(0x6E7391), Color::hex(0xC49A8A));
  const double blocks[][3] = {{4, 34, 70}, {38, 30, 48}, {66, 40, 84}, {104, 26, 56}, {128, 40, 76}};
  for (const auto& b : blocks) {
    const double top = H - 38 - b[2];
    polygon(cr, {{b[0], H},
                 {b[0], top + 10},
                 {b[0] + b[1] * 0.4, top},
                 {b[0] + b[1] * 0.7, top + 8},
                 {b[0] + b[1], top + 3},
                 {b[0] + b[1], H}});
    fillOutlined(cr, Color::hex(0x4A4E5E), kInk, 2.5);
    for (double wy = top + 14; wy < H - 44; wy += 13)
      for (double wx = b[0] + 5; wx < b[0] + b[1] - 6; wx += 9) {
        cairo_rectangle(cr, wx, wy, 4, 6);
        fillPath(cr, Color::hex(0x2A2C36));
      }
  }
  // Smoke from the tallest block, and rubble in front.
  for (int i = 0; i < 4; ++i) {
    ellipse(cr, 92 + i * 7, 30 - i * 9, 10 + i * 3, 8 + i * 2);
    fillPath(cr, Color::hex(0x3A3A44, 0.55));
  }
  hills(cr, {0.82, 0.76, 0.8, 0.74}, Color::hex(0x8A7F76), kInk);
  polygon(cr, {{30, 122}, {44, 108}, {60, 120}});
  polygon(cr, {{110, 118}, {122, 104}, {140, 116}});
  fillOutlined(cr, Color::hex(0x6A625C), kInk, 2);
}

void harbour(cairo_t* cr) {
  skyBand(cr, Color::hex(0xFFB27A), Color::hex(0xFFDDA0));
  cairo_rectangle(cr, 0, 78, W, H);
  fillPath(cr, Gradient::linear(0, 78, 0, H, {{0, Color::hex(0x3E86B8)}, {1, Color::hex(0x1F4E7A)}}));
  for (double y : {90.0, 102.0}) {
    cairo_move_to(cr, 10, y);
    cairo_line_to(cr, 60, y);
    cairo_move_to(cr, 90, y + 4);
    cairo_line_to(cr, 150, y + 4);
  }
  strokePath(cr, Color::hex(0xA9D6F0), 2);
  // A warship on the horizon.
  polygon(cr, {{56, 78}, {150, 78}, {140, 90}, {64, 90}});
  fillOutlined(cr, Color::hex(0x5A6270), kInk, 2.5);
  cairo_rectangle(cr, 92, 62, 26, 16);
  fillOutlined(cr, Color::hex(0x5A6270), kInk, 2.5);
  cairo_move_to(cr, 118, 68);
  cairo_line_to(cr, 142, 62);
  strokePath(cr, kInk, 3);
  // A dock crane and the quay.
  cairo_move_to(cr, 22, 110);
  cairo_line_to(cr, 22, 34);
  cairo_line_to(cr, 66, 34);
  cairo_move_to(cr, 22, 50);
  cairo_line_to(cr, 40, 34);
  strokeOutlined(cr, kOrange, 3, kInk, 1.5);
  cairo_move_to(cr, 60, 34);
  cairo_line_to(cr, 60, 56);
  strokePath(cr, kInk, 1.5);
  cairo_rectangle(cr, -4, 110, W + 8, 50);
  fillOutlined(cr, Color::hex(0x8A7A66), kInk, 2.5);
  cairo_rectangle(cr, 100, 100, 28, 12);
  fillOutlined(cr, kRed, kInk, 2);
  cairo_rectangle(cr, 128, 102, 24, 10);
  fillOutlined(cr, kOlive, kInk, 2);
}

void fortress(cairo_t* cr) {
  skyBand(cr, Color::hex(0x5A1A2A), Color::hex(0xD9533A));
  hills(cr, {0.75, 0.7, 0.74, 0.7}, Color::hex(0x4A2A26), kInk);
  // A wall with battlements between two towers.
  auto battlements = [&](double x0, double x1, double top) {
    cairo_move_to(cr, x0, H);
    cairo_line_to(cr, x0, top);
    for (double x = x0; x < x1 - 1; x += 12) {
      cairo_line_to(cr, x + 6, top);
      cairo_line_to(cr, x + 6, top + 6);
      cairo_line_to(cr, std::min(x + 12, x1), top + 6);
      cairo_line_to(cr, std::min(x + 12, x1), top);
    }
    cairo_line_to(cr, x1, H);
    cairo_close_path(cr);
    fillOutlined(cr, Gradient::linear(0, top, 0, H, {{0, Color::hex(0x8E8A86)}, {1, Color::hex(0x55504C)}}), kInk, 2.5);
  };
  battlements(30, 140, 70);
  battlements(14, 50, 44);
  battlements(120, 156, 40);
  // A gate and a flag.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 85, 104, 14, std::numbers::pi, 0);
  cairo_line_to(cr, 99, 122);
  cairo_line_to(cr, 71, 122);
  cairo_close_path(cr);
  fillOutlined(cr, Color::hex(0x2A1C18), kInk, 2);
  cairo_move_to(cr, 138, 40);
  cairo_line_to(cr, 138, 14);
  strokePath(cr, kInk, 2.5);
  polygon(cr, {{138, 14}, {158, 19}, {138, 25}});
  fillOutlined(cr, kRed, kInk, 2);
  cairo_rectangle(cr, -4, 122, W + 8, 40);
  fillOutlined(cr, Color::hex(0x3A2420), kInk, 2.5);
}

const std::function<void(cairo_t*)> kScenes[kMissions] = {desert, jungle, snow, city, harbour, fortress};

// The names as the cards show them: the two longest lose a word, so every name stands large on one line.
const char* const kCardNames[kMissions] = {"DESERT DUNES", "JUNGLE RIVER", "FROZEN PASS",
                                           "CITY RUINS",   "HARBOUR",      "FORTRESS"};

}  // namespace

Canvas missionPicture(int mission) {
  Canvas c(kPictureW, kPictureH);
  cairo_t* cr = c.cr();
  constexpr double inset = 3, radius = 14, band = 30;
  cairo_save(cr);
  roundedRect(cr, inset, inset, W - 2 * inset, H - 2 * inset, radius);
  cairo_clip(cr);
  // The scenes are drawn for a taller frame: their top and a strip under the name band are cut off.
  cairo_save(cr);
  cairo_translate(cr, 0, -14);
  kScenes[mission - 1](cr);
  cairo_restore(cr);
  // The name on a dark band along the bottom.
  cairo_rectangle(cr, 0, H - band, W, band);
  fillPath(cr, kInk.withAlpha(0.72));
  drawText(cr, kCardNames[mission - 1], W / 2, H - band / 2 - 1,
           {.size = 22, .fill = kWhite, .spacing = -1.5, .condensed = true});
  cairo_restore(cr);
  roundedRect(cr, inset, inset, W - 2 * inset, H - 2 * inset, radius);
  strokePath(cr, kInk, 5);
  // The number on a tab in the top-left corner.
  roundedRect(cr, 8, 8, 46, 30, 8);
  fillOutlined(cr, Gradient::linear(0, 8, 0, 38, {{0, kGoldLight}, {1, kGold}}), kInk, 3);
  drawText(cr, missionNumber(mission), 31, 23, {.size = 22, .fill = kInk});
  return c;
}

Canvas lockedMissionPicture(int mission) {
  const Canvas colour = missionPicture(mission);
  Canvas c(kPictureW, kPictureH);
  cairo_t* cr = c.cr();
  // Greyed and darkened inside the picture's own outline, so it covers the colour picture exactly.
  cairo_push_group(cr);
  cairo_set_source_surface(cr, colour.surface(), 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgba(cr, 0.06, 0.05, 0.08, 0.5);
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_mask_surface(cr, colour.surface(), 0, 0);
  drawPadlock(cr, W / 2, 30, 30);
  drawText(cr, "WIN " + missionNumber(mission - 1) + " FIRST", W / 2, 58,
           {.size = 22, .fill = kSand, .outline = kInk, .outlineWidth = 4, .condensed = true});
  return c;
}

}  // namespace assetgen::title
