#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/models/shapes/Shape.h"

namespace tools::models {

/// A piece of scenery, a vehicle or a pickup; throws when the name is unknown. It has all its sides: once
/// it has been put in its place, `Trimmed` drops those that cannot be seen. What travels faces +z, anything
/// else -z, and what comes in lengths runs 2 units along x.
Shape MakeProp(std::string_view name);
std::vector<std::string> PropNames();

}  // namespace tools::models
