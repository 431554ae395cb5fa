/*
 * Builds street, waterside, animal and seasonal props by adding up primitives, each placed in the
 * prop's own space. Nothing is kept between calls. Heights count from y = 0 and fronts look
 * towards -z, so slots, faces and beaks have negative z. Flat details sit about 0.01 clear of the
 * surface behind them, because two faces in one plane would flicker. A move made before Turn or
 * Around is carried round with the shape, so the order of chained calls matters.
 */
#include "tools/models/props/Scenery.h"

#include "tools/models/kit/Kit.h"

namespace tools::models {

Shape Hydrant() {
  return Lathe(5, Red, {{0.12, 0}, {0.12, 0.34}, {0, 0.46}}) + Box(0.34, 0.09, 0.09, Gold).Up(0.22);
}

Shape PostBox() {
  // The slot lies just off the flat front of the six-sided body: 0.19 * cos 30 is about 0.165, and
  // the slot is at 0.175.
  return Lathe(6, Blue, {{0.19, 0}, {0.19, 0.6}, {0.23, 0.62}, {0, 0.78}}) +
         Panel(0.16, 0.06, Ink).At(0, 0.45, -0.175);
}

Shape PhoneBox() {
  return Box(0.58, 1.2, 0.58, Red) + Taper({0.68, 0.68}, {0.3, 0.3}, 0.18, Red.Shade(1.1)).Up(1.2) +
         Glazing(0.36, 0.75, Red, 1, Lamplight).At(0, 0.3, -0.29).Around(4);
}

Shape TrafficLight() {
  Shape lights;
  double y = 1.28;
  // y grows before each use, so the lamps sit at 1.46, 1.64 and 1.82, green lowest, within the box
  // that spans 1.33 to 1.95.
  for (Paint paint : {Green, Gold, Red}) lights += Disc(0.08, paint.Glowing(), 4).At(0, y += 0.18, -0.13);
  return Lathe(4, Iron, {{0.07, 0}, {0.05, 1.35}}) + Box(0.24, 0.62, 0.24, Iron).Up(1.33) + lights +
         lights.Turn(90);
}

Shape BusStop() {
  return Box(1.6, 1.1, 0.06, Glass).At(0, 0, 0.3) + Box(1.8, 0.08, 0.6, Teal).At(0, 1.1, 0.1) + Bench() +
         Box(0.06, 0.8, 0.5, Lamplight).At(0.8, 0.2, 0.05);
}

Shape MarketStall(Paint paint) {
  Shape stall = Box(1.4, 0.5, 0.8, Wood) + Box(0.06, 1.3, 0.06, White).At(0.66, 0, 0.36).Paired() +
                Awning(1.6, paint, White, 0.7).At(0, 1.5, 0.4);
  // The domes rest on the counter's top at 0.5, with x = -0.44, 0 and 0.44. Festive(0), (4) and
  // (8) give red, green and, wrapped round the seven colours, gold.
  for (int i = 0; i < 3; ++i) stall += Dome(0.19, Festive(i * 4), 5).At(i * 0.44 - 0.44, 0.5, -0.2);
  return stall;
}

Shape Bandstand() {
  return Cylinder(1.3, 0.25, Cream) + Box(0.1, 1.4, 0.1, White).At(0, 0.25, 1.1).Around(6) +
         Striped(12, Teal, White, {{1.45, 1.6}, {0.5, 2.05}, {0, 2.6}}) + Ball(0.14, Lamplight, 4).Up(2.65);
}

Shape Balloons() {
  Shape bunch;
  for (int i = 0; i < 3; ++i) {
    const Shape balloon =
        Cone(0.02, 1.2, White, 3) + Ball(0.22, Festive(i), 5).Smooth().Scale(1, 1.2, 1).Up(1.3);
    // Leaning first and turning second spreads the three outwards; the other way round they would
    // all lean to the same side.
    bunch += balloon.Scale(1, 1 + i * 0.1, 1).Roll(11).Turn(i * 120);
  }
  return bunch;
}

Shape HotAirBalloon() {
  return Box(0.45, 0.35, 0.45, Wood) + Beam({0.2, 0.35, 0.2}, {0.3, 0.9, 0.3}, 0.03, Ink, 3).Around(4) +
         Cone(0.1, 0.35, Lamplight, 4).Up(0.45) +
         Striped(12, Coral, Cream, {{0.35, 0.9}, {1.05, 1.8}, {1.15, 2.4}, {0.75, 3.05}, {0, 3.3}});
}

Shape Pier() {
  Shape pier =
      Box(2, 0.12, 1.6, Cocoa).Up(-0.13) + Cylinder(0.11, 1.1, Cocoa, 5).Row(2, {0, 0, 1.6}).Up(-0.85);
  // Planks are 0.29 wide and 1/3 apart, so the dark box 0.01 below shows through the gaps. Six
  // fill the length of 2, and piers laid end to end keep both the spacing and the alternating
  // shade.
  for (int plank = 0; plank < 6; ++plank)
    pier += Tile(0.29, 1.6, Wood.Shade(plank % 2 ? 1.12 : 1)).At((plank - 2.5) / 3, 0, 0);
  return pier;
}

Shape Bollard() { return Lathe(5, Iron, {{0.13, 0}, {0.1, 0.24}, {0.18, 0.3}, {0, 0.38}}); }

Shape Buoy() {
  return Lathe(6, Red, {{0.36, -0.05}, {0.34, 0.16}, {0.18, 0.22}}) +
         Lathe(6, White, {{0.18, 0.22}, {0.08, 0.7}}) + Ball(0.12, Green.Shade(1.4).Glowing(), 4).Up(0.8);
}

Shape Container(Paint paint) {
  const Shape ribs = Panel(0.09, 0.56, paint.Shade(0.8)).Row(5, {0.28, 0, 0}).At(0, 0.07, -0.36);
  return Box(1.55, 0.7, 0.7, paint) + ribs.Around(2) +
         Tile(0.09, 0.58, paint.Shade(0.88)).Row(5, {0.28, 0, 0}).Up(0.71);
}

Shape Crane() {
  Shape crane = Beam({0.5, 0, 0.5}, {0.22, 3.2, 0.22}, 0.12, Gold, 3).Around(4);
  for (int level = 0; level < 3; ++level) {
    // The braces follow the legs inwards: a leg leans 0.28 over a height of 3.2, about 0.09 for
    // each 1.05. The levels run from 0.5 to 0.41, 0.41 to 0.32 and 0.32 to 0.23.
    const double low = 0.5 - level * 0.09, high = low - 0.09;
    crane += Beam({-low, level * 1.05, -low}, {high, level * 1.05 + 1.05, -high}, 0.07, Gold, 3).Around(4);
  }
  return crane + Box(0.8, 0.6, 1, Red).Up(3.2) + Panel(0.55, 0.3, Amber).At(0, 3.38, -0.51) +
         Box(0.6, 0.45, 0.45, Iron).At(0, 3.3, 0.72) + Beam({0, 3.8, 0.3}, {0, 4.7, -2.1}, 0.2, Gold) +
         Beam({0, 4.65, -2}, {0, 3.3, -2}, 0.04, Ink, 3) + Crate(0.55).Turn(20).At(0, 2.75, -2) +
         Ball(0.1, Red.Glowing(), 4).At(0, 4.85, -2.1);
}

Shape BeachHut(Paint paint) {
  const Mass hut{{0, 0, 0}, 1.1, 1, 1.1};
  return hut.Walls(White) + hut.Across(Panel(0.16, 1, paint), 0, 0.3) +
         hut.OnFront(Proud(Panel(0.45, 0.8, paint.Shade(0.7))), 0, 0) +
         hut.OnTop(GableRoof(hut.Plan(), 0.4, {White, White, paint, paint}));
}

Shape Cow() {
  const Shape head = Box(0.32, 0.32, 0.3, White) + Box(0.3, 0.18, 0.1, Rose).At(0, 0, -0.2) +
                     Cone(0.05, 0.16, Sand, 3).At(0.12, 0.32, 0).Paired();
  // The body is 0.44 wide with its top at 0.64, so spots at x = -0.23 and y = 0.65 lie just off
  // it.
  const Shape spots = Disc(0.15, Ink, 5).Turn(90).At(-0.23, 0.45, 0.12).Paired() +
                      Disc(0.16, Ink, 5).Pitch(90).At(0.04, 0.65, -0.1);
  return Box(0.44, 0.4, 0.8, White).Up(0.24) + spots + head.At(0, 0.45, -0.5) +
         Box(0.42, 0.24, 0.12, Stone).Row(2, {0, 0, 0.6});
}

Shape Sheep() {
  return Ball(0.3, White, 6).Scale(1, 0.9, 1.25).Up(0.4) + Box(0.2, 0.22, 0.22, Iron).At(0, 0.42, -0.4) +
         Box(0.28, 0.2, 0.08, Iron).Row(2, {0, 0, 0.36});
}

Shape Duck() {
  return Dome(0.2, White, 5).Scale(1, 1, 1.4) + Ball(0.11, White, 5).At(0, 0.27, -0.16) +
         Cone(0.05, 0.14, Orange, 3).Pitch(-90).At(0, 0.26, -0.24);
}

Shape Gull() {
  const Shape wing = Face({{0, 0, -0.12}, {0, 0, 0.14}, {0.35, 0.16, 0.1}}, White) +
                     Face({{0.18, 0.08, -0.02}, {0.35, 0.16, 0.1}, {0.7, 0.06, -0.1}}, Steel);
  return wing.TwoSided().Paired() + Ball(0.08, White, 4).Scale(1, 1, 3.5);
}

Shape Gravestone() {
  return Extrude({{-0.22, 0}, {-0.22, 0.48}, {-0.1, 0.62}, {0.1, 0.62}, {0.22, 0.48}, {0.22, 0}}, 0.14,
                 Stone) +
         (Panel(0.06, 0.3, Iron) + Panel(0.2, 0.06, Iron).Up(0.17)).At(0, 0.2, -0.08);
}

Shape Ghost() {
  const Shape face =
      Disc(0.06, Ink, 5).Scale(1, 1.5, 1).At(0.11, 0, 0).Paired() + Disc(0.06, Ink, 5).At(0, -0.17, -0.01);
  return Lathe(7, Mint.Shade(1.7).Glowing(),
               {{0, 0.1}, {0.4, 0}, {0.3, 0.3}, {0.3, 0.6}, {0.18, 0.82}, {0, 0.88}}) +
         face.Pitch(15).At(0, 0.62, -0.29);
}

Shape Snowman() {
  return Ball(0.42, White, 7).Up(0.34) + Ball(0.3, White, 7).Up(0.9) + Torus(0.24, 0.12, Red, 6).Up(0.7) +
         Cylinder(0.17, 0.28, Ink, 6).Up(1.14) + Cone(0.05, 0.25, Orange, 3).Pitch(-90).At(0, 0.92, -0.26) +
         Disc(0.04, Ink, 4).At(0.1, 1.02, -0.28).Paired();
}

Shape ChristmasTree() {
  Shape tree = PineTree().Scale(1.5) + Extrude(StarOutline(0.3), 0.08, Lamplight).Turn(45).Up(3.75);
  // The baubles climb in a spiral, 100 degrees apart, from radius 1.08 at height 0.8 to 0.3 at
  // 3.01. These numbers have to follow the slope of the scaled tree.
  for (int i = 0; i < 14; ++i)
    tree +=
        Ball(0.1, Festive(i).Shade(1.3).Glowing(), 4).At(1.08 - i * 0.06, 0.8 + i * 0.17, 0).Turn(i * 100);
  return tree;
}

}  // namespace tools::models
