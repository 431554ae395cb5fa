#pragma once

#include <filesystem>

#include "tools/plans/MapFiles.h"
#include "tools/plans/Plan.h"

namespace tools::plans {

/// Lays out the map that a city's scene uses, its meshes and its walking graph, to be written into `folder`.
/// Throws on a faulty plan.
MapFiles LayOutCityMap(const Plan& plan, const std::filesystem::path& folder);

}  // namespace tools::plans
