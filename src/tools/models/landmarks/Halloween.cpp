/*
 * Builds two Halloween homes, a crooked manor and a pumpkin with a door, and the bats that go with
 * the manor. Both builders start from a plot with a path and decorations and add more at each
 * stage. Roll is applied to assembled parts, so the manor's walls, windows and roof lean as one.
 * The bats come separately from HauntedHousePieces and do not depend on the stage.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Scenery.h"

namespace tools::models {
namespace {

constexpr Paint Witchlight{0xB6FF7A, Finish::Window};
constexpr Paint Heath{0x6F8F6A};

Shape Bat() {
  // Only one half is drawn and Paired mirrors it, so the points at x 0 must stay there for the
  // halves to meet. TwoSided keeps the flat wings visible from behind.
  return Cutout({{0, -0.12}, {0, 0.1}, {0.1, 0.2}, {0.14, 0.06}, {0.5, 0.26}, {0.42, -0.08}, {0.26, 0}},
                Violet)
      .Paired()
      .Pitch(60)
      .TwoSided();
}

Shape Cauldron() {
  return Lathe(7, Ink, {{0.25, 0}, {0.48, 0.3}, {0.38, 0.58}, {0.44, 0.64}}) +
         Dome(0.4, Witchlight.Glowing(), 7).Scale(1, 0.4, 1).Up(0.6);
}

}  // namespace

Shape HauntedHouse(const Site& site) {
  const Scheme scheme{{0xA594CC}, {0x8878B4}, {0x5A4496}, Orange, Lilac.Shade(1.2)};
  const Mass house{{0.6, 0, 1}, 3.2, site.ByStage(1.6, 2.7, 3.7), 3};
  const Shape window = ArchedWindow(scheme.roof, 0.42, 0.72, Witchlight).Roll(5);
  const Shape manor =
      house.Walls(scheme.wall) + house.Siding(0.34, scheme.annex) + house.Windows(window) +
      house.OnFront(
          Proud(Door(scheme), 4) + RoundWindow(scheme.trim, 0.34, Witchlight).Up(house.height + 0.7), 0, 0) +
      house.OnTop(GableRoof(house.Plan(), 2.2, scheme) + Chimney(2.3, scheme.annex).Roll(-9).At(0.6, 0, 0.6));
  // The manor is already at its foot position, so Roll pivots on the plot's centre line and not on
  // the house's own. The small lift makes up for part of the side that sinks.
  Shape grounds = Plot(7, Heath) + GardenPath(7).At(0.6, 0, -2) + manor.Roll(-2).Up(0.03) +
                  DeadTree().Scale(1.3).At(2.7, 0, -1.9) + Gravestone().Roll(8).At(-1.2, 0, -2.2) +
                  JackOLantern(0.3).Turn(30).At(1.5, 0, -1.4);
  if (site.stage == 0) return grounds + Gravestone().At(-2.2, 0, -1);

  grounds += Turret(0.75, site.stage * 1.6 + 1.8, scheme, Witchlight).Roll(5).At(-1.2, 0, 0) +
             Gravestone().Roll(-10).At(-2.2, 0, -2.4) +
             PicketFence(3, Ink).Scale(1, 1.4, 1).At(-1.6, 0, -3.2) +
             PicketFence(3, Ink).Scale(1, 1.4, 1).Turn(90).At(-3.2, 0, -1.6);
  if (site.stage == 1) return grounds;
  return grounds + Turret(0.55, 3, scheme, Witchlight).Roll(9).At(-2, 0, 2.2) +
         Turret(0.45, 2, scheme, Witchlight).Roll(-10).At(2.1, 3.2, -0.4) +
         Ghost().Scale(1.2).Turn(45).At(-2.5, 0.6, -1.2) + JackOLantern(0.4).Turn(20).At(1.7, 0, -2.8);
}

std::vector<Piece> HauntedHousePieces(const Site&) {
  Shape bats;
  // The first Turn sets the bat's heading, At moves it 2.9 out, and the last Turn carries it round
  // the centre. The bats end up 120 degrees apart, each 0.4 above the one before.
  for (int i = 0; i < 3; ++i) bats += Bat().Turn(90).At(0, i * 0.4, -2.9).Turn(i * 120);
  return {{Piece::Role::Carousel, bats, {0.3, 3.4, 0.5}}};
}

Shape PumpkinHouse(const Site& site) {
  const Scheme scheme{Orange, Cream, Plum, Plum, Cocoa};
  const double radius = site.ByStage(1.6, 1.85, 2.0);
  const Shape rind = Striped(16, Orange, Orange.Shade(0.88),
                             {{0.78, 0}, {1, 0.35}, {1, 0.95}, {0.78, 1.32}, {0.35, 1.45}, {0, 1.36}})
                         .Grounded();
  // The rind is a 16-sided shape of radius 1, so its flat faces are cos 11.25, about 0.98, from
  // the middle. At -0.99 the cutouts lie just in front, and scaling rind and face together keeps
  // that fit at each stage.
  const Shape eye = Cutout({{-0.17, 0}, {0, 0.3}, {0.17, 0}}, Candle).At(0, 0.64, -0.99);
  // Stretched by 1.5, each piece is 0.39 wide, the width of one face, so three on neighbouring
  // faces join into a single grin.
  const Shape grin =
      Cutout({{-0.13, 0.2}, {0, 0.12}, {0.13, 0.2}, {0.13, 0.02}, {0, -0.04}, {-0.13, 0.02}}, Candle)
          .Scale(1.5, 1, 1)
          .At(0, 0.38, -0.99);
  Shape house =
      (rind + eye.Turn(22.5) + eye.Turn(67.5) + grin.Turn(22.5).Up(0.03) + grin.Turn(45) +
       grin.Turn(67.5).Up(0.03))
          .Scale(radius) +
      (Box(0.9, 1.1, 0.7, Cream) + Door(scheme).At(0, 0, -0.35) + GableRoof({0.9, 0.7}, 0.4, scheme).Up(1.1))
          .At(0, 0, -radius)
          .Turn(-12);

  const Shape hat = Lathe(12, Plum, {{1.5, 0}, {0.8, 0.16}}) + Lathe(12, Gold, {{0.8, 0.16}, {0.7, 0.45}}) +
                    Lathe(12, Plum, {{0.7, 0.45}, {0.34, 1.5}}) + Cone(0.36, 1, Plum, 12).Roll(-32).Up(1.36);
  // Indexed by stage, so it needs one entry for each of 0, 1 and 2.
  const Shape tops[] = {Lathe(5, Moss, {{0.4, -0.2}, {0.2, 0.3}, {0.24, 0.8}, {0, 0.8}}).Roll(-12),
                        hat.Roll(-6),
                        JackOLantern(1.1).Turn(45).Up(-0.1) + hat.Scale(0.85).Roll(-8).Up(1.45)};
  house += tops[site.stage].Up(radius * 1.4);

  Shape patch = Plot(7, Heath) + GardenPath(4).At(0.9, 0, -2.6) + house.At(0.5, 0, 0.7) +
                JackOLantern(0.35).Turn(40).At(-2.2, 0, -2.2) + Bush(Moss).At(2.7, 0, -1.6);
  for (int i = 0; i < 3; ++i)
    patch += Dome(0.3, Orange, 6).At(-2.6 + i * 0.3, 0, i * 0.75 - 1.2) +
             Bush(Moss).Scale(0.6).At(-2.9 + i * 0.3, 0, i * 0.75 - 0.9);
  if (site.stage == 0) return patch;
  patch += Cauldron().At(-0.9, 0, -2.5) + DeadTree().Scale(1.2).At(-2.6, 0, 2.4) +
           RailFence(3, Cocoa).Turn(90).At(-3.2, 0, -1.4);
  return site.stage == 1 ? patch
                         : patch + JackOLantern(0.6).Turn(60).At(-2.3, 0, 1.3) +
                               JackOLantern(0.4).Turn(20).At(2.4, 0, -2.7);
}

}  // namespace tools::models
