#include "title/touch_point.h"

#include <array>

#include "engine/input/touch.h"

namespace {

constexpr std::array<eng::Color3, 5> kColours = {{
    {255, 255, 0},
    {0, 0, 255},
    {0, 255, 0},
    {255, 0, 0},
    {255, 0, 255},
}};

std::array<eng::Ref<TouchPoint>, eng::TouchDispatcher::kMaxTouches>& markers() {
  static std::array<eng::Ref<TouchPoint>, eng::TouchDispatcher::kMaxTouches> map;
  return map;
}

bool validId(int touchId) { return touchId >= 0 && touchId < eng::TouchDispatcher::kMaxTouches; }

}  // namespace

eng::Ref<TouchPoint> TouchPoint::create(eng::Vec2 location, eng::Color3 colour, eng::Size layerSize) {
  eng::Ref<TouchPoint> marker = eng::make<TouchPoint>();
  marker->location = location;
  marker->colour = colour;
  marker->setContentSize(layerSize);
  marker->setAnchorPoint({0, 0});
  return marker;
}

eng::Color3 TouchPoint::colourFor(int touchId) {
  int index = touchId % static_cast<int>(kColours.size());
  return kColours[static_cast<size_t>(index < 0 ? -index : index)];
}

void TouchPoint::track(int touchId, eng::Ref<TouchPoint> marker) {
  if (validId(touchId)) markers()[static_cast<size_t>(touchId)] = std::move(marker);
}

TouchPoint* TouchPoint::tracked(int touchId) {
  return validId(touchId) ? markers()[static_cast<size_t>(touchId)].get() : nullptr;
}
