#pragma once

#include "tools/plans/MapFiles.h"
#include "tools/plans/Plan.h"

namespace tools::plans {

/// Writes the meshes of a building's rides, clocks and fairy lights, and returns the list of objects
/// that work them. `look` is merged into each that shows a painted mesh.
Data BakeMovingPieces(const Lot& lot, const Data& look, const MapFiles& files);

}  // namespace tools::plans
