/*
 * Builds a striped lighthouse that grows by gaining bands, 3, 5 or 7, and not by stretching them.
 * The tower is stacked around its own axis, topped with the lantern and moved to its place on the
 * plot only when finished. The keeper's house joins from stage 1.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {

Shape Lighthouse(const Site& site) {
  constexpr double bandHeight = 1.1;
  const int bands = site.ByStage(3, 5, 7);
  // Narrows from 1.15 to 0.7 whatever the count, and takes fractions of a band too. Neighbouring
  // bands ask for the same shared edge, so the wall has no steps.
  const auto radius = [bands](double band) { return 1.15 - 0.45 * band / bands; };
  const Scheme scheme{White, Cream, Red, Navy};

  Shape tower = Cylinder(1.35, 0.3, Stone, 10) + Door(scheme).At(0, 0.2, -1.12);
  for (int band = 0; band < bands; ++band) {
    tower += Lathe(10, band % 2 ? White : Red, {{radius(band), 0}, {radius(band + 1), bandHeight}})
                 .Up(band * bandHeight);
    // 0.95 is about cos 18, which brings the window to a flat face of the ten-sided wall, and
    // Turn(36) moves it one face round from the door.
    if (band % 2)
      tower += ArchedWindow(Navy, 0.26, 0.46)
                   .At(0, (band + 0.3) * bandHeight, -radius(band + 0.3) * 0.95)
                   .Turn(36);
  }
  const Shape lantern = Cylinder(1.1, 0.14, Navy, 10) +
                        PicketFence(0.65).Scale(1, 0.7, 1).At(0, 0.14, -1).Around(10) +
                        Lathe(8, Lamplight, {{0.56, 0.14}, {0.56, 1.25}}) +
                        Panel(0.05, 1.1, Navy).At(0, 0.14, -0.57).Turn(22.5).Around(8) +
                        Spire(0.72, 0.8, site.stage == 2 ? Gold : Red).Up(1.25);
  tower += lantern.Up(bands * bandHeight);

  Shape point = Plot(5, Grass) + tower.At(0.6, 0, 0.6) + GardenPath(4).At(0.6, 0, -1.6) +
                Rock(1).At(1.85, 0, -1.6) + Rock(0.7).At(-1.8, 0, -1.8);
  if (site.stage == 0) return point + Bush().At(-1.6, 0, 1);
  const Mass keeper{{-1.25, 0, 0.5}, 1.8, site.stage * 1.25, 2};
  return point + keeper.Walls(White) + keeper.Windows(ShutteredWindow(scheme), 0, 0.95) +
         keeper.OnTop(SideGableRoof(keeper.Plan(), 0.8, scheme)) + PicketFence(2).At(-0.9, 0, -2.25) +
         (site.stage == 2 ? Bunting({0.6, 7.6, -0.4}, {2.2, 0.6, -2.2}, 14) : Shape());
}

}  // namespace tools::models
