#pragma once

#include "tools/plans/Plan.h"

// Whatever lies flat in a city, other than its ways.
namespace tools::plans {

/// Grass, with beaches or quay walls down to the water.
models::Shape DrawLand(const Plan::Land& land);
models::Shape DrawPatch(const Plan::Patch& patch);
models::Shape DrawSea(const Area& area);

/// A flat piece of any outline.
models::Shape Sheet(const Polygon& outline, double height, models::Paint paint);
/// A face between two edges, each at a height of its own. Seen from above, `left` is left of `right`.
models::Shape Band(const Segment& left, double leftHeight, const Segment& right, double rightHeight,
                   models::Paint paint);
/// A flat band along `middle`.
models::Shape Stripe(const Segment& middle, double width, double height, models::Paint paint);

}  // namespace tools::plans
