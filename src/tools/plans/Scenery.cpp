/*
 * Fills a city with standing things, with later steps working around earlier ones. Ways, plots and
 * approaches are marked as taken first, then the plan's props go down untested, then street lamps,
 * cars and fittings, and last the groves. The claims carry this from step to step, so the order
 * matters. Models are made once per name and merged by map square. One generator with a fixed seed
 * serves it all, so an extra draw shifts whatever is drawn after it.
 */
#include "tools/plans/Scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/models/Props.h"
#include "tools/plans/Measures.h"

namespace tools::plans {
namespace {

constexpr double SquareSide = 16;
constexpr double LampSpacing = 4.6;  ///< No two come closer.

double YawOf(Point direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

// Half the narrower side, so a long prop claims less than its length: one 4 by 2 has a radius of
// 1.
double RadiusOf(const models::Shape::Bounds& extent) {
  return std::min(extent.max.x - extent.min.x, extent.max.z - extent.min.z) / 2;
}

}  // namespace

bool Scenery::Knows(const std::string& prop) { return std::ranges::count(models::PropNames(), prop) > 0; }

Scenery::Scenery(const Plan& plan, const Ways& ways, const Polygon& inSight) : plan(plan) {
  ClaimWays(ways);
  for (const Plan::Prop& prop : plan.props) {
    Place(prop);
    // Equal ends make the claim a disc. The plan's own props are not tested against claims, but
    // street furniture and groves keep clear of them.
    claims.push_back({{prop.place, prop.place}, RadiusOf(Model(prop.name).Extent()) * prop.scale});
  }
  for (const Segment& street : ways.streets.Segments()) Furnish(street);
  for (const Plan::Grove& grove : plan.groves) Plant(grove, inSight);
}

void Scenery::ClaimWays(const Ways& ways) {
  std::vector<const Lot*> lots = plan.Lots();
  lots.push_back(&plan.factory);
  for (const Lot* lot : lots) {
    plots.push_back(lot->Ground());
    approaches.push_back(ways.Approach(*lot));
    claims.push_back({approaches.back(), 0.7});
  }
  plots.push_back(Area::Around(plan.monument, MonumentWidth));
  for (const Plan::Patch& patch : plan.patches) {
    if (patch.cover != Plan::Cover::Heath) plots.push_back(patch.area);
  }
  // Kept out of `claims` so that Furnish, which asks IsClaimed, can put things on a street, while
  // IsOpenGround still keeps groves off it.
  for (const Segment& street : ways.streets.Segments()) roads.push_back({street, StreetWidth / 2});
  for (const Segment& path : ways.footpaths.Segments()) claims.push_back({path, FootpathWidth / 2});
  for (const Ferry& ferry : ways.ferries) {
    for (const auto& landing : {ferry.from, ferry.to})
      claims.push_back({{landing.road, landing.berth}, FootpathWidth / 2});
  }
}

void Scenery::Furnish(const Segment& street) {
  static const std::vector<std::string> cars{"red_car", "blue_car", "mint_car", "pink_car", "taxi", "van"};
  static const std::vector<std::string> fittings{"bench",   "bench",   "hydrant",  "post_box",
                                                 "topiary", "topiary", "phone_box"};
  // Doors are on the side away from the camera, so the near side has the room.
  const Point far = street.Right() * (street.Right().x + street.Right().y > 0 ? 1.0 : -1.0);
  const auto tryPlace = [&](const std::string& name, Point place, double radius, double yaw) {
    if (IsClaimed(place, radius)) return;
    Place({name, place, yaw});
    claims.push_back({{place, place}, radius});
  };

  const double first = StreetWidth / 2 + 0.1, last = street.Length() - first;
  for (const Point side : {far, -far}) {
    // Place adds to `lamps` at once, so the next step sees the new lamp. Along a free kerb steps
    // 0, 10 and 20 get one: step 9 is 4.5 away, under LampSpacing, and step 10 is 5. Lamps across
    // the street count too.
    for (int step = 0; first + step * 0.5 < last; ++step) {
      const Point place = street.At(first + step * 0.5) + side * (CarriagewayWidth / 2 + 0.35);
      const auto close = [&](Point lamp) { return distance(lamp, place) < LampSpacing; };
      if (std::ranges::none_of(lamps, close) && !HidesADoor(place, 2)) tryPlace("street_lamp", place, 0.3, 0);
    }
  }
  for (int bay = 0; first + 1.8 + bay * 2.1 < last - 1.6; ++bay) {
    const Point middle = street.At(first + 1.8 + bay * 2.1);
    // Of 100 bays about 45 try for a car, 35 for a fitting and 20 stay empty. The name is drawn
    // before the claim is tested, so a taken bay uses as many random numbers as a free one.
    const double luck = Chance();
    if (luck < 0.45)
      tryPlace(OneOf(cars), middle - far * 1.15, 0.8, YawOf(street.Direction()));
    else if (luck < 0.8)
      tryPlace(OneOf(fittings), middle - far * 1.75, 0.4, YawOf(-far));
  }
}

void Scenery::Plant(const Plan::Grove& grove, const Polygon& inSight) {
  const Point count = grove.area.Size() / grove.spacing;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Point jitter{Chance(), Chance()};
      const Point place =
          grove.area.min + (Point(column + row % 2 * 0.5, row) + jitter * 0.7) * grove.spacing;
      // With the jitter this makes five random numbers, drawn before any test, so a rejected spot
      // does not shift the rest of the grove.
      const Plan::Prop prop{OneOf(grove.props), place, Chance() * 360, grove.scale * (0.8 + Chance() * 0.5)};
      if (!grove.area.Contains(place) || !inSight.Contains(place)) continue;
      // Where groves overlap the earlier one keeps the ground, gaps included.
      if (std::ranges::any_of(planted, [&](const Area& area) { return area.Contains(place); })) continue;
      const auto extent = Model(prop.name).Extent();
      if (IsOpenGround(place, RadiusOf(extent) * prop.scale * 0.7) &&
          !HidesADoor(place, extent.max.y * prop.scale))
        Place(prop);
    }
  }
  planted.push_back(grove.area);
}

void Scenery::Place(const Plan::Prop& prop) {
  const bool lamp = prop.name == "street_lamp";
  if (lamp) lamps.push_back(prop.place);
  // Rounding down keeps squares even across zero: x = -1 falls in square -1, where a plain cast
  // would put it in 0 together with x = 1.
  const Point square = floor(prop.place / SquareSide);
  const double level = plan.LandAt(prop.place) ? AsphaltLevel : SeaLevel;
  squares[{static_cast<int>(square.x), static_cast<int>(square.y)}] += Model(lamp ? "lamp_post" : prop.name)
                                                                           .Turn(prop.yaw)
                                                                           .Trimmed()
                                                                           .Scale(prop.scale)
                                                                           .At(Raised(prop.place, level));
}

const models::Shape& Scenery::Model(const std::string& name) {
  if (!drawn.contains(name)) drawn[name] = models::MakeProp(name).WithoutUnderside();
  return drawn[name];
}

bool Scenery::IsClaimed(Point place, double radius) const {
  return std::ranges::any_of(
      claims, [&](const Claim& claim) { return claim.line.DistanceTo(place) < claim.radius + radius; });
}

bool Scenery::IsOpenGround(Point place, double radius) const {
  const Plan::Land* land = plan.LandAt(place);
  return land && land->outline.DistanceToEdge(place) > radius && !IsClaimed(place, radius) &&
         std::ranges::none_of(plots, [&](const Area& plot) { return plot.Contains(place, radius); }) &&
         std::ranges::none_of(
             roads, [&](const Claim& road) { return road.line.DistanceTo(place) < road.radius + radius; });
}

bool Scenery::HidesADoor(Point place, double height) const {
  // From 45 degrees up, a thing covers as much ground behind it as it is high.
  const Segment covered{place, place + normalize(Point(1)) * height};
  return std::ranges::any_of(
      approaches, [&](const Segment& approach) { return covered.DistanceTo(approach.from) < 0.9; });
}

}  // namespace tools::plans
