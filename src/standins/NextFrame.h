#pragma once

#include <functional>

namespace standins {

/// A real SDK never answers inside the call that asks, so neither does a stand-in.
void InNextFrame(std::function<void()> answer);

}  // namespace standins
