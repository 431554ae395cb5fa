#pragma once

#include <map>
#include <string>

#include "tools/sounds/Track.h"

namespace tools::sounds {

/// The sound effects by name, already balanced against each other and the music: the more often one is
/// heard, the softer and shorter it is. They keep to the pentatonic scale, which suits every chord of the
/// tune.
std::map<std::string, Track> Effects();

}  // namespace tools::sounds
