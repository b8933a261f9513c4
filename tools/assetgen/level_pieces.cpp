// The parts of a layout other than drawing: spawn points by lane and tag, and pictures cut to what they show.
#include "level_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace assetgen::level {

int reservedTag(int kind) {
  switch (kind) {
    case 6: return 110;
    case 7: return 120;
    case 8: return 130;
    case 9: return 140;
    case 10: return 160;
    case 12: return 150;
    case 13: return 170;
    case 14: return 180;
    case 15: return 190;
    case 16: return 191;
    case 17: return 192;
  }
  throw std::out_of_range("no spawn tag is reserved for enemy kind " + std::to_string(kind));
}

namespace {

void addRowSpots(Battlefield& b, const Lane& row, const std::vector<double>& xs, int tag = kGeneralTag) {
  for (double x : xs) b.spots.push_back({tag, x, row.y, row.z});
}

void addEntrySpots(Battlefield& b, const Lane& lane, const std::vector<int>& kinds, double entry) {
  for (int kind : kinds) {
    b.spots.push_back({reservedTag(kind), -entry, lane.y, lane.z});
    b.spots.push_back({reservedTag(kind), kScreenW + entry, lane.y, lane.z});
  }
}

}  // namespace

void addSpots(Battlefield& b, const SpawnPlan& plan) {
  addRowSpots(b, kFarRow, plan.far);
  addRowSpots(b, kMidRow, plan.mid);
  if (plan.kind10X != 0) addRowSpots(b, kMidRow, {plan.kind10X}, reservedTag(10));
  addRowSpots(b, kNearRow, plan.near);
  addEntrySpots(b, kVehicleLane, plan.vehicleLaneTroops, kTroopEntry);
  addEntrySpots(b, kVehicleLane, plan.vehicles, kVehicleEntry);
  addEntrySpots(b, kTroopLane, plan.troops, kTroopEntry);
  if (plan.boss != 0) addEntrySpots(b, kBossLane, {plan.boss}, kBossEntry);
}

Piece cutPiece(std::string name, const Canvas& drawn, int z) {
  cairo_surface_t* s = drawn.surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int left = drawn.width(), right = -1, top = drawn.height(), bottom = -1;
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < drawn.width(); ++x)
      if (row[x] >> 24) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  if (right < 0) throw std::runtime_error("level piece " + name + " is empty");
  Canvas cut(right - left + 1, bottom - top + 1);
  cairo_set_source_surface(cut.cr(), s, -left, -top);
  cairo_paint(cut.cr());
  return {std::move(name), std::move(cut), static_cast<double>(left), static_cast<double>(kScreenH - 1 - bottom), z};
}

Piece coverRow(std::string name, const Lane& row, const std::vector<double>& xs,
               const std::function<void(cairo_t* cr, double x, double groundRow)>& draw) {
  Canvas c(kScreenW, kScreenH);
  for (double x : xs) draw(c.cr(), x, down(row.y));
  return cutPiece(std::move(name), c, row.z - 1);
}

}  // namespace assetgen::level
