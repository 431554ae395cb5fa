#pragma once

#include "tools/plans/Ways.h"

namespace tools::plans {

/// Carriageways with their markings and crossings, kerbs and pavements.
models::Shape DrawStreets(Network& streets);
models::Shape DrawFootpaths(Network& footpaths);
/// The path to the shore, the jetty and its ramp.
models::Shape DrawLanding(const Ferry::Landing& landing);

}  // namespace tools::plans
