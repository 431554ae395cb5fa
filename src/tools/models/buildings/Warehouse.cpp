/*
 * Builds a warehouse yard: a hall under one of three roofs, with cargo in front and beside it. The
 * stage raises the hall, adds rows of windows and chooses the layout of containers, each stage
 * returning its own.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Scenery.h"

namespace tools::models {
namespace {

Shape VaultRoof(Vec2 plan, const Scheme& scheme) {
  std::vector<Vec2> arc;
  for (int degrees = 0; degrees <= 180; degrees += 30)
    arc.push_back(Polar(1, degrees) * Vec2(plan.x / 2, 0.9));
  // The wall-coloured end keeps the unscaled arc, so the larger roof shows as a rim around it.
  // With a plan 3 deep the roof ends at -1.6, the end sits at -1.61 and the window at -1.62, which
  // keeps them from flickering together.
  Shape roof = Extrude(arc, plan.y + 0.2, scheme.roof).Scale(1.08, 1.12, 1) +
               Cutout(arc, scheme.wall).At(0, 0, -plan.y / 2 - 0.11);
  return roof + Extrude(arc, 0.1, scheme.roof.Shade(1.3)).Scale(1.11, 1.17, 1).Row(3, {0, 0, plan.y / 3}) +
         RoundWindow(scheme.Sash()).At(0, 0.4, -plan.y / 2 - 0.12);
}

Shape Roof(const Site& site, Vec2 plan) {
  const Scheme& scheme = site.scheme;
  if (site.Form(3) == 0) return VaultRoof(plan, scheme);
  // Form is asked again, so it must answer the same both times. On a 3.3 wide hall the twin gables
  // are 1.55 wide and 1.75 apart, leaving a 0.2 gutter but still reaching the outer walls.
  if (site.Form(3) == 1)
    return GableRoof({plan.x / 2 - 0.1, plan.y}, 0.7, scheme).Row(2, {plan.x / 2 + 0.1, 0, 0});
  const Mass lantern{{0, 0.4, 0}, 1, 0.7, plan.y - 0.8};
  return GableRoof(plan, 0.75, scheme) + lantern.Walls(scheme.trim) +
         lantern.Across(Panel(0.4, 0.26, Amber), 0.36, 0.55) +
         lantern.OnTop(GableRoof(lantern.Plan(), 0.3, scheme));
}

}  // namespace

Shape Warehouse(const Site& site) {
  const Scheme& scheme = site.scheme;
  const Mass hall{{0.5, 0, 0.7}, 3.3, site.ByStage(1.8, 2.8, 3.9), 3};
  Shape store = Plot(5, Asphalt.Shade(1.3)) + hall.Walls(scheme.wall) +
                hall.Siding(0.36, scheme.wall.Shade(0.88)) + hall.Band(0, 0.3, 0.04, Brick) +
                hall.Quoins(0.16, scheme.trim) + hall.OnTop(Roof(site, hall.Plan()));
  store += hall.OnFront(BarnDoor(1.4, 1.2, scheme.accent, scheme.trim).At(0, 0, -0.04) +
                            WallLamp().Row(2, {2.2, 0, 0}).Up(1),
                        0, 0.1) +
           hall.AcrossSide(Glazing(0.6, 0.55, scheme.Sash(), 1), 0.7) +
           Patch(0.12, 1.2, Gold).Row(2, {1.5, 0, 0}).At(0.5, 0, -1.6);
  // The rows fit the hall heights: stage 1 has one at 1.9 under a 2.8 wall, and stage 2 adds
  // another at 3.0 under 3.9.
  for (int storey = 0; storey < site.stage; ++storey)
    store += hall.Across(Glazing(0.6, 0.55, scheme.Sash(), 1), 1.9 + storey * 1.1);

  store += Crate(0.6).At(1.9, 0, -1.4) + Crate().Turn(20).At(1.9, 0, -2.05) + Barrel().At(-0.6, 0, -1.3);
  const Shape container = Container(Festive(site.seed)).Turn(90);
  if (site.stage == 0) return store + container.At(-1.8, 0, -0.9);
  store += container.At(-1.8, 0, 1.3) + Crate().At(1.9, 0.6, -1.4);
  if (site.stage == 1)
    return store + Container(Festive(site.seed + 2)).At(-1.4, 0, -1.9) +
           Container(Teal).Turn(8).At(-1.4, 0.7, -1.9);
  // The upper container rests on the one already placed at the same spot, 0.7 below.
  return store + Container(Festive(site.seed + 2)).Turn(90).At(-1.8, 0.7, 1.3) +
         Crane().Scale(0.95).Turn(-75).At(-1.7, 0, -1.6);
}

}  // namespace tools::models
