/*
 * Builds a town hall, a library and an observatory, which share a paved forecourt and the wall
 * style from Stately. Each sizes its hall by stage, collects the parts common to its stages and
 * returns early when the stage needs no more, leaving roofs that differ to the branches. The clock
 * hands come separately from TownHallPieces and line up with the tower because both use ClockTower
 * and DialHeight.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {
namespace {

// The tower keeps one size at each stage, unlike the halls, so TownHallPieces can place the hands
// without looking at the stage.
constexpr Mass ClockTower{{0, 0, -0.5}, 1.8, 6.2, 1.8};
constexpr double DialHeight = 5.25;

/// Paving with hedges and lamps, then flowers, then a fountain.
Shape Forecourt(const Site& site) {
  Shape court = Plot(7, Paving) + Patch(1.8, 1.2, Grass).Row(2, {4.4, 0, 0}).At(0, 0, -2.55);
  if (site.stage == 0) return court + Bush().Row(2, {4.4, 0, 0}).At(0, 0, -2.5);
  court +=
      StreetLamp().Scale(0.8).Row(2, {2.2, 0, 0}).At(0, 0, -3) + FlowerBed(1.4, site.seed).At(2.2, 0, -2.7);
  return court + (site.stage == 1 ? FlowerBed(1.4, site.seed).At(-2.2, 0, -2.7)
                                  : Fountain().Scale(0.75).At(-2.3, 0, -2.5));
}

Shape Stately(const Mass& mass, const Scheme& scheme) {
  return mass.Walls(scheme.wall) + mass.Band(0, 0.25, 0.05, Stone) + mass.Quoins(0.18, scheme.trim) +
         mass.Windows(ArchedWindow(scheme.Sash(), 0.44, 0.74).Up(0.08), 0, 0.9);
}

}  // namespace

Shape TownHall(const Site& site) {
  const Scheme scheme{Brick.Shade(1.1), Cream, Teal, Red, Cream};
  const Mass hall{{0, 0, 1.2}, site.ByStage(4.8, 5.6, 5.6), site.ByStage(1.5, 2.6, 3.7), 2.8};
  const Mass& tower = ClockTower;
  Shape model =
      Forecourt(site) + Stately(hall, scheme) +
      hall.OnTop(HipRoof(hall.Plan(), 1.1, scheme.roof, {hall.width - 1.8, 0.5})) + tower.Walls(Cream) +
      tower.Quoins(0.2, scheme.wall) + tower.Across(ClockFace(0.58), DialHeight, 2) +
      tower.Across(ArchedWindow(scheme.wall).Row(2, {0, 1.2, 0}), 2.65, 2) +
      tower.Band(4.3, 0.14, 0.1, scheme.wall) +
      tower.OnFront(GrandDoor(scheme.wall).Up(0.2) + Steps(1.6, 2) + Balcony(1.3, White).Up(1.9), 0, 0);
  // Each stage closes the tower in its own way, with a low roof, a steeper one with a flag, or the
  // belfry, so no tower roof goes into model before this point.
  if (site.stage == 0) return model + tower.OnTop(HipRoof(tower.Plan(), 1.1, scheme.roof));

  model += hall.OnTop(Dormer(scheme).Row(2, {3.2, 0, 0}).Up(0.2), 0, -0.95);
  if (site.stage == 1)
    return model + tower.OnTop(HipRoof(tower.Plan(), 2, scheme.roof) + Flag(1, Red).Up(1.9));

  const Mass belfry = tower.Above(1.2, 0.3);
  // Set near one corner and copied by quarter turns, which reaches the other corners only because
  // the tower is square.
  const Shape pinnacle = Taper({0.3, 0.3}, {0, 0}, 0.9, Gold).At(0.85, 0, 0.85).Around(4);
  return model + tower.OnTop(FlatRoof(tower.Plan(), White, Stone) + pinnacle) + belfry.Walls(scheme.wall) +
         belfry.Across(ArchedWindow(Cream, 0.55, 0.8, Candle), 0.2) +
         belfry.OnTop(HipRoof(belfry.Plan(), 1.8, Gold) + Flag(1, Red).Up(1.7)) +
         Turret(0.55, 4.1, scheme).Row(2, {5.5, 0, 0}).At(0, 0, -0.2);
}

std::vector<Piece> TownHallPieces(const Site&) {
  const auto hand = [](double length, double width) {
    return Cutout({{-width, -0.08}, {-width / 3, length}, {width / 3, length}, {width, -0.08}}, Ink);
  };
  // Half the tower's width plus 0.09, so the hands stand 0.99 from its middle, clear of the wall.
  const double reach = ClockTower.width / 2 + 0.09;
  std::vector<Piece> hands;
  for (const auto& [offset, yaw] :
       {std::pair{Vec3(0, DialHeight, -reach), 0.0}, {Vec3(-reach, DialHeight, 0), 90.0}}) {
    // Each hand turns about its origin, with 0.08 of tail below it. The two dials get an hour hand
    // and then a minute hand at the same point, and Proud is there for the one that crosses over
    // the other.
    hands.push_back({Piece::Role::HourHand, hand(0.34, 0.075), ClockTower.foot + offset, yaw});
    hands.push_back({Piece::Role::MinuteHand, Proud(hand(0.52, 0.055)), ClockTower.foot + offset, yaw});
  }
  return hands;
}

Shape Library(const Site& site) {
  const Scheme scheme{Butter.Mix(Cream, 0.4), Cream, Terracotta, Berry};
  const Mass hall{{0.2, 0, 1}, site.ByStage(4.4, 5.4, 5.6), site.ByStage(2.1, 2.7, 3.7), 3.8};
  Shape model = Forecourt(site) + Stately(hall, scheme) +
                hall.OnFront(Portico(site.ByStage(4, 4, 6), hall.height - 0.55, scheme), 0, 0);
  if (site.stage == 0) return model + hall.OnTop(HipRoof(hall.Plan(), 1, scheme.roof, {1.4, 0.6}));

  const Scheme dome{Cream, Cream, site.stage == 1 ? Aqua : Gold, Berry};
  // The cupola is raised by 0.55, the height of this roof, so that it stands on top; change both
  // together.
  model += hall.OnTop(HipRoof(hall.Plan(), 0.55, scheme.roof, {3, 2.6}) +
                      Cupola(site.stage == 1 ? 1.05 : 1.35, dome).Up(0.55));
  if (site.stage == 1) return model;
  // The front pair is 4.7 apart, 2.35 either side, which puts the single rear cupola in line with
  // one of them.
  return model + hall.OnTop(Cupola(0.42, {Cream, Cream, Aqua, Berry}).Row(2, {4.7, 0, 0}).Up(0.1), 0, -1.45) +
         hall.OnTop(Cupola(0.42, {Cream, Cream, Aqua, Berry}).Up(0.1), -2.35, 1.45);
}

Shape Observatory(const Site& site) {
  const Scheme scheme{Lilac, Cream, Navy, Gold};
  const Mass hall{{0.5, 0, 0.8}, 4.4, site.ByStage(1.5, 1.5, 2.6), 4.2};
  const double radius = site.ByStage(1.2, 1.55, 1.7), drum = site.ByStage(0.5, 1.3, 1.3);
  const Shape telescope = Lathe(8, Gold, {{0.2, 0}, {0.26, 1.35}}) +
                          Lathe(8, Cocoa, {{0.31, 1.35}, {0.33, 1.7}, {0.25, 1.7}}) +
                          Cylinder(0.26, 0.05, Sky.Glowing()).Up(1.62);
  Shape dome =
      Lathe(12, Cream, {{radius, 0}, {radius, drum}}) + Cylinder(radius + 0.12, 0.14, Gold, 12).Up(drum) +
      (Dome(radius, Blue, 12) + telescope.Scale(radius).Pitch(-52).Turn(-30).Up(0.2)).Up(drum + 0.14);
  for (Vec2 aim : {Vec2(35, 20), Vec2(75, 45), Vec2(105, 15), Vec2(150, 50)}) {
    // The star is moved out to the surface, then pitched by aim.y and turned by aim.x about the
    // dome's centre, which is still the origin here. The lift by drum + 0.14 has to come last, or
    // the turns would swing the star off the surface.
    dome += Cutout(StarOutline(0.2), Lamplight).At(0, 0, -radius).Pitch(aim.y).Turn(aim.x).Up(drum + 0.14);
  }
  // The stage 0 drum is only 0.5 tall, too low for a window that reaches 0.45 + 0.6 = 1.05; later
  // it is 1.3.
  if (site.stage > 0) dome += Panel(0.36, 0.6, Amber).At(0, 0.45, -radius * 0.98).Around(12);

  Shape model = Forecourt(site) + Stately(hall, scheme) +
                hall.OnTop(FlatRoof(hall.Plan(), White, Slate) + dome) +
                hall.OnFront(Portico(3, 1, scheme), 0, 0);
  if (site.stage < 2) return model;
  const Shape planet = Ball(0.45, Peach.Glowing(), 8) + Lathe(12, Gold, {{0.85, 0}, {0.6, 0.02}}).Roll(20);
  return model + Turret(0.6, 3.6, scheme).At(-2.3, 0, 2.2) + planet.At(-2.3, 5.6, 2.2);
}

}  // namespace tools::models
