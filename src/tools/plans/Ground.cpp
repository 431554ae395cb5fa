/*
 * Draws the ground of a city as flat or gently stepped shapes in map coordinates: land with its
 * shore, patches of cover, and the sea. Sheet lays down a filled outline and Band joins two edges
 * that may differ in height; the rest is mostly built on these. Separate height levels keep the
 * layers apart.
 */
#include "tools/plans/Ground.h"

#include <cmath>

#include "tools/models/shapes/Primitives.h"
#include "tools/plans/Measures.h"

namespace tools::plans {

using namespace models;

namespace {

constexpr Paint Turf{0x66AC66}, Dune{0xEBD3A0}, Foam{0xE4F4FA}, Deep{0x48A8E4, Finish::Water},
    Shallows{0x70DCF0, Finish::Water};

/// A step of a shore: how far out and how high it ends, and what it is made of.
struct Terrace {
  double reach;
  double height;
  Paint paint;
};

std::vector<Terrace> ShoreProfile(Plan::Shore shore) {
  // Just above the sea, so that foam and shallows do not share a height with its sheet.
  constexpr double Wash = SeaLevel + 0.02;
  if (shore == Plan::Shore::Beach) {
    return {{0.15, -0.24, Turf.Shade(0.75)}, {1.2, -0.42, Dune},
            {1.6, Wash, Dune.Shade(0.86)},   {1.78, Wash, Foam},
            {2.7, Wash, Shallows},           {3.7, Wash, Shallows.Mix(Deep, 0.55)}};
  }
  return {{0.001, 0.02, Cream},  {0.4, 0.02, Cream},
          {0.401, -0.12, Cream}, {0.46, Wash, Stone.Shade(0.72)},
          {0.62, Wash, Foam},    {1.5, Wash, Shallows.Mix(Deep, 0.5)}};
}

Shape Flagstones(const Area& area, Paint paint) {
  // Stones are stretched to fill the area exactly: 6 by 4 gives 5 by 3 cells of 1.2 by 1.33.
  const Point count = max(round(area.Size() / 1.25), Point(1)), size = area.Size() / count;
  Shape stones;
  for (int row = 0; row < count.y; ++row) {
    // Odd rows start one cell later, which leaves a chequerboard with the bed showing between the
    // stones.
    for (int column = row % 2; column < count.x; column += 2)
      stones +=
          Tile(size.x, size.y, paint).At(Raised(area.min + size * (Point(column, row) + 0.5), PatternLevel));
  }
  return stones;
}

/// Ridges along x; flat stripes when they have no height.
Shape Furrows(const Area& area, double pitch, double height, Paint paint) {
  const double length = area.Size().x - 0.7, width = pitch * 0.55;
  const Shape ridge = height > 0 ? Taper({length, width}, {length - 0.2, width / 3}, height, paint).Trimmed()
                                 : Tile(length, width, paint);
  // The count is rounded down and the row is centred, so leftover ground is split between both
  // sides: a depth of 10 at pitch 0.9 gives 10 ridges.
  return ridge.Row(static_cast<int>((area.Size().y - 0.3) / pitch), {0, 0, pitch})
      .At(Raised(area.Middle(), PatternLevel));
}

}  // namespace

Shape Sheet(const Polygon& outline, double height, Paint paint) {
  // Pitching by 90 degrees turns the front upwards and the outline's y into z. It turns about the
  // origin, so lifting has to come last.
  return Cutout(outline.corners, paint).Pitch(90).Up(height);
}

Shape Band(const Segment& left, double leftHeight, const Segment& right, double rightHeight, Paint paint) {
  // Clockwise from above as long as `right` lies to the right of `left`; swapped edges would face
  // the ground.
  return Face({Raised(left.from, leftHeight), Raised(left.to, leftHeight), Raised(right.to, rightHeight),
               Raised(right.from, rightHeight)},
              paint);
}

Shape Stripe(const Segment& middle, double width, double height, Paint paint) {
  const Point side = middle.Right() * (width / 2);
  return Band({middle.from - side, middle.to - side}, height, {middle.from + side, middle.to + side}, height,
              paint);
}

Shape DrawLand(const Plan::Land& land) {
  Shape shape = Sheet(land.outline, GrassLevel, Turf);
  std::vector<Segment> inner = land.outline.Edges();
  double height = GrassLevel;
  for (const Terrace& terrace : ShoreProfile(land.shore)) {
    const std::vector<Segment> outer = land.outline.Grown(terrace.reach).Edges();
    // Edges are matched by index, so growing the outline must keep their number and order. The
    // outer edge is passed as the right one, so the outside must lie to the right of each edge.
    for (std::size_t i = 0; i < outer.size(); ++i)
      shape += Band(inner[i], height, outer[i], terrace.height, terrace.paint);
    inner = outer;
    height = terrace.height;
  }
  return shape;
}

Shape DrawPatch(const Plan::Patch& patch) {
  const Area& area = patch.area;
  const auto bed = [&](Paint paint, double rounding) {
    return Sheet(Polygon::Rectangle(area.min, area.max).Rounded(rounding, 3), PatchLevel, paint);
  };
  switch (patch.cover) {
    case Plan::Cover::Paving:
      // The pattern is added before the bed, the same top-first order that the terrain is put
      // together in. The inset leaves a border of 0.25 around the stones.
      return Flagstones({area.min + 0.25, area.max - 0.25}, Paving.Shade(1.07)) + bed(Paving, 0.4);
    case Plan::Cover::Gravel: return bed(Sand, 2.5);
    case Plan::Cover::Meadow: return Furrows(area, 1.8, 0, Grass.Shade(1.08)) + bed(Grass, 0.8);
    case Plan::Cover::Wheat: return Furrows(area, 0.8, 0.4, Straw) + bed(Wood, 0.6);
    case Plan::Cover::Cabbages: return Furrows(area, 0.9, 0.25, Green) + bed(Soil, 0.6);
    case Plan::Cover::Lavender: return Furrows(area, 0.9, 0.3, Lilac.Mix(Violet, 0.4)) + bed(Moss, 0.6);
    case Plan::Cover::Heath: return bed(Plum.Mix(Moss, 0.45), 3.5);
  }
  return {};
}

// Nothing is cut out for the land, so the sheet runs on beneath it.
Shape DrawSea(const Area& area) { return Sheet(Polygon::Rectangle(area.min, area.max), SeaLevel, Deep); }

}  // namespace tools::plans
