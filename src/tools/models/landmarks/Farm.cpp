/*
 * Builds four farm models, a barn, a windmill, a farmhouse and a greenhouse, each on its own grass
 * plot. Each builder puts together a base scene, returns it at stage 0, adds to it for stage 1 and
 * adds again for the last stage, while ByStage picks the sizes and colours that change in place.
 * The windmill's sails come separately from WindmillPieces, which relies on Mill and on the axle
 * height used in Windmill.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Scenery.h"
#include "tools/models/props/Vehicles.h"

namespace tools::models {
namespace {

constexpr Paint GreenGlass{0x4FBFA0, Finish::Window};
constexpr Vec3 Mill{0.6, 0, 0.9};

/// Ridges along x.
Shape Field(double width, int rows, Paint (*crop)(int row)) {
  Shape field = Patch(width + 0.2, rows * 0.42 + 0.1, Soil);
  for (int row = 0; row < rows; ++row) {
    // Rows are 0.42 apart and centred on the patch: 4 rows get the offsets -0.63, -0.21, 0.21 and
    // 0.63. The row index also goes to crop, which can use it to alternate shades.
    field += Taper({width, 0.3}, {width - 0.1, 0.18}, 0.28, crop(row))
                 .Grounded(0.7)
                 .At(0, 0, (row - (rows - 1) / 2.0) * 0.42);
  }
  return field;
}

Paint Wheat(int row) { return Straw.Shade(row % 2 ? 1.1 : 1); }
Paint Greens(int row) { return row % 2 ? Leaf : Grass.Shade(1.15); }

Shape Silo(double height, Paint cap) {
  // The two hoops sit at 0.35 and 0.75 of the height, 0.2 either side of 0.55, and are 0.02 wider
  // than the wall so that they show.
  return Lathe(10, Steel.Shade(1.3), {{0.7, 0}, {0.7, height}}).Grounded() +
         Lathe(10, cap, {{0.72, 0}, {0.72, 0.14}}).Row(2, {0, height * 0.4, 0}).Up(height * 0.55) +
         Dome(0.76, cap).Up(height);
}

Shape Sunflower() {
  return Cone(0.05, 0.9, Leaf, 3) +
         (Disc(0.22, Gold, 7) + Proud(Disc(0.1, Soil, 5))).Pitch(40).Turn(45).Up(0.9);
}

Shape GlassHouse(const Mass& mass) {
  const double rise = mass.width * 0.36;

  // Rounding down keeps each pane's share at 0.55 or more: a depth of 3.6 gives 6 shares of 0.6,
  // each a 0.5 pane and a 0.1 gap. The depth must be at least 0.55, since the count is used as a
  // divisor.
  const int panes = static_cast<int>(mass.depth / 0.55);
  const Shape skylights =
      Panel(mass.depth / panes - 0.1, mass.width * 0.56, GreenGlass).Row(panes, {mass.depth / panes, 0, 0});
  // The roof climbs 0.36 over a run of 0.5, about 35.8 degrees, so an upright panel has to tip by
  // the remaining 54.2 to lie on it. Change this angle together with the factor in rise.
  const Shape slope = skylights.Pitch(54.2).Turn(90).At(-mass.width / 2 + 0.04, 0.045, 0);
  return mass.Walls(White) + mass.Band(0, 0.25, 0.04, Brick) +
         mass.Across(Panel(0.42, mass.height - 0.42, GreenGlass), 0.33, 0.52) +
         mass.OnTop(Extrude({{-mass.width / 2, 0}, {0, rise}, {mass.width / 2, 0}}, mass.depth, White) +
                    slope.Paired() +
                    Cutout({{0.04, 0.06}, {0.04, rise * 0.82}, {mass.width * 0.38, 0.06}}, GreenGlass)
                        .Paired()
                        .At(0, 0, -mass.depth / 2 - 0.01));
}

}  // namespace

Shape Barn(const Site& site) {
  const Scheme scheme{{0xD4504A}, Cream, Slate, White};
  const Mass barn{{1, 0, 1.1}, site.ByStage(3.0, 3.4, 3.8), site.ByStage(1.6, 2.1, 2.7), 3.6};
  const double rise = barn.width * 0.5;
  Shape farm = Plot(7, Grass) + Patch(1.6, 2.7, Sand).At(1, 0, -2.05) + barn.Walls(scheme.wall) +
               barn.Siding(0.3, scheme.wall.Shade(0.85)) + barn.Quoins(0.16, White) +
               barn.OnTop(GambrelRoof(barn.Plan(), rise, scheme)) +
               barn.AcrossSide(CrossWindow(White), barn.height - 1) +
               barn.OnFront(BarnDoor(1.6, 1.3, scheme.wall, White).Up(0.08) +
                                Glazing(0.7, 0.7, White, 1).Up(barn.height + 0.1),
                            0, 0);
  farm += RailFence(3).At(-1.6, 0, -3.1) + RailFence(2.8).Turn(90).At(-3.1, 0, -1.7) +
          Cow().Turn(60).At(-1.9, 0, -1.9) + HayBale().At(2.6, 0, -1.6);
  if (site.stage == 0) return farm + RoundTree().At(-2.2, 0, 2);

  farm += Silo(site.stage == 1 ? 3.2 : 4.6, Red).At(-1.75, 0, 2.3) + Cow().Turn(-20).At(-0.8, 0, -2.2) +
          HayBale().Turn(30).At(2.7, 0, -2.5);
  if (site.stage == 1) return farm;
  return farm + Silo(3.1, Teal).At(-2.5, 0, 0.9) +
         barn.OnTop(Cupola(0.45, {White, White, Teal, White}).Up(rise)) + Tractor().Turn(200).At(1, 0, -2.4) +
         barn.OnFront(Bunting({-1.9, 0, -0.1}, {1.9, 0, -0.1}, 9), 0, 2.4);
}

Shape Windmill(const Site& site) {
  const Scheme scheme{Cream, Cream, site.ByStage(Cocoa, Terracotta, Teal), Blue};
  Shape mill = Lathe(8, site.ByStage(Wood, Cream, White), {{1.4, 0}, {0.85, 4}}).Grounded() +
               Lathe(8, Stone, {{1.48, 0}, {1.4, 0.45}}) +
               Lathe(8, scheme.roof, {{1.08, 3.9}, {0.95, 4.6}, {0.5, 5.15}, {0, 5.35}}) +
               Door(scheme).At(0, 0, -1.4) + Beam({0, 4.3, -0.7}, {0, 4.3, -1.6}, 0.2, Cocoa);
  // The tower is eight-sided, so its flat faces lean in by 0.55 / 4 * cos 22.5, about 0.127 per
  // unit of height, or 7 degrees. Those numbers set each window's depth and pitch: at 0.9 up, z is
  // about -1.2.
  for (double y : {0.9, 2.6}) {
    const Shape window = ArchedWindow(scheme.accent, 0.32, 0.55).Pitch(7).At(0, y, -1.31 + y * 0.127);
    mill += window.Turn(45) + window.Turn(90);
  }
  Shape farm = Plot(7, Grass) + GardenPath(7).At(Mill.x, 0, -2) +
               Field(2.6, 4, site.stage == 2 ? Festive : Wheat).At(-1.7, 0, -2.2);
  if (site.stage == 0) return farm + mill.At(Mill) + HayBale().At(2.4, 0, -2);

  // Parts of the mill must be joined before At(Mill), because Around turns about the origin. Eight
  // fences of 1.12 close the ring, as an octagon whose sides are 1.36 from the centre has sides
  // about 1.13 long.
  mill += Cylinder(1.5, 0.1, Wood).Up(1.75) + PicketFence(1.12).Scale(1, 0.7, 1).At(0, 1.85, -1.36).Around(8);
  farm += Field(1.7, 4, site.stage == 2 ? Festive : Wheat).At(2.25, 0, -2.2);
  if (site.stage == 1) return farm + mill.At(Mill) + Barrel().Row(3, {0, 0, 0.5}).At(-1.8, 0, 1);
  const Mass bakery{{-2, 0, 1.6}, 2.2, 1.4, 2.2};
  return farm + (mill + Flag(0.9, Red).Up(5.3)).At(Mill) + bakery.Walls(Butter) +
         bakery.Windows(FloweredWindow(scheme)) +
         bakery.OnTop(SideGableRoof(bakery.Plan(), 1, {Butter, White, Terracotta, Blue}) +
                      Chimney(1.3).At(0, 0, 0.4));
}

std::vector<Piece> WindmillPieces(const Site&) {
  const Shape sail = Box(0.12, 2.5, 0.08, Cocoa) + Panel(0.66, 1.9, White).At(0.38, 0.6, 0) +
                     Proud(Panel(0.66, 0.05, Wood).Row(5, {0, 0.46, 0}).At(0.38, 1.52, 0));
  Shape sails = Ball(0.2, Red, 5);
  for (int i = 0; i < 4; ++i) sails += sail.Roll(30 + i * 90);
  // This is the front end of the axle beam in Windmill, which stays in the same place at each
  // stage.
  return {{Piece::Role::Wheel, sails, Mill + Vec3(0, 4.3, -1.6)}};
}

Shape Farmhouse(const Site& site) {
  const Scheme scheme{White, Cream, Straw, Green, Cocoa};
  const Mass house{{1, 0, 1.5}, 3.8, site.ByStage(1.4, 2.5, 2.5), 2.7};
  Shape farm = Plot(7, Grass) + GardenPath(8).At(1, 0, -1.7) + house.Walls(White) +
               house.Quoins(0.14, Cocoa) + house.Across(Panel(0.1, house.height, Cocoa), 0, 1.9) +
               house.Band(1.25, 0.1, 0.03, Cocoa) + house.Windows(ShutteredWindow(scheme), 0, 1.25) +
               house.OnFront(Proud(Door(scheme), 8), 0, 0) +
               house.OnTop(SideGableRoof(house.Plan(), 1.5, scheme) + Chimney(1.9, Stone).At(1.1, 0, 0.2)) +
               Field(1.5, 4, Greens).At(2.35, 0, -2.1) + FruitTree().At(-2.5, 0, 2.4) +
               Sheep().Turn(70).At(-1.4, 0, -2.2);
  if (site.stage == 0) return farm;
  farm += house.OnTop(Dormer(scheme).Row(2, {1.6, 0, 0}).Up(0.3), 0, -0.8) +
          Sheep().Turn(-30).At(-2.4, 0, -1.7) + RailFence(3.2).At(-1.5, 0, -3.1) +
          RailFence(2.4).Turn(90).At(-3.1, 0, -1.9) + Sunflower().Row(3, {0.5, 0, 0}).At(2.3, 0, -0.6);
  if (site.stage == 1) return farm;
  // The wing ends at x -0.4 and the house starts at -0.9, so the two overlap and leave no gap.
  const Mass wing{{-1.4, 0, 0.7}, 2, 3.5, 2.6};
  return farm + wing.Walls(White) + wing.Quoins(0.14, Cocoa) + wing.Band(1.25, 0.1, 0.03, Cocoa) +
         wing.Band(2.4, 0.1, 0.03, Cocoa) + wing.Windows(FloweredWindow(scheme)) +
         wing.OnTop(GableRoof(wing.Plan(), 1.3, scheme) + Flag(0.9, Red).At(0, 1.3, -1)) +
         Pond(0.5).At(-0.3, 0, -2.2) + Duck().Turn(40).At(-0.3, 0.1, -2.2);
}

Shape Greenhouse(const Site& site) {
  Shape farm = Plot(7, Grass) + GardenPath(7).At(0.3, 0, -2) +
               GlassHouse({{0.3, 0, 1.1}, 2.2, site.ByStage(1.3, 1.6, 2.2), 3.6}) +
               GrandDoor(Teal, 0.62).At(0.3, 0, -0.76) + Field(2.4, 3, Greens).At(-1.7, 0, -2.4) +
               Sunflower().Row(3, {0.55, 0, 0}).At(2.1, 0, -2.7);
  if (site.stage == 0) return farm + Barrel().At(-1.3, 0, 0) + FruitTree().At(-2.3, 0, 2);
  // The cross wing is built at the origin so that Turn swings it about its own middle, laying its
  // depth of 6 along x, before At moves it.
  farm += GlassHouse({{0, 0, 0}, 2, 1.2, 6}).Turn(90).At(0.1, 0, 1.3) +
          Sunflower().Row(3, {0.55, 0, 0}).At(2.3, 0, -2) + FlowerBed(2).At(-1.9, 0, -0.6);
  if (site.stage == 1) return farm;
  const Paint glass = GreenGlass.Glowing();
  const Shape dome = Lathe(8, White, {{1.25, 0}, {1.25, 1.3}}) +
                     Panel(0.72, 0.8, GreenGlass).At(0, 0.4, -1.17).Around(8) +
                     Striped(12, glass, glass.Shade(1.25), {{1.3, 1.3}, {1.1, 2}, {0.6, 2.5}, {0, 2.7}}) +
                     Spire(0.2, 0.6, Gold).Up(2.6);
  // 2.2 is the first glasshouse's wall height at this stage, so the drum starts where that roof
  // does.
  return farm + dome.At(0.3, 2.2, 1.3) + PalmTree().At(2.6, 0, -0.7);
}

}  // namespace tools::models
