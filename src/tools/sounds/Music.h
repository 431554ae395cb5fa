#pragma once

#include "tools/sounds/Track.h"

namespace tools::sounds {

/// The town's tune: a slow waltz for music box and harp, a minute and a half long, that loops.
Track Music();

}  // namespace tools::sounds
