/*
 * Builds a beach house as one Shape, from the sand up, for the stage the site has reached.
 * BeachHouse adds up plot, deck, cabin and beach gear, then returns early at stages 0 and 1, so
 * what stands above a return is shared by the stages after it. The cabins, the parasols and the
 * pool take their height from DeckLevel, so the deck and what stands on it move together.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Vehicles.h"

namespace tools::models {
namespace {

constexpr double DeckLevel = 0.65;

Shape Surfboard(Paint paint) {
  const Shape board = Cutout({{-0.1, 0}, {-0.19, 0.7}, {0, 1.25}, {0.19, 0.7}, {0.1, 0}}, paint);
  return (board + Proud(Panel(0.07, 1.1, White))).Pitch(10).Turn(30);
}

Shape Sandcastle() {
  const Paint sand = Sand.Shade(0.92);
  return Box(0.5, 0.22, 0.5, sand) + Cylinder(0.11, 0.38, sand, 5).At(0.25, 0, 0.25).Around(4) +
         Flag(1.4, Red).Scale(0.5);
}

/// Boards on stilts, with a rail along the side and steps down to the sand.
Shape Deck() {
  // The top has to land on DeckLevel, so the foot sits one board thickness lower: 0.53 + 0.12 =
  // 0.65. The front edge is at 0.5 - 3.6 / 2 = -1.3, which is where the steps are put.
  const Mass deck{{0.3, DeckLevel - 0.12, 0.5}, 3.9, 0.12, 3.6};
  const Shape stilt = Box(0.14, DeckLevel, 0.14, Cocoa).At(0, -deck.foot.y - 0.02, 0.12);
  return deck.Walls(Wood) +
         deck.OnTop(Tile(0.05, deck.depth, Wood.Shade(0.85)).Row(9, {0.42, 0, 0}).Up(0.01)) +
         deck.Across(stilt, 0, 0.95) +
         deck.OnSide(RailFence(3.4, White).Scale(1, 0.8, 1).At(0, 0, 0.1), 0, 0.12) +
         Steps(0.9, 4, Wood.Shade(1.15)).At(0.8, 0, -1.3);
}

Shape Cabin(const Site& site, const Mass& mass, Paint wall) {
  // Copied so that a gable matches the paint passed in, which for the second cabin is the annex
  // colour.
  Scheme scheme = site.scheme;
  scheme.wall = wall;
  Shape roof;
  switch (site.Form(3)) {
    case 0: roof = HipRoof(mass.Plan() + 0.3, 1.3, Straw) + Cone(0.2, 0.5, Wood, 5).Up(1.2); break;
    case 1:
      roof = GableRoof(mass.Plan(), mass.width * 0.62, scheme) +
             RoundWindow(White, 0.26).At(0, 0.55, -mass.depth / 2);
      break;
    default: roof = FlatRoof(mass.Plan(), White, Sand) + Dome(mass.width * 0.33, scheme.roof).Smooth();
  }
  return mass.Walls(wall) + mass.Siding(0.28, wall.Shade(0.86)) + mass.Quoins(0.12, White) +
         mass.Windows(ShutteredWindow(scheme)) + mass.OnTop(roof);
}

}  // namespace

Shape BeachHouse(const Site& site) {
  const Scheme& scheme = site.scheme;
  const Mass cabin{{0.8, DeckLevel, 0.9}, 2.5, site.stage == 0 ? 1.3 : 2.5, 2.4};
  Shape house = Plot(5, Sand.Shade(1.12)) + Deck() + Cabin(site, cabin, scheme.wall) +
                cabin.OnFront(Proud(Door(scheme), 8), 0, 0) + Surfboard(scheme.accent).At(1.9, 0, -1.6);
  if (site.stage == 0) {
    return house + Parasol(scheme.accent).At(-1, DeckLevel, -0.6) +
           RowingBoat(scheme.roof).Turn(80).At(-1.2, 0.12, -1.9);
  }
  // The balcony at 1.32 needs the taller wall of 2.5; the stage 0 wall is only 1.3 high.
  house += cabin.OnFront(Balcony(2.3, White), 0, 1.32) + Sandcastle().At(-0.5, 0, -1.9) +
           PalmTree().Scale(0.9).At(-1.9, 0, -1.8);
  if (site.stage == 1) return house + Parasol(scheme.accent).At(-1, DeckLevel, 0.2);
  // The second cabin tops out at 0.65 + 3.7 = 4.35, above the first at 3.15.
  return house + Cabin(site, {{-0.85, DeckLevel, 1.2}, 1.4, 3.7, 1.5}, scheme.annex) +
         SwimmingPool(0.9, 0.9).At(-0.95, DeckLevel, -0.6) +
         FairyLights({-1.7, 1.7, -1.9}, {2, 2.2, -0.75}, 8) + Surfboard(Gold).At(2.15, 0, -1.95);
}

}  // namespace tools::models
