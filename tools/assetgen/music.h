#pragma once

#include "synth.h"

namespace assetgen {

// The title's march: eight bars that loop seamlessly (the end runs straight into the start).
Samples titleTune();

} // namespace assetgen
