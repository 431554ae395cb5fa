/*
 * Builds plants, fences, water and street furniture by adding up simple solids and flat shapes.
 * The front is -z, so discs are made facing it and pitched by 90 to lie face up. Flat layers lie a
 * hundredth or so apart, because surfaces in one plane would flicker through each other. Turns
 * work about the origin, so moving a part before its turn swings it round, and moving it
 * afterwards spins it in place.
 */
#include "tools/models/kit/Garden.h"

#include "tools/models/kit/Fittings.h"

namespace tools::models {
namespace {

Shape Trunk(double height) { return Lathe(4, Cocoa, {{0.15, 0}, {0.09, height}}).Turn(20); }

Shape Crown(double radius, Paint leaves, int sides = 6) {
  return Ball(radius, leaves.Shade(1.08), sides).Grounded(0.62);
}

}  // namespace

// The outline reaches `a` on one axis only where the other stops at `b`, which cuts 0.25 off the
// corners: a side of 7 gives a = 3.42 and b = 3.17. The slab is twice PlotHeight thick, so half of
// it is sunk below the ground.
Shape Plot(double side, Paint paint) {
  const double a = side / 2 - 0.08, b = a - 0.25;
  return Extrude({{-a, -b}, {-a, b}, {-b, a}, {b, a}, {a, b}, {a, -b}, {b, -a}, {-b, -a}}, PlotHeight * 2,
                 paint)
      .Pitch(90);
}

Shape Patch(double width, double depth, Paint paint) {
  return Tile(width, depth, paint).Up(PlotHeight + 0.012);
}

Shape GardenPath(int stones) { return Patch(0.6, 0.3, Cream).Row(stones, {0, 0, 0.38}); }

Shape RoundTree(Paint leaves) {
  return Trunk(0.9) + Crown(0.68, leaves, 7).Up(1.35) + Crown(0.42, leaves.Shade(1.1), 5).At(0.3, 1, -0.42);
}

Shape FruitTree() {
  Shape tree = Trunk(0.8) + Crown(0.68, Leaf, 7).Up(1.25);
  for (Vec2 aim : {Vec2(20, 10), Vec2(65, 35), Vec2(95, 5), Vec2(5, 55), Vec2(140, 50)}) {
    // The fruit is first pushed out by the crown's radius, 0.68, so that pitch and turn swing it
    // over the crown's surface; only then is it lifted to the crown's middle.
    tree += Disc(0.1, Red, 5).At(0, 0, -0.68).Pitch(aim.y).Turn(aim.x).Up(1.25);
  }
  return tree;
}

Shape PineTree(Paint needles) {
  Shape tree = Trunk(0.5);
  for (int tier = 0; tier < 3; ++tier) {
    // A tier is 0.85 tall but the next starts 0.58 higher, so they overlap by 0.27 while the
    // radius falls from 0.76 through 0.57 to 0.38.
    tree += Cone(0.76 - tier * 0.19, 0.85, needles.Shade(1.06 + tier * 0.07), 7)
                .Grounded(0.78)
                .Turn(tier * 25)
                .Up(0.4 + tier * 0.58);
  }
  return tree;
}

Shape Poplar(Paint leaves) {
  return Trunk(0.5) +
         Lathe(6, leaves.Shade(1.1), {{0.2, 0.35}, {0.46, 0.9}, {0.36, 1.7}, {0, 2.5}}).Grounded(0.65);
}

Shape PalmTree() {
  const Shape frond = Face({{0, 0, 0}, {-0.2, 0.14, 0.5}, {0, 0.24, 0.5}}, Leaf) +
                      Face({{-0.2, 0.14, 0.5}, {0, -0.2, 1.05}, {0, 0.24, 0.5}}, Leaf.Shade(1.12));
  return Beam({0, 0, 0}, {0.16, 1, -0.05}, 0.18, Wood) +
         Beam({0.16, 0.97, -0.05}, {0.2, 1.95, -0.08}, 0.14, Wood.Shade(1.1)) +
         frond.Paired().Around(7).At(0.2, 1.95, -0.08);
}

Shape DeadTree() {
  constexpr Paint bark{0x7A6084};
  const auto bough = [&](double length, double lean) {
    return Cone(length * 0.1, length, bark, 4).Roll(lean);
  };
  // Leaning before lifting keeps a bough's foot on the stem. The one that leans 55 from 0.7 passes
  // about y = 1.05 at 0.5 out, which is where the twig at (-0.5, 1, 0) sprouts.
  return (bough(2.2, 4) + bough(1.1, 55).Up(0.7) + bough(1.1, -50).Up(1) + bough(0.6, 0).At(-0.5, 1, 0) +
          bough(0.55, 10).At(0.45, 1.35, 0))
      .Turn(45);
}

Shape Bush(Paint leaves) {
  return Lathe(6, leaves.Shade(1.08), {{0.3, 0}, {0.36, 0.24}, {0.22, 0.46}, {0, 0.52}}).Grounded(0.7);
}

Shape Topiary() {
  return Taper({0.22, 0.22}, {0.32, 0.32}, 0.28, Terracotta) + Crown(0.26, Leaf, 5).Up(0.52);
}

Shape Hedge(double length) { return Taper({length, 0.36}, {length - 0.08, 0.26}, 0.45, Leaf).Grounded(0.7); }

Shape FlowerBed(double length, int firstColour) {
  Shape bed = Box(length, 0.16, 0.42, Leaf.Shade(0.85));
  // A length of 1.1 gives five blooms, centred on the bed from x = -0.38 to 0.38; below 0.2 there
  // are none.
  const int count = static_cast<int>(length / 0.2);
  for (int i = 0; i < count; ++i) {
    const Shape bloom = Disc(0.11, i % 3 == 2 ? White : Festive(firstColour + i % 3 * 3).Shade(1.15), 5);
    bed += bloom.Pitch(65).Turn(45).At((i - (count - 1) / 2.0) * 0.19, 0.24, i % 2 ? 0.09 : -0.09);
  }
  return bed;
}

Shape PicketFence(double length, Paint paint) {
  // Needs a length of at least 0.24, since the step divides by count - 1. A length of 1 gives five
  // pickets 0.22 apart, whose outer edges end level with the rail.
  const int count = static_cast<int>(length / 0.24) + 1;
  const Shape fence = Panel(0.12, 0.48, paint).Row(count, {(length - 0.12) / (count - 1), 0, 0}) +
                      Panel(length, 0.08, paint.Shade(0.9)).At(0, 0.26, 0.01);
  return fence.TwoSided();
}

Shape RailFence(double length, Paint paint) {
  const int posts = static_cast<int>(length / 1.1) + 2;
  return Box(0.1, 0.58, 0.1, paint.Shade(0.88)).Row(posts, {length / (posts - 1), 0, 0}) +
         Panel(length, 0.09, paint).Row(2, {0, 0.22, 0}).Up(0.3).TwoSided();
}

Shape Pond(double radius, Paint water) {
  // The water is as wide as the rim's crest but lies at 0.1, below the crest's 0.14, so its edge
  // is hidden under the stone.
  return Lathe(9, Stone, {{radius + 0.1, 0}, {radius, 0.14}, {radius - 0.1, 0.08}}) +
         Disc(radius, water, 9).Pitch(90).Up(0.1) + Disc(0.12, Leaf, 5).Pitch(90).At(radius * 0.3, 0.115, 0);
}

Shape SwimmingPool(double width, double depth) {
  return Box(width + 0.24, 0.12, depth + 0.24, White) + Tile(width, depth, Pool).Up(0.13) +
         (Disc(0.17, Pink, 6) + Proud(Disc(0.08, Pool, 6))).Pitch(90).At(width * 0.2, 0.145, 0);
}

Shape Fountain() {
  const Paint spray = Pool.Shade(1.55);
  return Lathe(10, Stone.Shade(1.3), {{1, 0}, {1, 0.3}, {0.84, 0.3}, {0.84, 0.2}}) +
         Cylinder(0.85, 0.22, Pool, 10) +
         Lathe(6, White, {{0.2, 0.2}, {0.12, 0.65}, {0.5, 0.85}, {0.4, 0.85}}) +
         Disc(0.4, Pool, 6).Pitch(90).Turn(30).Up(0.865) +
         Lathe(5, spray, {{0.05, 0.85}, {0.07, 1.25}, {0.24, 1.3}, {0, 1.5}});
}

Shape Rock(double size) {
  return Lathe(5, Stone.Shade(0.92), {{0.55, 0}, {0.5, 0.35}, {0.28, 0.6}, {0, 0.64}})
      .Grounded(0.7)
      .Scale(size, size, size * 0.8);
}

Shape LampPost() {
  return Lathe(4, Iron, {{0.15, 0}, {0.06, 0.35}, {0.05, 1.6}}) +
         Taper({0.4, 0.4}, {0, 0}, 0.2, Iron).Up(1.95);
}

// Fills the gap that LampPost leaves: it stands from 1.57 up to 1.95, where the cap begins.
Shape LampLantern() { return Taper({0.18, 0.18}, {0.3, 0.3}, 0.38, Lamplight).Up(1.57); }

Shape StreetLamp() { return LampPost() + LampLantern(); }

Shape BuildingPlot() {
  Shape plot = Tile(4.5, 4.5, Soil.Mix(Sand, 0.45)).Up(0.04);
  const Shape side = Box(3, 0.22, 0.25, Stone).At(0, 0, -1.4) + Box(0.14, 0.75, 0.14, Wood).At(-2, 0, -2) +
                     Box(4, 0.07, 0.04, White).At(0, 0.55, -2);
  // A side carries one stake, at its corner, so the quarter turns give four stakes without
  // doubling.
  for (int quarter = 0; quarter < 4; ++quarter) plot += side.Turn(90 * quarter);
  plot += Box(1.5, 0.25, 0.55, Wood).Turn(15).At(-0.2, 0, 0.5) + Box(0.6, 0.4, 0.5, Brick).At(0.6, 0, -0.5);
  return plot.Scale(0.2);
}

Shape Bench() {
  return Box(0.08, 0.24, 0.3, Iron).Row(2, {0.7, 0, 0}) + Box(0.95, 0.06, 0.34, Wood).Up(0.24) +
         Box(0.95, 0.24, 0.06, Wood.Shade(1.1)).At(0, 0.36, 0.17);
}

Shape Parasol(Paint paint) {
  return Cylinder(0.26, 0.36, White, 6) + Beam({0, 0.3, 0}, {0, 0.9, 0}, 0.05, Iron, 3) +
         Striped(8, paint, White, {{0.52, 0.85}, {0, 1.12}});
}

Shape Crate(double size) {
  const Shape slats = Panel(0.72, 0.72, Wood.Shade(0.82)).At(0, 0.14, -0.51);
  return (Box(1, 1, 1, Wood.Shade(1.12)) + slats + slats.Turn(90) + Tile(0.72, 0.72, Wood).Up(1.01))
      .Scale(size);
}

Shape Barrel() {
  return Lathe(6, Cocoa, {{0.19, 0}, {0.25, 0.26}, {0.19, 0.52}}) + Cone(0.19, 0.01, Wood, 6).Up(0.52);
}

Shape HayBale() {
  // Built upright, then laid down with its top towards the front; moving it back by 0.27 centres
  // its length of 0.55.
  return (Cylinder(0.34, 0.55, Straw) + Disc(0.17, Straw.Shade(0.84), 6).Pitch(90).Up(0.56))
      .Pitch(-90)
      .At(0, 0.33, 0.27);
}

Shape JackOLantern(double radius) {
  const Paint glow = Gold.Shade(1.4).Glowing();
  const Shape face = Cutout({{0.12, 0.8}, {0.3, 1.1}, {0.46, 0.8}}, glow).Paired() +
                     Cutout({{-0.45, 0.62}, {0, 0.54}, {0.45, 0.62}, {0.22, 0.32}, {-0.22, 0.32}}, glow);
  return (Striped(8, Orange, Orange.Shade(0.88), {{0.7, 0}, {1, 0.35}, {1, 1.05}, {0.6, 1.42}, {0, 1.35}}) +
          Lathe(4, Moss, {{0.18, 1.3}, {0.1, 1.75}, {0, 1.75}}) + face.At(0, 0, -0.96))
      .Scale(radius);
}

}  // namespace tools::models
