/*
 * Builds an office tower on a podium, in one of four shapes and with 3, 5 or 7 floors by stage.
 * ModernTower makes the podium and sets the chosen tower on top, so each tower function builds
 * around the origin from y = 0. Shard and Twins share CurtainWall for their glass, while Drum and
 * Stack make their own storeys.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

constexpr double Floor = 1.05;

Paint Tint(const Site& site) {
  constexpr Paint tints[] = {{0x4A86D8}, {0x2FA3B0}, {0x7A6FD6}};
  return tints[site.Form(3)];
}
Paint Neon(const Site& site) { return site.scheme.accent.Shade(1.3).Glowing(); }

/// A sheet of glass in which some offices are still at work.
Shape CurtainWall(const Site& site, const Mass& mass) {
  Shape wall = mass.Walls(Tint(site));
  // Fits whole columns and spreads them over the width less a margin: a width of 3 gives 4 columns
  // 0.72 apart, 1.6 gives 2 columns 0.74 apart. A mass narrower than 0.62 gets no panes at all.
  const int columns = static_cast<int>(mass.width / 0.62);
  const double step = (mass.width - 0.12) / columns;
  for (int row = 0; (row + 0.9) * Floor < mass.height; ++row) {
    for (int column = 0; column < columns * 2; ++column) {
      // A pane is dark when the sum divides by 4. With seed 0, the first of every four in the
      // bottom row is dark; in the row above, the sum is 5 + 4 * column, so that whole row is lit.
      const bool atWork = (row * 5 + column * 3 + row * column + site.seed) % 4 != 0;
      const Shape pane = Panel(step - 0.12, 0.72, atWork ? Candle : Tint(site).Shade(1.3));
      const int pair =
          column / 2;  // Its even pane goes on the front, its odd one at the same place on the side.
      // Centres the columns on the wall: four of them land at -1.08, -0.36, 0.36 and 1.08.
      const double along = (pair - (columns - 1) / 2.0) * step, y = row * Floor + 0.18;
      wall += column % 2 ? mass.OnSide(pane, along, y) : mass.OnFront(pane, along, y);
    }
  }
  return wall;
}

/// Cut off at a slant, with light along its edges.
Shape Shard(const Site& site, int floors) {
  const Mass mass{{0, 0, 0}, 3, floors * Floor, 3};
  Shape tower =
      CurtainWall(site, mass) + mass.Quoins(0.08, Neon(site)) + mass.Band(mass.height, 0.1, 0.05, White);
  // The wedge rises 1.7 over a run of 3, a slope of about 29.5 degrees, and the upright glazing is
  // tipped by the rest of the right angle, about 60.4, to lie along it. Change the rise and the
  // angle must change too.
  const Shape wedge = Extrude({{-1.5, 0}, {1.5, 0}, {1.5, 1.7}}, 3, White) +
                      Glazing(2.6, 3, White, 3, Tint(site)).Pitch(60.4).Turn(90).At(-1.3, 0.12, 0);
  return tower + mass.OnTop(wedge.Up(0.1) + Antenna(0.6 + site.stage * 0.5).At(1.35, 1.7, 1.3));
}

Shape Drum(const Site& site, int floors) {
  Shape tower;
  for (int floor = 0; floor < floors; ++floor) {
    // The flats of a twelve-sided wall with corners 1.55 out are about 1.5 out, so 1.52 brings the
    // panes just clear of it.
    const Shape pane = Panel(0.62, 0.6, Candle).At(0, 0.14, -1.52);
    tower += (Lathe(12, Tint(site), {{1.55, 0}, {1.55, Floor}}) + pane.Around(12) +
              Lathe(12, site.scheme.wall, {{1.72, 0.85}, {1.72, Floor}, {1.5, Floor}}))
                 .Up(floor * Floor);
  }
  const Shape roof = Cylinder(1.52, 0.05, Asphalt, 12) +
                     (site.stage == 0 ? AirVent().Row(2, {0.9, 0, 0}) : Helipad(1.25).Up(0.15));
  return tower + roof.Up(floors * Floor) +
         (site.stage == 2 ? Torus(1.8, 0.12, Neon(site), 12).Up(floors * Floor + 0.2) : Shape());
}

/// Boxes piled a little askew, with gardens on the ledges.
Shape Stack(const Site& site, int floors) {
  Shape tower;
  // Kept outside the loop because the tree and solar panel go on the last box.
  Mass mass{};
  // Each box holds two floors, rounded up: 3, 5 and 7 floors make 2, 3 and 4 boxes.
  for (int box = 0; box * 2 < floors; ++box) {
    const double shift = box % 2 ? 0.35 : -0.1;
    mass = {
        {shift, box * Floor * 2.1, 0.25 - shift + box * 0.1}, 3 - box * 0.12, Floor * 2.1, 3 - box * 0.12};
    const Shape ribbon = Glazing(mass.width - 0.5, 0.62, site.scheme.roof, 3, Candle).Row(2, {0, Floor, 0});
    tower += mass.Walls(box % 2 ? White : site.scheme.wall) + mass.Across(ribbon, 0.8, 2) +
             mass.OnTop(Tile(mass.width - 0.2, mass.depth - 0.2, Grass).Up(0.01) + Bush().At(-1.15, 0, 1) +
                        Bush(Rose).At(1, 0, -1.15));
  }
  return tower + mass.OnTop(RoundTree().Scale(0.8).At(0.5, 0, 0.5) + SolarPanel().At(-0.5, 0, -0.5));
}

Shape Twins(const Site& site, int floors) {
  // The bridge ends at 0.6 each way, inside the towers, which reach in to 0.15. It hangs at 0.6 of
  // the taller twin: 1.89 for 3 floors, when the shorter twin is 2.1 high.
  Shape towers = Beam({-0.6, floors * Floor * 0.6, 0.6}, {0.6, floors * Floor * 0.6, -0.6}, 0.5, Neon(site));
  for (int twin = 0; twin < 2; ++twin) {
    const Mass mass{Vec3(0.95, 0, -0.95) * (twin ? -1.0 : 1.0), 1.6, (floors - twin) * Floor, 1.6};
    towers += CurtainWall(site, mass) + mass.Quoins(0.1, White) + mass.Band(mass.height, 0.14, 0.06, White) +
              mass.OnTop(Taper({1.4, 1.4}, {0.2, 0.2}, 1, site.scheme.wall).Up(0.14) + Antenna(0.7).Up(1.1));
  }
  return towers;
}

}  // namespace

Shape ModernTower(const Site& site) {
  const Mass podium{{0.15, 0, 0.25}, 3.9, 1.25, 3.9};
  constexpr Shape (*forms[])(const Site&, int) = {Shard, Drum, Stack, Twins};
  // The lift of 0.09 brings the tower's base from the podium's 1.25 to 1.34, level with the top of
  // the band around its edge.
  return Plot(5, Stone.Shade(0.92)) + podium.Walls(White) +
         podium.Across(Glazing(1.05, 0.85, Iron, 1, Candle), 0.14, 1.25) +
         podium.Band(1.2, 0.14, 0.1, site.scheme.wall) +
         podium.OnFront(Box(1.5, 0.1, 0.6, site.scheme.accent).At(0, 0, -0.3), 0, 1.08) +
         podium.OnTop(forms[site.Form(4)](site, site.ByStage(3, 5, 7)).Up(0.09)) +
         Topiary().Row(2, {2.4, 0, 0}).At(0.15, 0, -2.1);
}

}  // namespace tools::models
