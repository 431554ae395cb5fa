#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

constexpr double DoorX = 0.6;

Shape MainRoof(const Site& site, const Mass& house) {
  const Scheme& scheme = site.scheme;
  const Shape attic = RoundWindow(scheme.trim, 0.19);
  const Shape dormers = Dormer(scheme).Row(site.stage == 2 ? 2 : 1, {1.1, 0, 0});
  const Shape chimney = house.OnTop(Chimney(1.45), 0.65, 0.55);
  switch (site.Form(4)) {
    case 0:
      return house.OnTop(GableRoof(house.Plan(), 1.35, scheme)) +
             house.OnFront(attic, 0, house.height + 0.4) + chimney +
             (site.stage > 0 ? house.OnTop(dormers.Turn(90).Up(0.25), -0.65, 0) : Shape());
    case 1:
      return house.OnTop(SideGableRoof(house.Plan(), 1.2, scheme)) +
             house.OnSide(attic, 0, house.height + 0.35) + house.OnTop(dormers.Up(0.25), 0, -0.7) + chimney;
    case 2:
      return house.OnTop(GambrelRoof(house.Plan(), 1.4, scheme)) + chimney +
             house.OnFront(CrossWindow(scheme.trim), 0, house.height + 0.15);
    default:
      return house.OnTop(HipRoof(house.Plan(), 1.15, scheme.roof, {0.8, 0.1})) + chimney +
             house.OnTop(Dormer(scheme).Up(0.2), 0, -0.8);
  }
}

Shape Wing(const Site& site, const Shape& window) {
  Scheme scheme = site.scheme;
  scheme.wall = scheme.annex;
  const Mass wing{{-1.35, 0, 0.85}, 1.5, 1.25, 1.8};
  const Shape walls = wing.Walls(scheme.wall) + wing.Windows(window, 0, 0.9);
  if (site.Form(2) == 0) return walls + wing.OnTop(SideGableRoof(wing.Plan(), 0.75, scheme));
  return walls + wing.OnTop(FlatRoof(wing.Plan(), scheme.trim, Wood) + Parasol(scheme.accent), 0, 0);
}

Shape Yard(const Site& site) {
  Shape yard = Plot(5, Grass) + GardenPath(4).At(DoorX, 0, -1.65);
  const Shape trees[] = {RoundTree(), PineTree(), RoundTree(Rose), FruitTree(), Poplar()};
  if (site.stage == 0) {
    return yard + trees[site.Form(5)].At(-1.65, 0, 1.4) + Bush().At(1.8, 0, -1.3) +
           FlowerBed(1, site.seed).At(-0.7, 0, -1.3) + PicketFence(2.1).At(-1, 0, -2.25);
  }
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
  const Shape window = HouseWindow(scheme, site.seed + site.seed / 4);

  Shape cottage =
      Yard(site) + house.Walls(scheme.wall) + house.Band(0, 0.2, 0.04, Stone) + MainRoof(site, house);
  cottage += house.OnFront(Door(scheme), 0, 0.05) +
             house.OnFront(Glazing(0.34, 0.5, scheme.trim).Row(2, {1.65, 0, 0}), 0, 0.45);
  if (site.Form(3) == 1)
    cottage += house.Siding(0.3, scheme.wall.Shade(0.86)) + house.Quoins(0.12, scheme.trim);
  if (site.stage == 0) return cottage + house.AcrossSide(window, 0.42);

  cottage += house.Windows(window, 1, 1.15) + house.OnFront(Porch(1.05, scheme), 0, 0) + Wing(site, window);
  if (site.stage == 1) return cottage;

  cottage += house.Band(2.4, 0.1, 0.04, scheme.trim) + house.OnFront(Balcony(1.1, scheme.trim), 0.68, 2.6);
  return cottage + Turret(0.58, site.Form(2) ? 3.9 : 3.1, scheme).At(-0.85, 0, -0.7);
}

}  // namespace tools::models
