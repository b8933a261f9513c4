#pragma once
#include "engine/core/geometry.h"
#include "engine/input/touch.h"

namespace eng {

enum class Key;

// Sees the input as it reaches the director, in the order it arrives: for recording a session.
class InputObserver {
public:
  virtual ~InputObserver() = default;
  virtual void touchQueued(TouchPhase phase, int id, Vec2 location) = 0;
  virtual void animationChanged(bool running) = 0;  // the application left (false) or returned (true)
  virtual void keyPressed(Key key) = 0;
  virtual void frameStepped() = 0;  // one call of stepFrame, whether or not it ran a frame
};

}  // namespace eng
