/*
 * Turns the plan's lines into networks to walk on, finds where ferries leave the shore, and links
 * doors to the nearest way in front. Approach searches `onFoot`, which the constructor fills from
 * both networks.
 */
#include "tools/plans/Ways.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Node.h"
#include "tools/plans/Measures.h"

namespace tools::plans {
namespace {

constexpr double LongestApproach = 7;
constexpr double RampLength = 1.2;

Ferry::Landing LandingOn(const Segment& outwards, const Way& ferry, const Plan& plan) {
  const Plan::Land* land = plan.LandAt(outwards.from);
  const Line crossings = land ? land->outline.Crossings(outwards) : Line();
  if (crossings.empty()) {
    throw engine::AssetError(fmt::format("{}: the ferry at ({}, {}) does not set out from land to water",
                                         ferry.place, outwards.from.x, outwards.from.y));
  }
  const Segment jetty{crossings.front(), outwards.to};
  // Measured from the shore: on a beach the head is 2 out and the berth 3.2, elsewhere 0.4 and
  // 1.6.
  const double length = land->shore == Plan::Shore::Beach ? 2 : 0.4;
  return {outwards.from, jetty.from, jetty.At(length), jetty.At(length + RampLength)};
}

}  // namespace

Ways::Ways(const Plan& plan)
    : streets(plan.streets, StreetWidth / 2 + 0.15),
      footpaths(plan.footpaths, 1.6),
      onFoot(streets.Segments()) {
  std::ranges::copy(footpaths.Segments(), std::back_inserter(onFoot));
  for (const Way& way : plan.ferries) {
    const Line& line = way.line;
    // Both landings are read from their road end towards the water, so the second takes the line
    // backwards. The line needs at least two points.
    Ferry ferry{LandingOn({line[0], line[1]}, way, plan),
                LandingOn({line.back(), line[line.size() - 2]}, way, plan), line};
    ferry.passage.front() = ferry.from.berth;
    ferry.passage.back() = ferry.to.berth;
    ferries.push_back(ferry);
  }
}

Segment Ways::Approach(const Lot& lot) const {
  Segment approach{lot.Door(), lot.Door() + lot.Outwards() * LongestApproach};
  const Segment* reached = nullptr;
  // A hit shortens the approach, so a later way counts if it is nearer: after hits at 5 and 3, one
  // at 6 is no longer crossed, and `reached` ends as the nearest.
  for (const Segment& way : onFoot) {
    if (const auto crossing = approach.Crossing(way)) {
      approach.to = *crossing;
      reached = &way;
    }
  }
  if (!reached) {
    throw engine::AssetError(fmt::format("{}: no street or footpath passes the door of {} at ({}, {})",
                                         lot.place, lot.name, lot.Door().x, lot.Door().y));
  }
  // Nodes close together would make walkers stutter.
  for (const Point end : {reached->from, reached->to}) {
    if (distance(end, approach.to) < 0.9) approach.to = end;
  }
  return approach;
}

}  // namespace tools::plans
