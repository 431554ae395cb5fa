/*
 * Merges plain arguments and key=value pairs into one list before joining, so no stray comma
 * appears when either is empty.
 */
#include "standins/analytics/CallLog.h"

#include <fmt/format.h>

#include "platform/Log.h"

namespace standins {

void LogCall(std::string_view sdk, std::string_view call, const std::vector<std::string>& arguments,
             const Parameters& parameters) {
  std::vector<std::string> all = arguments;
  for (const auto& [key, value] : parameters) all.push_back(fmt::format("{}={}", key, value));
  platform::log::Info(fmt::format("[{}] {}({})", sdk, call, fmt::join(all, ", ")));
}

}  // namespace standins
