/*
 * Builds a bulb factory in three cumulative stages, with its gears kept apart from the main model.
 * Factory returns early at stage 0 and stage 1, so parts added further down appear only from the
 * next stage on. FactoryPieces places the gears by plain coordinates that follow from the Hall and
 * Gatehouse blocks, so moving either block means moving its gear too.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Treasures.h"

namespace tools::models {
namespace {

constexpr Mass Hall{{0.2, 0, 1.1}, 5.4, 2.3, 3.6};
constexpr Mass Gatehouse{{0, 0, -0.8}, 2.6, 3, 2};

Shape Smokestack(double height) {
  return Lathe(8, Brick, {{0.46, 0}, {0.34, height}}).Grounded() +
         Lathe(8, White, {{0.39, -0.75}, {0.37, -0.4}}).Up(height) +
         Lathe(8, Cream, {{0.42, 0}, {0.42, 0.18}, {0.28, 0.18}}).Up(height) +
         Cylinder(0.29, 0.12, Ink).Up(height);
}

Shape Gear(double radius, Paint paint) {
  constexpr int corners = 28;
  std::vector<Vec2> outline;
  outline.reserve(corners);
  // Corners go in fours, two on the rim and two at 0.74 of it, so 28 corners make 7 teeth. Keep
  // the count a multiple of four or the last tooth is cut short.
  for (int i = 0; i < corners; ++i)
    outline.push_back(Polar(i % 4 < 2 ? radius : radius * 0.74, i * 360.0 / corners));
  return Extrude(outline, 0.14, paint) + Disc(radius * 0.3, Iron, 7).At(0, 0, -0.08);
}

}  // namespace

Shape Factory(const Site& site) {
  // Three of these at a step of 1.8 span 5.4, exactly Hall.width, so a wider hall needs another
  // count or step.
  const Shape sawtooth = Extrude({{-0.9, 0}, {-0.9, 0.85}, {0.9, 0}}, Hall.depth, Teal) +
                         Glazing(Hall.depth - 0.5, 0.5, White, 4).Turn(90).At(-0.9, 0.18, 0);
  Shape factory =
      Plot(7, Paving) + Hall.Walls(Coral) + Hall.Band(0, 0.3, 0.05, Stone) +
      Hall.Band(Hall.height - 0.14, 0.14, 0.08, Cream) + Hall.OnTop(sawtooth.Row(3, {1.8, 0, 0})) +
      Hall.AcrossSide(ArchedWindow(Cream, 0.66, 1.2), 0.55, 1.1) + Smokestack(4.6).At(2.3, 0, 2.6);
  factory +=
      Gatehouse.Walls(Cream) + Gatehouse.Quoins(0.2, Coral) +
      Gatehouse.OnTop(FlatRoof(Gatehouse.Plan(), Teal, Slate)) +
      Gatehouse.OnFront(ArchedWindow(Teal, 1.6, 1.95, Lamplight) + site.Sign("BULBS", 0.46, Teal).Up(2.25), 0,
                        0.08) +
      Gatehouse.OnTop(BulbEmblem().Scale(site.ByStage(2.4, 2.9, 3.4)));
  // The belt that the bulbs leave on.
  factory += Box(1.6, 0.1, 1.6, Iron).At(0, 0, -2.6) +
             Tile(1.3, 0.12, Gold).Row(4, {0, 0, 0.38}).At(0, 0.11, -2.6) + Crate(0.6).At(2.6, 0, -1.6) +
             Crate().Turn(25).At(2, 0, -2.3);
  if (site.stage == 0) return factory;

  const Shape tank = Lathe(8, Aqua, {{0.55, 0}, {0.55, 1.2}}) + Dome(0.55, White, 8).Up(1.2) +
                     Lathe(8, Lamplight, {{0.56, 0.6}, {0.56, 0.85}});
  factory += Smokestack(5.3).At(1.2, 0, 2.8) + tank.At(-2.5, 0, -2.4) + Crate().At(2.6, 0.6, -1.6);
  if (site.stage == 1) return factory;
  // The bunting ends are the blocks' upper front corners worked out by hand: for Gatehouse x is
  // 2.6 / 2 = 1.3, y is 3 and z is -0.8 - 1 = -1.8.
  return factory + Smokestack(4.6).At(0.1, 0, 2.8) + Bunting({-2.5, 2.3, -0.8}, {-1.3, 3, -1.8}, 4) +
         Bunting({1.3, 3, -1.8}, {2.9, 2.3, -0.8}, 5);
}

std::vector<Piece> FactoryPieces(const Site&) {
  return {{Piece::Role::Rotor, Gear(0.62, Gold), {2.1, 1.3, -0.85}},
          {Piece::Role::Rotor, Gear(0.5, Gold), {-1.42, 2.2, -1.2}, 90}};
}

}  // namespace tools::models
