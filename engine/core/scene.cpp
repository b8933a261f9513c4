#include "engine/core/scene.h"

#include "engine/core/director.h"

namespace eng {

Layer::Layer() { setContentSize(Director::get().winSize()); }

}  // namespace eng
