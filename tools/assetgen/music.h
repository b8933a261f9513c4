#pragma once

#include "synth.h"

namespace assetgen {

// The game's music, title and battles alike: a march, its trio, a battle in the minor and the march again
// with bells, about a minute that loops seamlessly (the end runs straight into the start).
Samples titleTune();

}  // namespace assetgen
