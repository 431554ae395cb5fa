/*
 * Builds roofs, which sit with y = 0 at the top of the walls, and the things that stand on them.
 * The gabled forms differ in the slope outline they hand to PitchedRoof, which lays courses on the
 * left half, mirrors them and closes both ends with wall. Course darkens the odd rows, so pitched,
 * hipped and domed roofs share one banding. Plans give the size of the walls, and sloping roofs
 * add their own overhang.
 */
#include "tools/models/kit/Roofs.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/models/kit/Fittings.h"

namespace tools::models {
namespace {

constexpr double Eaves = 0.18;
constexpr double Thickness = 0.12;
constexpr double CourseLength = 0.36;

Paint Course(Paint paint, int index) { return paint.Shade(index % 2 ? 0.9 : 1.03); }

/// `slope` is the left half of the gable's outline, from the eaves to the ridge.
Shape PitchedRoof(double depth, std::vector<Vec2> slope, const Scheme& scheme) {
  // Needs at least two points. The wall's outline is copied before the eaves are pushed out, so it
  // keeps its width under the overhang. The loop starts one below the ridge, so that the ridge
  // point isn't doubled.
  std::vector<Vec2> gable = slope;
  for (size_t i = slope.size() - 1; i-- > 0;) gable.emplace_back(-slope[i].x, slope[i].y);
  // Lengthens the slope along its own line, which keeps the pitch. With half a width of 2 and a
  // rise of 1.5, the eaves move from (-2, 0) to about (-2.19, -0.14).
  slope[0] += glm::normalize(slope[0] - slope[1]) * Eaves * 1.3;

  const double z = depth / 2 + Eaves;
  const Vec2 lift(0, Thickness);
  const auto strip = [z](Vec2 low, Vec2 high, Paint paint) {
    return Face({{low, -z}, {low, z}, {high, z}, {high, -z}}, paint);
  };
  Shape half = strip(slope[0], slope[0] + lift, scheme.roof.Shade(0.75));
  // Counts on across the bends, so that light and dark rows keep alternating where a gambrel
  // changes pitch.
  int course = 0;
  for (size_t i = 1; i < slope.size(); ++i) {
    const Vec2 low = slope[i - 1] + lift, high = slope[i] + lift;
    // Courses are stretched to fill the slope: a length of 2.73 gives seven of 0.39.
    const int count = std::max(1, static_cast<int>(glm::distance(low, high) / CourseLength));
    for (int j = 0; j < count; ++j) {
      half += strip(glm::mix(low, high, 1.0 * j / count), glm::mix(low, high, (j + 1.0) / count),
                    Course(scheme.roof, course++));
    }
    half += Face({{low - lift * 1.3, -z}, {low, -z}, {high, -z}, {high - lift * 1.3, -z}}, scheme.trim);
  }
  return half.Paired() + Cutout(gable, scheme.wall).At(0, 0, -depth / 2).Around(2) +
         Box(0.14, 0.08, z * 2 + 0.04, scheme.roof.Shade(1.2)).Up(slope.back().y + Thickness - 0.04);
}

}  // namespace

Shape GableRoof(Vec2 plan, double rise, const Scheme& scheme) {
  return PitchedRoof(plan.y, {{-plan.x / 2, 0}, {0, rise}}, scheme);
}

Shape SideGableRoof(Vec2 plan, double rise, const Scheme& scheme) {
  // The plan is swapped because the turn swaps it back.
  return GableRoof({plan.y, plan.x}, rise, scheme).Turn(90);
}

Shape GambrelRoof(Vec2 plan, double rise, const Scheme& scheme) {
  return PitchedRoof(plan.y, {{-plan.x / 2, 0}, {-plan.x * 0.31, rise * 0.66}, {0, rise}}, scheme);
}

Shape HipRoof(Vec2 plan, double rise, Paint paint, Vec2 top) {
  const Vec2 eaves = plan + Eaves * 2;
  const int count = std::max(2, static_cast<int>(rise / 0.26));
  Shape roof = Box(eaves.x, 0.1, eaves.y, White).Up(-0.04);
  for (int i = 0; i < count; ++i) {
    // A course starts at the size where the last one ended. They begin on top of the white slab,
    // at 0.06, so the peak is at rise + 0.06.
    roof += Taper(glm::mix(eaves, top, 1.0 * i / count), glm::mix(eaves, top, (i + 1.0) / count),
                  rise / count, Course(paint, i))
                .Up(0.06 + rise * i / count);
  }
  return roof;
}

Shape FlatRoof(Vec2 plan, Paint parapet, Paint deck) {
  constexpr double wall = 0.18, height = 0.3;
  // The front and back walls run half a wall past the corners, and the side ones are shortened to
  // fit between them.
  return Tile(plan.x, plan.y, deck).Up(DeckHeight) +
         Box(plan.x + wall, height, wall, parapet).Row(2, {0, 0, plan.y}).Up(-0.08) +
         Box(wall, height, plan.y - wall, parapet).Row(2, {plan.x, 0, 0}).Up(-0.08);
}

Shape Spire(double radius, double height, Paint paint) {
  return Striped(8, paint, paint.Shade(0.92), {{radius, 0}, {radius * 0.55, height * 0.3}, {0, height}}) +
         Ball(0.09, Gold, 4).Up(height);
}

Shape Cupola(double radius, const Scheme& scheme) {
  const double drum = radius * 0.75;
  const Shape window =
      ArchedWindow(scheme.Sash(), radius * 0.3, drum * 0.62).At(0, drum * 0.16, -radius * 0.94);
  return Lathe(8, scheme.wall, {{radius, 0}, {radius, drum}}) + window.Around(8) +
         Cylinder(radius * 1.12, 0.1, scheme.trim).Up(drum) +
         Dome(radius, scheme.roof, 12)
             .Repainted([&](int i) { return Course(scheme.roof, i / 5); })
             .Up(drum + 0.1) +
         Lathe(4, Gold, {{0.06, 0}, {0.16, 0.16}, {0, 0.6}}).Up(drum + radius);
}

Shape Turret(double radius, double height, const Scheme& scheme, Paint glass) {
  // An eight-sided wall has its flats at 0.924 of the radius, so 0.93 puts the window just in
  // front.
  const Shape window = ArchedWindow(scheme.roof, radius * 0.42, 0.58, glass).At(0, 0, -radius * 0.93);
  Shape turret = Lathe(8, scheme.annex, {{radius, 0}, {radius, height}}).Grounded() +
                 Lathe(8, scheme.trim, {{radius + 0.04, -0.16}, {radius + 0.1, 0}}).Up(height) +
                 Spire(radius + 0.24, radius * 2.7, scheme.roof.Shade(1.25)).Up(height);
  // Windows go from the top down, on the front and the side: a height of 3 gives 2.05 and 0.85,
  // and one below 1.15 gives none.
  for (double y = height - 0.95; y > 0.2; y -= 1.2) turret += (window + window.Turn(90)).Up(y);
  return turret;
}

Shape Dormer(const Scheme& scheme) {
  // The roof is made for 0.9 by 1.2 and scaled to about 0.59 by 0.79, so that its eaves and
  // courses shrink with it.
  return Box(0.6, 0.55, 0.8, scheme.wall) + Glazing(0.3, 0.36, scheme.Sash()).At(0, 0.16, -0.4) +
         GableRoof({0.9, 1.2}, 0.42, scheme).Scale(0.66).Up(0.55);
}

Shape Chimney(double height, Paint paint) {
  return Box(0.36, height, 0.36, paint) + Box(0.48, 0.12, 0.48, Cream).Up(height) +
         Tile(0.24, 0.24, Ink).Up(height + 0.13);
}

Shape WaterTank() {
  return Box(0.07, 0.45, 0.07, Iron).At(0.27, 0, 0.27).Around(4) +
         Striped(8, Wood, Wood.Shade(0.88), {{0.45, 0.4}, {0.45, 1.05}}) + Cone(0.54, 0.35, Cocoa).Up(1.05);
}

Shape AirVent() { return Box(0.55, 0.32, 0.55, Steel) + Disc(0.2, Iron, 6).Pitch(90).Up(0.33); }

Shape SolarPanel() { return Glazing(0.8, 0.5, White, 2, Navy).Pitch(60).At(0, 0.1, -0.2); }

Shape Antenna(double height) {
  return Lathe(4, White, {{0.09, 0}, {0.03, height}}) + Ball(0.11, Red.Glowing(), 4).Up(height);
}

Shape Flag(double height, Paint paint) {
  return Lathe(4, White, {{0.045, 0}, {0.035, height}}) +
         Cutout({{0, 0}, {0, -0.42}, {0.7, -0.24}}, paint).TwoSided().Turn(30).Up(height);
}

Shape Helipad(double radius) {
  // Stacked upright, because Proud sets layers apart along z, then pitched to lie face up. The H
  // drops by half its height to centre it.
  const Shape marks = Disc(radius * 0.82, Gold, 12) + Proud(Disc(radius * 0.72, Iron, 12)) +
                      Proud(Lettering("H", radius * 0.9, White).Up(-radius * 0.45), 2);
  return Cylinder(radius, 0.2, Iron, 12) + marks.Pitch(90).Up(0.21);
}

}  // namespace tools::models
