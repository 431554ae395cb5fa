#pragma once

#include <filesystem>

#include "tools/plans/Plan.h"

namespace tools::plans {

/// Writes the map that a city's scene uses, its meshes and its walking graph. Throws on a faulty plan.
void BakeCityMap(const Plan& plan, const std::filesystem::path& folder);

}  // namespace tools::plans
