#pragma once

#include <vector>

#include "tools/plans/Network.h"

namespace tools::plans {

/// A crossing by ship, between two landing stages.
struct Ferry {
  struct Landing {
    Point road;   ///< On a street or a footpath.
    Point shore;  ///< Where the jetty begins.
    Point head;   ///< Where it ends, and a ramp goes down.
    Point berth;  ///< On the water at the foot of the ramp.
  };

  Landing from;
  Landing to;
  Line passage;  ///< From berth to berth.
};

/// Everything that walkers travel along.
struct Ways {
  /// Throws engine::AssetError when a ferry does not cross water from land to land, or ways meet too sharply.
  explicit Ways(const Plan& plan);

  /// From a lot's door to the way in front of it. Throws when there is none.
  Segment Approach(const Lot& lot) const;

  Network streets;
  Network footpaths;
  std::vector<Ferry> ferries;
  std::vector<Segment> onFoot;  ///< Streets first, then footpaths.
};

}  // namespace tools::plans
