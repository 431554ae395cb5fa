#pragma once

#include <string_view>

namespace platform {

/// The game's version, such as "1.0.0".
std::string_view Version();

}  // namespace platform
