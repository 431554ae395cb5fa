#pragma once

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/wex/CLog.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"

namespace wex {

/// Deals the indexes below a count in a random order, each once.
class SequenceRandom {
public:
  explicit SequenceRandom(int count) { Reset(count); }

  bool IsReady() const { return !remaining.empty(); }

  /// -1 when none is left.
  int RandomPop() {
    if (!IsReady()) {
      CLog::Err("Popped all items");
      return -1;
    }
    const auto chosen = remaining.begin() + engine::random::Range(0, static_cast<int>(remaining.size()));
    const int index = *chosen;
    remaining.erase(chosen);
    return index;
  }

  /// Keeps the old count unless the new one is above 0.
  void Reset(int newCount = 0) {
    if (newCount > 0) count = newCount;
    remaining.resize(count);
    std::iota(remaining.begin(), remaining.end(), 0);
  }

private:
  int count = 0;
  std::vector<int> remaining;
};

/// Draws an index with a chance in proportion to its weight.
template <class Weight>
class WeightsRandom {
public:
  explicit WeightsRandom(std::vector<Weight> weights) : thresholds(std::move(weights)) {
    std::partial_sum(thresholds.begin(), thresholds.end(), thresholds.begin());
  }

  int Random() const {
    const Weight draw = engine::random::Range(Weight{0}, thresholds.empty() ? Weight{0} : thresholds.back());
    const auto found = std::upper_bound(thresholds.begin(), thresholds.end(), draw);
    if (found == thresholds.end())
      throw std::runtime_error(engine::Format("WeightsRandom could not found res {0}", draw));
    return static_cast<int>(found - thresholds.begin());
  }

private:
  std::vector<Weight> thresholds;
};

using WeightsIntRandom = WeightsRandom<int>;
using WeightsFloatRandom = WeightsRandom<float>;

}  // namespace wex
