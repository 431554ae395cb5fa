/*
 * Builds a cottage that grows from a small house with a yard into one with a wing, and at last a
 * folly at the corner. Cottage fixes the size of the main Mass from the stage, and MainRoof hangs
 * roof, chimney and dormers on that Mass, so they follow its height. Yard and Wing have positions
 * of their own and must be kept clear of the house by hand. The site's Form picks the variants,
 * and the same question asked in two places ties those places together.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

// Repeats the x of the house in Cottage, whose door is at the middle of the front. Move one and
// the other must follow, or the path misses the door.
constexpr double DoorX = 0.6;

Shape MainRoof(const Site& site, const Mass& house) {
  const Scheme& scheme = site.scheme;
  const Shape attic = RoundWindow(scheme.Sash(), 0.19);
  // The row runs along x. Roofs that slope to the sides turn it by 90 degrees, so that the dormers
  // face sideways and line up from front to back; the side gable slopes to the front and uses the
  // row as it is.
  const Shape dormers = Dormer(scheme).Row(site.stage == 2 ? 2 : 1, {1.1, 0, 0});
  const Shape chimney = house.OnTop(Chimney(1.45), 0.65, 0.55);
  switch (site.Form(4)) {
    case 0:
      return house.OnTop(GableRoof(house.Plan(), 1.35, scheme)) +
             house.OnFront(attic, 0, house.height + 0.4) + chimney +
             house.OnTop(dormers.Turn(90).Up(0.25), -0.65, 0);
    case 1:
      return house.OnTop(SideGableRoof(house.Plan(), 1.2, scheme)) +
             house.OnSide(attic, 0, house.height + 0.35) + house.OnTop(dormers.Up(0.25), 0, -0.7) + chimney;
    case 2:
      return house.OnTop(GambrelRoof(house.Plan(), 1.4, scheme)) + chimney +
             house.OnFront(CrossWindow(scheme.Sash()), 0, house.height + 0.15) +
             house.OnTop(dormers.Turn(90).Up(0.2), -0.85, 0);
    default:
      return house.OnTop(HipRoof(house.Plan(), 1.15, scheme.roof, {0.8, 0.1})) + chimney +
             house.OnTop(Dormer(scheme).Up(0.2), 0, -0.8);
  }
}

Shape Wing(const Site& site, const Shape& window) {
  Scheme scheme = site.scheme;
  // The gable ends are painted from the scheme, so the copy needs the annex colour as its wall.
  scheme.wall = scheme.annex;
  const Mass wing{{-1.35, 0, 0.85}, 1.5, 1.25, 1.8};
  const Shape walls = wing.Walls(scheme.wall) + wing.Windows(window, 0, 0.9);
  if (site.Form(2) == 0) return walls + wing.OnTop(SideGableRoof(wing.Plan(), 0.75, scheme));
  return walls + wing.OnTop(FlatRoof(wing.Plan(), scheme.trim, Wood) + Parasol(scheme.accent), 0, 0);
}

Shape Well(const Scheme& scheme) {
  return Cylinder(0.38, 0.35, Stone, 7) + Disc(0.28, Navy, 7).Pitch(90).Up(0.36) +
         Box(0.07, 0.95, 0.07, Wood).At(0.33, 0, 0).Paired() +
         SideGableRoof({1, 0.9}, 0.45, scheme).Scale(0.6).Up(0.92);
}

Shape WashingLine(const Scheme& scheme) {
  // Each cloth hangs with its top at 0.94, inside the line that starts at 0.93: 0.44 + 0.5, 0.6 +
  // 0.34 and 0.5 + 0.44. A longer cloth needs a lower y to match. The -0.01 keeps the cloths in
  // front of the line.
  return Box(0.06, 1, 0.06, White).Row(2, {1.5, 0, 0}) + Panel(1.5, 0.03, White).Up(0.93) +
         Panel(0.42, 0.5, White).At(-0.42, 0.44, -0.01) +
         Panel(0.3, 0.34, scheme.accent).At(0.05, 0.6, -0.01) + Panel(0.3, 0.44, Butter).At(0.45, 0.5, -0.01);
}

Shape CabbagePatch(const Scheme&) {
  return Box(1.4, 0.12, 0.95, Soil) + Dome(0.16, Mint, 5).Row(3, {0.42, 0, 0}).At(0, 0.12, 0.22) +
         Dome(0.16, Orange, 5).Row(3, {0.42, 0, 0}).At(0, 0.12, -0.22);
}

Shape Kennel(const Scheme& scheme) {
  // The roof is made large and scaled down: 1.1 and 1.16 times 0.6 give 0.66 by about 0.7, the
  // size of the box.
  return Box(0.66, 0.48, 0.7, scheme.wall) + Arch(0.3, 0.4, Ink).At(0, 0, -0.36) +
         GableRoof({1.1, 1.16}, 0.5, scheme).Scale(0.6).Up(0.48) +
         Cylinder(0.12, 0.12, Red, 5).At(0.35, 0, -0.6);
}

Shape Swing(const Scheme& scheme) {
  const Shape trestle = Beam({0.55, 0, 0.35}, {0.55, 1.1, 0}, 0.07, Wood, 3);
  // One leaning leg makes the whole frame: the scale of -1 mirrors it from back to front, and the
  // pairing copies that side to the other.
  return (trestle + trestle.Scale(1, 1, -1) + Panel(0.03, 0.75, White).At(0.18, 0.35, 0)).Paired() +
         Box(1.2, 0.08, 0.08, Wood).Up(1.06) + Box(0.46, 0.06, 0.2, scheme.accent).Up(0.3);
}

/// What the last stage adds at the corner.
Shape Folly(const Site& site) {
  const Scheme& scheme = site.scheme;
  if (site.Form(3) == 0) return Turret(0.58, 3.7, scheme).At(-0.85, 0, -0.7);
  if (site.Form(3) == 1) {
    const Mass belvedere{{-0.85, 0, -0.5}, 1.1, 4.5, 1.1};
    return belvedere.Walls(scheme.annex) + belvedere.Windows(ArchedWindow(scheme.roof, 0.4, 0.62).Up(0.2)) +
           belvedere.Band(3.5, 0.1, 0.06, scheme.accent) + belvedere.Across(RoundWindow(scheme.roof), 4) +
           belvedere.OnTop(HipRoof(belvedere.Plan(), 0.7, scheme.accent) + Flag(0.7, Gold).Up(0.7));
  }
  // With corners 0.75 out, an eight-sided wall has its flats about 0.69 out, so panes at 0.71
  // stand just in front of them.
  const Shape sunroom =
      Lathe(8, White, {{0.75, 0}, {0.75, 1.25}}) + Panel(0.44, 0.75, Candle).At(0, 0.35, -0.71).Around(8) +
      Striped(8, scheme.accent, White, {{0.88, 1.25}, {0.5, 1.7}, {0, 1.9}}) + Ball(0.1, Gold, 4).Up(1.95);
  return sunroom.At(-0.9, 0, -0.7);
}

Shape Yard(const Site& site) {
  Shape yard = Plot(5, Grass) + GardenPath(4).At(DoorX, 0, -1.65);
  const Shape trees[] = {RoundTree(), PineTree(), RoundTree(Rose), FruitTree(), Poplar()};
  if (site.stage == 0) {
    // The order matters: the tree is picked by the same Form(5), so each pastime comes with the
    // tree at its own index, such as the kennel with the fruit tree.
    constexpr Shape (*pastimes[])(const Scheme&) = {Well, WashingLine, CabbagePatch, Kennel, Swing};
    return yard + trees[site.Form(5)].At(-1.65, 0, 1.4) + Bush().At(1.9, 0, -1.1) +
           FlowerBed(0.9, site.seed).At(1.6, 0, -1.9) +
           pastimes[site.Form(5)](site.scheme).At(-1.35, 0, -1.3) + PicketFence(2.1).At(-1, 0, -2.25);
  }
  // The front pieces run from -2.2 to 0.1 and from 1.1 to 2.2. The gap between them is centred on
  // 0.6, which is DoorX, and lets the path through.
  const auto border = [&](double length) { return site.Form(3) == 1 ? Hedge(length) : PicketFence(length); };
  yard += border(2.3).At(-1.05, 0, -2.25) + border(1.1).At(1.65, 0, -2.25) +
          border(2).Turn(90).At(-2.25, 0, -1.2);
  yard += FlowerBed(0.9, site.seed).At(1.7, 0, -1.6);
  if (site.stage == 1) return yard + trees[site.Form(5)].Scale(0.8).At(-1.5, 0, -1.3);
  return yard + Pond(0.42).At(-1.55, 0, -1.6) + StreetLamp().Scale(0.6).At(0, 0, -2) +
         Bush(Rose).At(-0.6, 0, -1.75);
}

}  // namespace

Shape Cottage(const Site& site) {
  const Scheme& scheme = site.scheme;
  const Mass house{{0.6, 0, 0.55},
                   site.ByStage(2.5, 2.6, 2.9),
                   site.ByStage(1.45, 2.45, 3.65),
                   site.ByStage(2.3, 2.5, 2.8)};
  // The quarter shifts the number by one more every four seeds: 0, 4 and 8 become 0, 5 and 10, so
  // seeds four apart do not share a remainder by 4.
  const Shape window = HouseWindow(scheme, site.seed + site.seed / 4);

  Shape cottage =
      Yard(site) + house.Walls(scheme.wall) + house.Band(0, 0.2, 0.04, Stone) + MainRoof(site, house);
  cottage += house.OnFront(Door(scheme), 0, 0.05) +
             house.OnFront(Glazing(0.34, 0.5, scheme.Sash()).Row(2, {1.65, 0, 0}), 0, 0.45);
  // The same test picks the hedge in Yard and the belvedere in Folly, so boarded walls go with
  // both.
  if (site.Form(3) == 1)
    cottage += house.Siding(0.3, scheme.wall.Shade(0.86)) + house.Quoins(0.12, scheme.trim);
  if (site.stage == 0) return cottage + house.AcrossSide(window, 0.42);

  cottage += house.Windows(window, 1, 1.15) + house.OnFront(Porch(1.05, scheme), 0, 0) + Wing(site, window);
  if (site.stage == 1) return cottage;

  // Band and balcony sit at 2.4 and 2.6, which only the last stage's wall of 3.65 can carry.
  cottage += house.Band(2.4, 0.1, 0.04, scheme.trim) + house.OnFront(Balcony(1.1, scheme.trim), 0.68, 2.6);
  return cottage + Folly(site);
}

}  // namespace tools::models
