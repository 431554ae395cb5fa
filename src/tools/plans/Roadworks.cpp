/*
 * Builds the shapes of streets, footpaths and ferry landings. Streets and footpaths go through
 * Sweep, which takes a cross-section as a list of courses, asks the network for strips at each
 * course's width, and spans the gap from one width to the next with bands, while Cap closes dead
 * ends. DrawStreets adds dashes, zebra crossings and paving joints as thin stripes, raised
 * slightly above the surface they mark.
 */
#include "tools/plans/Roadworks.h"

#include <cmath>

#include "tools/models/shapes/Primitives.h"
#include "tools/plans/Ground.h"
#include "tools/plans/Measures.h"

namespace tools::plans {

using namespace models;

namespace {

constexpr Paint Tarmac{0x70749A}, Marking{0xE8E2DC}, Kerb{0xE6DCD6}, Pavement{0xC2B6BA};
constexpr double KerbWidth = 0.14;
constexpr double CrossingDistance = 2.3;  ///< From the middle of a junction.

/// A step of a street's cross-section: how wide and how high it ends, and what it is made of.
struct Course {
  double width;
  double height;
  Paint paint;
};

/// Half a ring that closes a dead end. `arriving` ends there.
Shape Cap(const Segment& arriving, const Course& inner, const Course& outer) {
  // The half ring is cut into 6 steps of 30 degrees, running from the road's right edge over
  // straight ahead to its left edge.
  constexpr int Steps = 6;
  const auto chord = [&](int step, double width) {
    const auto rim = [&](int at) {
      const Point turn = Polar(width / 2, at * 180.0 / Steps);
      return arriving.to + arriving.Right() * turn.x + arriving.Direction() * turn.y;
    };
    return Segment{rim(step), rim(step + 1)};
  };
  Shape cap;
  for (int step = 0; step < Steps; ++step) {
    const Segment in = chord(step, inner.width), out = chord(step, outer.width);
    // An inner width of zero shrinks the inner edge to a point, so a triangle takes the place of
    // the band.
    cap += inner.width > 0 ? Band(in, inner.height, out, outer.height, outer.paint)
                           : Face({Raised(out.to, outer.height), Raised(out.from, outer.height),
                                   Raised(in.from, inner.height)},
                                  outer.paint);
  }
  return cap;
}

/// Sweeps a cross-section, given from the middle outwards, along both sides of every road.
Shape Sweep(Network& network, const std::vector<Course>& section) {
  Shape shape;
  // Starts as a line of no width at the first course's own height, which makes that course flat.
  Course inner{0, section.front().height, {}};
  std::vector<Network::Strip> inside = network.Strips(0.001);
  for (const Course& outer : section) {
    const std::vector<Network::Strip> outside = network.Strips(outer.width);
    for (std::size_t i = 0; i < outside.size(); ++i) {
      const Segment& middle = outside[i].middle;
      // Band wants its left edge first, so on the left side the outer edge leads and on the right
      // side the inner one.
      shape += Band(outside[i].left, outer.height, inner.width > 0 ? inside[i].left : middle, inner.height,
                    outer.paint);
      shape += Band(inner.width > 0 ? inside[i].right : middle, inner.height, outside[i].right, outer.height,
                    outer.paint);
      // Looks at the road in both directions, as either end may be a dead end; a road that stands
      // alone gets two caps.
      for (const Segment& arriving : {middle, Segment{middle.to, middle.from}}) {
        if (network.RoadsAt(arriving.to) == 1) shape += Cap(arriving, inner, outer);
      }
    }
    // The next course begins where this one ended, so the section has to be listed from narrow to
    // wide.
    inside = outside;
    inner = outer;
  }
  return shape;
}

// Five bars side by side, centred from -0.94 to 0.94 across the road, each reaching from 1.85 to
// 2.75 from the junction.
Shape Zebra(const Segment& leaving) {
  Shape bars;
  for (int bar = -2; bar <= 2; ++bar) {
    const Point side = leaving.Right() * (bar * 0.47);
    bars += Stripe({leaving.At(CrossingDistance - 0.45) + side, leaving.At(CrossingDistance + 0.45) + side},
                   0.26, MarkingLevel, Marking);
  }
  return bars;
}

Shape Markings(const Network& streets, const Segment& street) {
  Shape markings;
  // Tells how much of the street to keep free of dashes at the end where `leaving` starts, and
  // draws a zebra there when four or more roads meet and the street is at least 6 long.
  const auto clearOf = [&](const Segment& leaving) {
    const int roads = streets.RoadsAt(leaving.from);
    if (roads < 3) return 0.0;
    if (roads == 3 || street.Length() < 6) return 1.6;
    markings += Zebra(leaving);
    return CrossingDistance + 0.7;
  };
  // A street of 12 between two crossroads loses 3 at each end. The remaining 6 take 4 dashes,
  // centred at 3.75, 5.25, 6.75 and 8.25. When too little is left, `dashes` is zero or less and
  // the loop, with its division, is skipped.
  const double first = clearOf(street), length = street.Length() - first - clearOf({street.to, street.from});
  const int dashes = static_cast<int>(std::round(length / 1.5));
  for (int dash = 0; dash < dashes; ++dash) {
    const double middle = first + length * (dash + 0.5) / dashes;
    markings += Stripe({street.At(middle - 0.33), street.At(middle + 0.33)}, 0.11, MarkingLevel,
                       Marking.Mix(Tarmac, 0.25));
  }
  return markings;
}

Shape PavingJoints(const Network::Strip& strip) {
  Shape joints;
  // What remains of the pavement inside the street's edge once the kerb is taken off: 0.75 - 0.14
  // = 0.61.
  const double depth = (StreetWidth - CarriagewayWidth) / 2 - KerbWidth;
  // The left edge is turned round so that on both sides the road lies opposite to Right, and the
  // joints run inwards.
  for (const Segment& edge : {strip.right, Segment{strip.left.to, strip.left.from}}) {
    // Rounding down keeps slabs at 1.25 or longer. An edge of 5 has 4 slabs and so 3 joints, with
    // none at its ends.
    const int slabs = static_cast<int>(edge.Length() / 1.25);
    for (int joint = 1; joint < slabs; ++joint) {
      const Point outside = edge.At(edge.Length() * joint / slabs);
      joints += Stripe({outside, outside - edge.Right() * depth}, 0.06, PavementLevel + 0.008,
                       Pavement.Shade(0.88));
    }
  }
  return joints;
}

}  // namespace

Shape DrawStreets(Network& streets) {
  Shape shape;
  for (const Network::Strip& strip : streets.Strips(StreetWidth))
    shape += Markings(streets, strip.middle) + PavingJoints(strip);
  // Heights change over a small step in width, which makes steep faces: the kerb climbs from -0.03
  // to 0.04 while the street widens by 0.02 on each side.
  return shape + Sweep(streets, {{CarriagewayWidth, AsphaltLevel, Tarmac},
                                 {CarriagewayWidth + 0.04, PavementLevel, Kerb.Shade(0.7)},
                                 {CarriagewayWidth + 2 * KerbWidth, PavementLevel, Kerb},
                                 {StreetWidth, PavementLevel, Pavement},
                                 {StreetWidth + 0.04, GrassLevel, Pavement.Shade(0.8)}})
                     .Trimmed();
}

Shape DrawFootpaths(Network& footpaths) {
  // Both courses lie at one height, so the outer one is just a border 0.12 wide in another shade.
  return Sweep(footpaths, {{FootpathWidth - 0.24, FootpathLevel, Sand.Shade(1.08)},
                           {FootpathWidth, FootpathLevel, Sand.Shade(0.86)}});
}

Shape DrawLanding(const Ferry::Landing& landing) {
  // The planks begin 0.8 inland of the shore and so overlap the end of the path, which lies lower.
  const Segment jetty{Segment{landing.shore, landing.road}.At(0.8), landing.head};
  const Point side = jetty.Right() * (FootpathWidth / 2);
  // The 0.007 lifts this piece off footpaths at FootpathLevel, since faces at equal height would
  // flicker.
  Shape shape = Stripe({landing.road, landing.shore}, FootpathWidth, FootpathLevel + 0.007, Paving);
  const auto planks = [&](const Segment& run, double fromHeight, double toHeight) {
    // Rounding up keeps planks at 0.3 or shorter: a run of 1 gets 4 of 0.25.
    const int count = static_cast<int>(std::ceil(run.Length() / 0.3));
    const auto across = [&](double share) {
      return Segment{run.At(run.Length() * share) - side, run.At(run.Length() * share) + side};
    };
    for (int plank = 0; plank < count; ++plank) {
      const double near = 1.0 * plank / count, far = (plank + 1.0) / count;
      // Neighbouring planks share an edge and its height, so a sloping run has no gaps;
      // alternating shades tell them apart.
      shape += Band(across(far), std::lerp(fromHeight, toHeight, far), across(near),
                    std::lerp(fromHeight, toHeight, near), Wood.Shade(plank % 2 ? 1.12 : 0.95));
    }
  };
  planks(jetty, PavementLevel, PavementLevel);
  // The second run slopes from the jetty's height down to the water at the berth.
  planks({landing.head, landing.berth}, PavementLevel, SeaLevel);
  const Shape post = Cylinder(0.12, 1.1, Cocoa, 5) + Ball(0.13, Lamplight, 4).Up(1.2);
  for (const Point place : {landing.head - side, landing.head + side})
    shape += post.At(Raised(place, SeaLevel));
  return shape.Trimmed();
}

}  // namespace tools::plans
