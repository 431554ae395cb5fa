/*
 * Builds a shop whose trade shows twice, as a word over the door and as a giant emblem on the
 * roof. Shop sizes the building, makes the emblem once, turned and scaled for the stage, and
 * passes it to one of three top functions, which decides where it stands. Shopfront fills in the
 * ground floor and looks the trade up again for the sign. Both lookups ask for Form(8), and they
 * must keep asking the same so that word and emblem agree.
 */
#include <array>

#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

// A shop is known by the giant likeness of its wares on its roof. Each is about 1.5 high and faces the front.

Shape Doughnut() {
  Shape icing = Torus(0.48, 0.52, Pink, 10).Up(0.06);
  // The first turn only spins the sprinkle where it lies; the second, after it has moved out to
  // the ring, carries it round. Seven steps of 51 degrees make 357, almost a full circle.
  for (int i = 0; i < 7; ++i)
    icing += Tile(0.16, 0.06, i % 2 ? White : Butter).Turn(i * 70).At(0.48, 0.3, 0).Turn(i * 51);
  return (Torus(0.48, 0.58, Sand.Shade(0.95), 10).Up(-0.03) + icing).Pitch(-70).Up(0.8);
}

Shape CoffeeCup() {
  // The cup's profile climbs the outside, crosses the rim and comes back down the inside to 0.85.
  // The coffee at 0.88 has a radius of 0.57, a little wider than the hollow there, so its edge is
  // hidden in the wall.
  return Cylinder(0.85, 0.08, White, 10) +
         Lathe(10, White, {{0.35, 0.08}, {0.6, 0.5}, {0.66, 1}, {0.56, 1}, {0.54, 0.85}}) +
         Lathe(10, Red, {{0.62, 0.58}, {0.65, 0.8}}) + Disc(0.57, Soil, 10).Pitch(90).Up(0.88) +
         Torus(0.24, 0.13, White, 6).Pitch(90).At(0.74, 0.62, 0);
}

Shape IceCream() {
  return (Striped(8, Straw, Wood, {{0.1, 0}, {0.46, 1.15}}) + Ball(0.5, Mint, 7).Up(1.3) +
          Ball(0.4, Pink, 7).Up(1.85) + Ball(0.14, Red, 5).Up(2.3))
      .Pitch(18);
}

Shape Burger() {
  // Each layer starts where the one below ends: 0.24, 0.44, 0.5, 0.6 and 0.67. Make one thicker
  // and all those above it must move up.
  return Cylinder(0.72, 0.24, Sand, 10) + Cylinder(0.78, 0.2, Soil, 10).Up(0.24) +
         Box(1.35, 0.06, 1.35, Gold).Turn(20).Up(0.44) + Cylinder(0.74, 0.1, Red, 10).Up(0.5) +
         Cylinder(0.84, 0.07, Green, 7).Up(0.6) + Dome(0.75, Orange.Mix(Sand, 0.5)).Scale(1, 0.7, 1).Up(0.67);
}

Shape PottedFlower() {
  Shape bloom = Proud(Disc(0.27, Gold), 2);
  // Neighbouring petals overlap, so every other one is set 0.01 further back to keep them out of
  // the same plane. The count must stay even for this to work all the way round.
  for (int petal = 0; petal < 6; ++petal)
    bloom += Disc(0.27, petal % 2 ? Pink : Pink.Shade(1.2), 7).At(0, 0.45, petal % 2 * 0.01).Roll(petal * 60);
  return Lathe(8, Terracotta, {{0.3, 0}, {0.45, 0.55}, {0.36, 0.55}}) + Cylinder(0.38, 0.5, Soil) +
         Beam({0, 0.5, 0}, {0, 1.4, 0.05}, 0.1, Leaf) +
         Disc(0.17, Leaf, 4).Scale(2, 1, 1).Roll(25).At(0.3, 0.85, 0).Paired() +
         bloom.Pitch(30).At(0, 1.6, -0.05);
}

Shape Teddy() {
  // Ear, foot, paw and eye for one side only; the pairing below supplies the other.
  const Shape limbs = Ball(0.18, Wood, 5).At(0.33, 1.58, 0) + Ball(0.22, Wood, 5).At(0.36, 0.2, -0.4) +
                      Ball(0.18, Wood, 5).At(0.5, 0.62, -0.15) +
                      Disc(0.055, Ink, 5).Pitch(30).At(0.16, 1.4, -0.37);
  return Ball(0.5, Wood, 7).Up(0.48) + Ball(0.43, Wood.Shade(1.1), 7).Up(1.22) + limbs.Paired() +
         Ball(0.17, Cream, 5).At(0, 1.2, -0.38) +
         Cutout({{0, 0}, {0.26, 0.13}, {0.26, -0.13}}, Red).Paired().At(0, 0.85, -0.44);
}

Shape Books() {
  Shape pile;
  for (int i = 0; i < 4; ++i) {
    const Shape book = Box(1.3, 0.3, 0.95, Festive(i * 2)) + Panel(1.2, 0.18, White).At(0, 0.06, -0.485);
    // Books shrink by 7 percent each in width and depth but not in height, which is why a plain
    // step of 0.3 stacks them without gaps.
    pile += book.Scale(1 - i * 0.07, 1, 1 - i * 0.07).Turn(i % 2 ? 16 : -14).Up(i * 0.3);
  }
  return pile;
}

Shape Fish() {
  const Shape fish = Ball(0.5, Blue.Shade(1.2), 8).Scale(1.6, 1, 0.55) +
                     Extrude({{0.6, 0}, {1.2, 0.45}, {1.08, 0}, {1.2, -0.45}}, 0.1, Orange) +
                     Extrude({{-0.3, 0.4}, {0.25, 0.75}, {0.35, 0.35}}, 0.08, Orange) +
                     (Disc(0.14, White, 6) + Proud(Disc(0.07, Ink, 5))).At(-0.42, 0.13, -0.26);
  return Beam({0, 0, 0}, {0, 0.6, 0}, 0.1, Iron) + fish.Roll(-12).Up(0.95);
}

// Ties the word on the sign to the function that builds the emblem.
struct Trade {
  std::string_view name;
  Shape (*emblem)();
};
// Form(8) indexes this table in both Shopfront and Shop, so a change in its length must be made in
// both calls. The longest words have five letters, and the sign board has a fixed width of 2.2.
constexpr std::array<Trade, 8> Trades{{{"CAFE", CoffeeCup},
                                       {"TOYS", Teddy},
                                       {"ICES", IceCream},
                                       {"BUNS", Doughnut},
                                       {"FLORA", PottedFlower},
                                       {"EATS", Burger},
                                       {"TALES", Books},
                                       {"FISH", Fish}}};

Shape Shopfront(const Site& site, const Mass& shop) {
  const Scheme& scheme = site.scheme;
  const Shape display = Glazing(1, 0.68, scheme.Sash(), 1, Candle);
  // Taking 1.35 off the width keeps each display, 1 wide, 0.175 from the corner at every stage. At
  // a width of 3.3 they are centred at 0.975 either side, which leaves the middle free for the
  // door.
  Shape front = shop.OnFront(display.Row(2, {shop.width - 1.35, 0, 0}), 0, 0.3) +
                shop.OnFront(Glazing(0.5, 0.95, scheme.roof), 0, 0.08) +
                shop.OnFront(Awning(shop.width - 0.1, scheme.accent, White, 0.42), 0, 1.5) +
                shop.AcrossSide(display, 0.3, 1.3);
  if (site.stage > 0) front += shop.OnSide(Awning(shop.depth - 0.1, scheme.accent, White, 0.42), 0, 1.5);
  const Shape board = Box(2.2, 0.62, 0.12, scheme.roof) +
                      site.Sign(Trades[site.Form(8)].name, 0.44, Lamplight).At(0, 0.09, -0.08);
  return front + shop.OnFront(board, 0, 1.55).At(0, 0, -0.12);
}

/// A flat roof, and in the end a terrace strung with lights.
Shape TerraceTop(const Site& site, const Mass& shop, const Shape& emblem) {
  const Scheme& scheme = site.scheme;
  if (site.stage < 2) {
    return shop.OnTop(FlatRoof(shop.Plan(), scheme.trim, scheme.roof.Shade(1.15)) + emblem +
                      AirVent().At(1.15, 0, -0.7));
  }
  const Mass attic{shop.foot + Vec3(0.4, shop.height, 0.45), 2.7, 1.3, 2.2};
  // The front corner of the last stage's shop: 0.35 - 3.7 / 2 = -1.5 and 0.55 - 3.3 / 2 = -1.1.
  // The light strings below run 3.7 and 3.3, its width and depth, so these figures must follow any
  // change to the sizes in Shop.
  const Vec3 corner(-1.5, shop.Top() + 0.75, -1.1);
  return shop.OnTop(FlatRoof(shop.Plan(), scheme.trim, Wood)) + attic.Walls(scheme.annex) +
         attic.Across(ArchedWindow(scheme.roof, 0.5, 0.85), 0.2, 0.85) +
         attic.OnTop(HipRoof(attic.Plan(), 0.55, scheme.roof, {1.9, 1.4}) + emblem.Up(0.6)) +
         Beam(corner - Vec3(0, 0.7, 0), corner, 0.06, Iron) +
         FairyLights(corner, corner + Vec3(3.7, 0, 0), 7) + FairyLights(corner, corner + Vec3(0, 0, 3.3), 6);
}

/// A tiled roof with the emblem astride its ridge.
Shape GabledTop(const Site& site, const Mass& shop, const Shape& emblem) {
  const Scheme& scheme = site.scheme;
  // At stage 1 the attic has no height and serves only to carry the roof, so its walls are left
  // out below.
  const Mass attic = shop.Above(site.ByStage(0.4, 0.0, 1.15));
  Shape top = attic.OnTop(SideGableRoof(attic.Plan(), 1.1, scheme) +
                          (Cylinder(0.6, 0.4, scheme.trim) + emblem.Up(0.4)).Up(0.95)) +
              attic.OnSide(RoundWindow(scheme.Sash()), 0, attic.height + 0.4);
  if (site.stage != 1) top += attic.Walls(scheme.annex);
  if (site.stage > 0) top += attic.OnTop(Dormer(scheme).Row(2, {2.1, 0, 0}).Up(0.2), 0, -0.95);
  if (site.stage == 2)
    top += attic.Across(FloweredWindow(scheme), 0.3) + attic.Band(0, 0.1, 0.06, scheme.roof);
  return top;
}

/// A round pavilion under a striped roof.
Shape PavilionTop(const Site& site, const Mass& shop, const Shape& emblem) {
  const Scheme& scheme = site.scheme;
  // At stage 0 the drum is just 0.1 high, too low for the panes that are added from stage 1 on.
  const double radius = site.ByStage(1.0, 1.15, 1.3), height = site.ByStage(0.1, 0.7, 1.4);
  // The emblem stands at height + 0.55, where the striped roof has narrowed to a radius of 0.4.
  Shape pavilion =
      Lathe(12, scheme.roof, {{radius, 0}, {radius, height}}) +
      Striped(12, scheme.accent, White, {{radius + 0.2, height}, {0.4, height + 0.55}, {0, height + 0.6}}) +
      emblem.Up(height + 0.55);
  if (site.stage > 0)
    pavilion += Panel(radius * 0.38, height * 0.55, Candle).At(0, height * 0.2, -radius * 0.98).Around(12);
  if (site.stage == 2)
    pavilion += Flag(1.2, scheme.accent).Row(2, {3.5, 0, 0}).At(0, 0, -1.55) + Topiary().At(-1.4, 0, 1.2);
  return shop.OnTop(FlatRoof(shop.Plan(), scheme.trim, scheme.roof.Shade(1.3)) + pavilion);
}

}  // namespace

Shape Shop(const Site& site) {
  const Scheme& scheme = site.scheme;
  const Mass shop{{0.35, 0, 0.55},
                  site.ByStage(3.3, 3.6, 3.7),
                  site.ByStage(1.9, 3.35, 3.35),
                  site.ByStage(2.7, 3.1, 3.3)};
  const Shape emblem = Trades[site.Form(8)].emblem().Turn(35).Scale(site.ByStage(1.0, 1.1, 1.25));
  // Indexed by Form(3), so the number of entries and that argument belong together.
  constexpr Shape (*tops[])(const Site&, const Mass&, const Shape&) = {TerraceTop, GabledTop, PavilionTop};

  Shape store = Plot(5, Paving) + shop.Walls(scheme.wall) + shop.Band(0, 0.2, 0.03, scheme.roof) +
                Shopfront(site, shop) + tops[site.Form(3)](site, shop, emblem) + Topiary().At(2.05, 0, -1.7);
  if (site.stage == 0)
    return store + (site.Form(2) ? Bench() : FlowerBed(1.2, site.seed)).At(-0.9, 0, -1.8) +
           Crate().At(-1.8, 0, 1.4);

  // The upper windows at 2.4 need the walls of 3.35 that come with stage 1; at stage 0 they are
  // 1.9 high, and the function has already returned.
  store += shop.Quoins(0.14, scheme.trim) + shop.Across(HouseWindow(scheme, site.seed), 2.4) +
           Parasol(scheme.accent).At(-1.7, 0, -1.75);
  if (site.stage == 1) return store;
  return store + Parasol(scheme.accent).At(-0.6, 0, -1.95) + FlowerBed(0.8, site.seed).At(1.35, 0, -2.1);
}

}  // namespace tools::models
