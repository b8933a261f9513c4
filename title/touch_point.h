#pragma once
#include "engine/core/geometry.h"
#include "engine/core/node.h"

// A marker that follows one touch on the title. It draws nothing; it only keeps the touch's place and colour.
class TouchPoint : public eng::Node {
public:
  // Content size is the layer's, anchor bottom left.
  static eng::Ref<TouchPoint> create(eng::Vec2 location, eng::Color3 colour, eng::Size layerSize);

  // Identifiers 0 … 4 have their own colour (yellow, blue, green, red, magenta); higher ones reuse them in turn.
  static eng::Color3 colourFor(int touchId);

  // The newest marker of each touch identifier, shared by every title scene of the process. Storing a new
  // marker gives up the map's reference to the old one; identifiers outside 0 … 255 are not kept.
  static void track(int touchId, eng::Ref<TouchPoint> marker);
  static TouchPoint* tracked(int touchId);

  eng::Vec2 location;
  eng::Color3 colour;
};
