#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standins {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Writes "[sdk] call(argument, ..., key=value, ...)": all that a stand-in does with a report.
void LogCall(std::string_view sdk, std::string_view call, const std::vector<std::string>& arguments = {},
             const Parameters& parameters = {});

}  // namespace standins
