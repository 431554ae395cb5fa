/*
 * Builds a quayside row: one merchant's house with a net shed beside it, then a second merchant's
 * house in the shed's place. HarbourHouse works out the storeys and positions, while Merchant
 * draws its colours, windows and gable from the seed it is given. Gable turns half an outline into
 * a whole front, made for a house 2 wide and stretched to fit by Merchant.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Scenery.h"
#include "tools/models/props/Vehicles.h"

namespace tools::models {
namespace {

/// The right half of each kind of gable, for a house 2 wide, from the eaves to the top.
const std::vector<Vec2> Gables[] = {
    {{1, 0}, {1, 0.5}, {0.66, 0.5}, {0.66, 0.95}, {0.3, 0.95}, {0.3, 1.45}, {0, 1.45}},
    {{1, 0}, {1, 0.3}, {0.66, 0.5}, {0.5, 1.1}, {0.28, 1.4}, {0, 1.5}},
    {{1, 0}, {1, 0.35}, {0.42, 0.75}, {0.42, 1.25}, {0.52, 1.25}, {0, 1.6}}};

Shape Gable(int kind, const Scheme& scheme) {
  // The kind may be any number from 0 up, since the remainder picks the outline; a negative one
  // would index outside the table.
  const std::vector<Vec2>& half = Gables[kind % 3];
  std::vector<Vec2> outline = half;
  // Walks back down the left side with x negated. It starts one before the last point, because
  // that one lies on the middle line and would come twice: 7 points become 13. Each half must
  // therefore end at x = 0.
  for (size_t i = half.size() - 1; i-- > 0;) outline.emplace_back(-half[i].x, half[i].y);
  return Extrude(outline, 0.2, scheme.trim).At(0, 0, 0.11) + Cutout(outline, scheme.wall).Scale(0.9, 0.92, 1);
}

/// A tall, narrow merchant's house with a hoist under its gable.
Shape Merchant(const Mass& house, int seed) {
  const Scheme scheme = SchemeFor(seed);
  const Shape window = seed % 2 ? CrossWindow(scheme.Sash()) : ArchedWindow(scheme.Sash(), 0.42, 0.68);
  const Shape top = Gable(seed, scheme).Scale(house.width / 2, 1, 1) +
                    RoundWindow(scheme.Sash(), 0.18).Up(0.5) + Box(0.1, 0.1, 0.45, Cocoa).At(0, 1, -0.2);
  // The roof is 0.4 shorter than the house and set back by 0.2, so its rear stays flush while its
  // front ends 0.4 behind the gable.
  return house.Walls(scheme.wall) + house.Band(0, 0.25, 0.03, scheme.roof) + house.Windows(window, 1, 0.85) +
         house.AcrossSide(window, 0.4, 0.85) +
         house.OnFront(Door(scheme).At(-0.42, 0.05, 0) + window.At(0.42, 0.4, 0), 0, 0) +
         house.OnFront(top, 0, house.height) +
         house.OnTop(GableRoof(house.Plan() - Vec2(0.2, 0.4), 0.95, scheme), 0, 0.2) +
         house.OnTop(Chimney(1.15), 0.3, 0.8);
}

/// A boarded fisherman's shed with a lifebuoy on its wall.
Shape NetShed(const Site& site) {
  const Scheme scheme{site.scheme.accent, White, Slate, White};
  const Mass shed{{-1.2, 0, 0.9}, 1.7, 1.2, 2.2};
  const Shape lifebuoy = Striped(8, Red, White, {{0.3, 0}, {0.22, 0.1}, {0.14, 0}}).Pitch(-90);
  return shed.Walls(scheme.wall) + shed.Siding(0.26, scheme.wall.Shade(0.82)) +
         shed.OnTop(GableRoof(shed.Plan(), 0.7, scheme)) +
         shed.OnFront(BarnDoor(0.9, 0.9, scheme.wall, White), 0, 0.08) + shed.OnSide(lifebuoy, 0.5, 0.65) +
         shed.OnSide(RoundWindow(White), -0.4, 0.65);
}

}  // namespace

Shape HarbourHouse(const Site& site) {
  const int tall = site.Form(2);
  // Stages 0, 1 and 2 give 2, 2 and 3 storeys, or 2, 3 and 4 when tall. The flag's height below
  // relies on the last stage being 3 + tall.
  const int storeys = 2 + (site.stage + tall) / 2 + (site.stage == 2 && tall);
  Shape row = Plot(5, Stone.Mix(Paving, 0.5)) + Barrel().At(2, 0, -1.7) + Barrel().At(1.6, 0, -2);
  row += Merchant({{0.85, 0, 0.45}, 2.1, Storey * storeys, 3.2}, site.seed);
  if (site.stage == 0)
    return row + NetShed(site) + RowingBoat(site.scheme.roof).Turn(70).At(-1.2, 0.12, -1.4);

  // Adding 4 keeps the seed odd or even, so both houses have the same kind of window, but moves
  // the gable on by one: seed 5 gives gable 2, seed 9 gives gable 0.
  row += Merchant({{-1.15, 0, 0.6}, 1.9, Storey * (site.stage + 1), 3.1}, site.seed + 4) +
         Crate().At(-1.9, 0, -1.6);
  if (site.stage == 1) return row + Bench().At(-0.8, 0, -1.6);
  return row + Bunting({-2.1, 2.3, -1.3}, {1.9, 2.3, -1.5}, 11) +
         MarketStall(Blue).Scale(0.75).At(-0.8, 0, -1.9) +
         Flag(1, site.scheme.accent).At(0.85, Storey * (3 + tall) + 1.4, -1.05);
}

}  // namespace tools::models
