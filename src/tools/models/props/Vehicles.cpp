/*
 * Builds road, rail and water vehicles that look towards +z from a few shared parts. Flat shapes
 * start out facing -z, so headlamps are turned by 180 degrees while tail lamps are not, and
 * OnFlanks turns side details outwards. Chassis does not know the body above it, so both must be
 * given matching measures. What stands on a boat's deck is placed at about the height given to
 * Hull.
 */
#include "tools/models/props/Vehicles.h"

#include "tools/models/kit/Fittings.h"
#include "tools/models/kit/Garden.h"
#include "tools/models/kit/Roofs.h"

namespace tools::models {
namespace {

constexpr Paint Windscreen{0xBFE3F5};

/// The same flat shape on both flanks of a body.
Shape OnFlanks(const Shape& flat, double width) { return flat.Turn(90).At(-width / 2 - 0.01, 0, 0).Paired(); }

Shape Wheel(double radius, Paint hub = White) {
  return (Disc(radius, Ink, 7) + Proud(Disc(radius * 0.45, hub, 4))).Up(radius);
}

Shape Chassis(double length, double width) {
  const Shape lamps = Disc(0.085, Lamplight, 4).Turn(180).At(0, 0.33, length / 2 + 0.01) +
                      Disc(0.07, Red.Glowing(), 4).At(0, 0.33, -length / 2 - 0.01);
  // The wheelbase is 0.6 of the length: a car 1.6 long has its axles 0.96 apart and its lamps 0.01
  // beyond either end.
  return OnFlanks(Wheel(0.19).Row(2, {length * 0.6, 0, 0}), width) + lamps.Row(2, {width * 0.6, 0, 0});
}

/// A body drawn from the side (x forwards) and given width.
Shape Coachwork(std::vector<Vec2> profile, double width, Paint paint) {
  // Extrude lays the width along z; Turn(-90) then brings the profile's +x round to +z, which is
  // forwards.
  return Extrude(std::move(profile), width, paint).Turn(-90);
}

// The shell has no bottom, as its sides end at y = -0.1, below the waterline. The outline must
// stay convex and in this order: Face fans from its first corner, and the order decides which way
// sides and deck look.
Shape Hull(double length, double beam, double height, Paint paint, Paint deck = Wood) {
  const std::vector<Vec2> plan{{0, 0.5},      {0.36, 0.28},  {0.5, -0.05}, {0.38, -0.5},
                               {-0.38, -0.5}, {-0.5, -0.05}, {-0.36, 0.28}};
  // Spread narrows the beam in full but the length by half as much: at 0.8 the beam is 0.8 and the
  // length 0.9. The remainder lets point(i + 1) close the ring after the last corner.
  const auto point = [&](size_t i, double spread, double y) {
    return Vec3(plan[i % plan.size()].x * beam * spread, y,
                plan[i % plan.size()].y * length * (1 + spread) / 2);
  };
  Shape hull;
  std::vector<Vec3> rim, floor;
  for (size_t i = 0; i < plan.size(); ++i) {
    hull += Face({point(i, 0.8, -0.1), point(i + 1, 0.8, -0.1), point(i + 1, 1, height), point(i, 1, height)},
                 paint);
    rim.push_back(point(i, 1, height));
    floor.push_back(point(i, 0.78, height + 0.015));
  }
  // The floor is smaller than the rim and 0.015 higher, so the rim shows as a border round it. A
  // white hull gets a sky blue rim, or the border would be lost.
  return hull + Face(rim, paint == White ? Sky : White) + Face(floor, deck);
}

Shape Wheelhouse(double width, double height, double length, Paint roof) {
  const Shape panes = Panel(0.22, 0.22, Lamplight).Row(2, {0.3, 0, 0}).Up(height - 0.32);
  // For front and back, OnFlanks is given the length as if it were the width, and the result is
  // turned by 90 degrees.
  return Box(width, height, length, White) + Box(width + 0.14, 0.08, length + 0.14, roof).Up(height) +
         OnFlanks(panes, width) + OnFlanks(panes, length).Turn(90);
}

}  // namespace

Shape Car(Paint paint) {
  return Coachwork({{-0.8, 0.14}, {-0.8, 0.48}, {0.62, 0.48}, {0.8, 0.4}, {0.8, 0.14}}, 0.82, paint) +
         Chassis(1.6, 0.82) + Taper({0.76, 1}, {0.66, 0.66}, 0.3, Windscreen).At(0, 0.48, -0.14) +
         Box(0.68, 0.05, 0.7, paint.Shade(1.2)).At(0, 0.78, -0.14);
}

Shape Taxi() { return Car(Gold) + Box(0.32, 0.12, 0.14, Lamplight).At(0, 0.83, -0.14); }

Shape Van(Paint paint) {
  // The cargo box runs from z = -0.975 to 0.275 and the cab on to 0.97, which matches the 1.95
  // given to Chassis. In OnFlanks the stripe's x of 0.35 becomes z = -0.35, the middle of the box.
  return Box(0.92, 0.95, 1.25, White).At(0, 0.16, -0.35) +
         OnFlanks(Panel(1.25, 0.2, paint).At(0.35, 0.6, 0), 0.92) + Chassis(1.95, 0.92) +
         Box(0.88, 0.36, 0.7, paint).At(0, 0.16, 0.62) +
         Taper({0.84, 0.62}, {0.78, 0.42}, 0.32, Windscreen).At(0, 0.52, 0.56) +
         Box(0.8, 0.05, 0.5, paint).At(0, 0.84, 0.53);
}

Shape Bus() {
  const Shape panes = Panel(0.38, 0.32, Lamplight).Row(5, {0.5, 0, 0}).Up(0.62);
  return Box(1, 0.92, 2.8, Red).Up(0.16) + Taper({1, 2.8}, {0.8, 2.6}, 0.12, Cream).Up(1.08) +
         OnFlanks(panes, 1) + OnFlanks(Panel(0.8, 0.38, Windscreen).Up(0.58), 2.8).Turn(90) + Chassis(2.8, 1);
}

Shape Tractor() {
  // The tyre is made lying down; Roll(-90) turns its capped end, with the hub, outwards to +x, and
  // Paired supplies the other side.
  const auto tyre = [](double radius) {
    return (Cylinder(radius, 0.2, Ink, 7) + Cone(radius * 0.5, 0.04, Gold, 5).Up(0.2)).Roll(-90).Up(radius);
  };
  return Box(0.5, 0.42, 1.25, Green).At(0, 0.26, 0.1) + Box(0.54, 0.42, 0.52, Windscreen).At(0, 0.68, -0.28) +
         Box(0.68, 0.07, 0.68, White).At(0, 1.1, -0.28) + Cylinder(0.05, 0.4, Iron, 4).At(0.1, 0.68, 0.5) +
         (tyre(0.4).At(0.26, 0, -0.3) + tyre(0.23).At(0.24, 0, 0.52)).Paired();
}

Shape Locomotive() {
  // Pitch(90) lays the boiler along z from -0.2 to 0.65, so its cap closes the front and the lamp
  // at 0.66 clears it.
  return Box(0.7, 0.16, 1.35, Ink).Up(0.16) + Cylinder(0.29, 0.85, Green).Pitch(90).At(0, 0.58, -0.2) +
         Wheelhouse(0.66, 0.75, 0.55, Red).At(0, 0.3, -0.4) +
         Lathe(6, Iron, {{0.08, 0}, {0.18, 0.4}, {0, 0.36}}).At(0, 0.82, 0.42) +
         Dome(0.13, Gold, 5).At(0, 0.84, 0.08) + Taper({0.7, 0.5}, {0.5, 0}, 0.24, Red).At(0, 0.08, 0.66) +
         Disc(0.13, Lamplight, 6).Turn(180).At(0, 0.6, 0.66) +
         OnFlanks(Wheel(0.19, Red).Row(3, {0.42, 0, 0}), 0.7);
}

Shape Wagon(Paint paint) {
  return Box(0.68, 0.36, 1, paint).Up(0.18) + Box(0.56, 0.34, 0.86, Lamplight).Up(0.54) +
         Taper({0.78, 1.1}, {0.4, 1}, 0.14, paint.Shade(1.3)).Up(0.88) +
         OnFlanks(Wheel(0.16).Row(2, {0.56, 0, 0}), 0.68);
}

Shape RowingBoat(Paint paint) {
  return Hull(1.6, 0.8, 0.22, paint, Cocoa) + Tile(0.62, 0.18, Sand).Row(2, {0, 0, 0.5}).At(0, 0.25, -0.12) +
         Beam({0.2, 0.3, 0.1}, {0.8, 0, -0.25}, 0.06, Wood, 3).Paired();
}

Shape SailingBoat(Paint hull, Paint sail) {
  // The sails are single faces bellied out towards +x, so they need TwoSided to show from either
  // side.
  const Shape canvas = Face({{0, 2.3, 0.15}, {0, 0.6, 0.15}, {0.35, 0.6, -0.95}}, White) +
                       Face({{0, 2.1, 0.25}, {0, 0.45, 1.05}, {0.3, 0.5, 0.3}}, sail);
  return Hull(2.3, 1, 0.3, hull) + Beam({0, 0.3, 0.2}, {0, 2.4, 0.2}, 0.06, Cocoa, 3) + canvas.TwoSided() +
         Ball(0.08, Lamplight, 4).At(0, 2.45, 0.2);
}

Shape FishingBoat() {
  return Hull(2.7, 1.2, 0.4, Teal) + Wheelhouse(0.7, 0.62, 0.75, Red).At(0, 0.4, 0.2) +
         Cylinder(0.1, 0.35, Gold, 5).At(0, 1.1, 0.1) +
         Beam({0, 0.4, -0.45}, {0, 1.6, -1.2}, 0.06, Cocoa, 3) +
         Box(0.4, 0.24, 0.4, Orange).At(0.1, 0.4, -0.9);
}

Shape Yacht() {
  return Hull(3.3, 1.25, 0.4, White) + Taper({0.85, 1.7}, {0.75, 1.3}, 0.32, Navy).At(0, 0.4, -0.15) +
         Box(0.9, 0.07, 1.5, White).At(0, 0.72, -0.25) + Wheelhouse(0.62, 0.36, 0.7, Blue).At(0, 0.78, -0.3) +
         Flag(0.7, Red).Scale(0.7).At(0, 0.4, -1.5);
}

Shape Ship() {
  // The deck lies at 0.28 + 0.015, close to the 0.3 at which the walker stands. Funnel and lamp
  // keep to the ends and leave the middle free.
  return Hull(2.2, 1.3, 0.28, Red) + Cylinder(0.17, 0.6, Gold, 6).At(0, 0.28, -0.75) +
         Cylinder(0.19, 0.12, Ink, 6).At(0, 0.86, -0.75) + Box(0.15, 0.22, 0.15, Lamplight).At(0, 0.3, 0.85);
}

}  // namespace tools::models
