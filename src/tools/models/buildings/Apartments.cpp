#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

/// Long balconies under a steep roof full of dormers.
Shape Mansion(const Site& site, const Mass& block) {
  const Scheme& scheme = site.scheme;
  const Shape dormer = Box(0.5, 0.62, 0.4, scheme.trim) + Proud(Arch(0.3, 0.45, Amber)).At(0, 0.1, -0.2);
  Shape house = block.Windows(ArchedWindow(scheme.Sash(), 0.44, 0.7), 1) +
                block.OnTop(HipRoof(block.Plan(), 1, scheme.roof, block.Plan() - 0.9)) +
                block.Across(dormer.At(0, 0, 0.16), block.height + 0.12, 1.2) +
                block.OnTop(Chimney(1.5).Row(2, {0, 0, 1.2}), 1, 0) +
                block.OnFront(Balcony(2.6, White, 0.3), 0, Storey * 2 + 0.2);
  if (site.stage > 0) house += block.OnSide(Balcony(2.4, White, 0.3), 0, Storey * 3 + 0.2);
  if (site.stage > 1) house += block.OnTop(Cupola(0.72, scheme).Up(1), -0.3, -0.2);
  return house;
}

/// A fire escape and a water tank.
Shape Tenement(const Site& site, const Mass& block) {
  const Scheme& scheme = site.scheme;
  Shape house =
      block.Windows(Glazing(0.46, 0.62, scheme.Sash()) + Proud(Panel(0.72, 0.12, scheme.roof).Up(0.68), 2),
                    1) +
      block.Band(block.height - 0.2, 0.14, 0.14, scheme.roof) +
      block.OnTop(FlatRoof(block.Plan(), scheme.trim, Asphalt) + WaterTank().At(0.8, 0, 0.7) +
                  AirVent().At(-0.8, 0, 0.8));
  const Shape flight = Beam({-0.6, 0, -0.2}, {0.5, -Storey, -0.2}, 0.08, scheme.roof);
  for (double y = Storey + 0.2; y < block.height - 0.8; y += Storey) {
    house += block.OnSide(Balcony(1.5, scheme.roof, 0.3) + flight, 0.2, y);
  }
  if (site.stage > 0) house += block.OnTop(FlowerBed(1.3, site.seed), 0.6, -1);
  if (site.stage > 1) {
    house += block.OnTop(Parasol(scheme.accent).At(-0.7, 0, -0.6) + Antenna(1.8).At(0, 0, 1.1) +
                         Bunting({-1.6, 1, -1.4}, {0.8, 1.4, 0.7}, 7));
  }
  return house;
}

/// A bay window up the front, under a tiled roof.
Shape BayHouse(const Site& site, const Mass& block) {
  Scheme annex = site.scheme;
  annex.wall = annex.annex;
  const Scheme& scheme = site.scheme;
  const Mass bay{block.foot + Vec3(0, Storey + 0.1, -block.depth / 2), 1.3, block.height - Storey + 0.3, 0.7};
  Shape house = bay.Walls(annex.wall) + bay.OnTop(GableRoof({1.3, 1.9}, 0.7, annex), 0, 0.6) +
                block.OnTop(SideGableRoof(block.Plan(), 1.3, scheme) + Chimney(1.6).At(1, 0, 0.4)) +
                block.OnSide(RoundWindow(scheme.Sash()), 0, block.height + 0.45);
  for (double y = Storey + 0.35; y < block.height - 0.6; y += Storey) {
    house += block.OnFront(CrossWindow(scheme.Sash()).Row(2, {2.35, 0, 0}), 0, y) +
             bay.OnFront(Glazing(0.95, 0.62, scheme.roof, 2), 0, y - Storey) +
             block.AcrossSide(ShutteredWindow(scheme), y);
  }
  if (site.stage > 1)
    house +=
        Turret(0.55, block.height + 0.7, scheme).At(block.foot + Vec3(-block.width / 2, 0, -block.depth / 2));
  return house;
}

/// Coloured balconies and a penthouse with a garden.
Shape Terraces(const Site& site, const Mass& block) {
  const Scheme& scheme = site.scheme;
  const Mass penthouse{block.foot + Vec3(0.6, block.height, 0.55), 1.9, 1.15, 1.7};
  Shape house = block.Windows(Glazing(0.95, 0.66, scheme.Sash(), 1), 1, 1.5) +
                block.OnTop(FlatRoof(block.Plan(), scheme.trim, Grass) + Bush().At(-1.1, 0, 1) +
                            Parasol(scheme.accent).At(-0.9, 0, -0.8));
  for (int storey = 1; (storey + 0.9) * Storey < block.height; ++storey) {
    const Shape balcony =
        Box(1.3, 0.36, 0.4, storey % 2 ? scheme.accent : scheme.roof) + Tile(1.16, 0.28, Leaf).Up(0.37);
    const double along = storey % 2 ? 0.8 : -0.8;
    house += block.OnFront(balcony.At(0, 0, -0.2), along, storey * Storey + 0.1) +
             block.OnSide(balcony.At(0, 0, -0.2), along * 0.9, storey * Storey + 0.1);
  }
  if (site.stage == 0) return house + block.OnTop(SolarPanel().Row(2, {0, 0, 0.8}), 0.7, 0.2);
  return house + penthouse.Walls(scheme.annex) +
         penthouse.Across(Glazing(1.3, 0.7, scheme.roof, 2), 0.2, 1.6) +
         penthouse.Band(1.15, 0.12, 0.18, scheme.roof) +
         penthouse.OnTop(SolarPanel().Row(site.stage, {0, 0, 0.8}).Up(0.12));
}

}  // namespace

Shape Apartments(const Site& site) {
  const Scheme& scheme = site.scheme;
  const Mass block{{0.3, 0, 0.45}, 3.5, Storey * (3 + site.stage) + 0.15, 3.1};
  const Mass street{block.foot, block.width + 0.08, Storey + 0.05, block.depth + 0.08};
  constexpr Shape (*forms[])(const Site&, const Mass&) = {Mansion, Tenement, BayHouse, Terraces};

  Shape house = Plot(5, Paving) + block.Walls(scheme.wall) + street.Walls(scheme.annex) +
                street.Band(Storey, 0.1, 0.04, scheme.roof) + forms[site.Form(4)](site, block);
  house += street.OnFront(GrandDoor(scheme.roof, 0.66) + Steps(1.1, 1), 0, 0) +
           street.OnFront(CrossWindow(scheme.roof).Row(2, {2.3, 0, 0}), 0, 0.36) +
           street.AcrossSide(CrossWindow(scheme.roof), 0.36);
  house += Hedge(1.1).Row(2, {2.4, 0, 0}).At(0.3, 0, -1.6);
  if (site.stage > 0)
    house += street.OnFront(WallLamp().Row(2, {1.2, 0, 0}), 0, 0.75) + Poplar().Scale(0.8).At(-2, 0, 1.7);
  if (site.stage > 1) house += Topiary().Row(2, {1.3, 0, 0}).At(0.3, 0, -2.1) + Bench().Turn(90).At(-2, 0, 0);
  return house;
}

}  // namespace tools::models
