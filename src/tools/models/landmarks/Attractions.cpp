/*
 * Draws four landmarks, and the chasing lamps for two of them. A draw function begins with what
 * stands at stage 0 and returns early for lower stages, so the statements further down add what
 * higher stages have. The pieces functions build their lamps in the building's own coordinates.
 * The cinema and its lamps both read Marquee, but the lamps of SkyBuildingPieces repeat the
 * podium's measures as numbers, so a change to one must be carried over to the other.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Vehicles.h"

namespace tools::models {
namespace {

// Spans z = -2.05 to -1.05, so its back is sunk 0.05 into the hall, whose front is at -1.1.
constexpr Mass Marquee{{0.3, 1.35, -1.55}, 3.8, 1, 1};
constexpr Paint Led = White.Glowing();

/// Deals lamps out to three pieces in turn, so that colours can chase along them.
std::vector<Piece> Chaser(const std::vector<Shape>& lamps) {
  std::vector<Piece> pieces(3, {Piece::Role::Led});
  // Lamps must come in the order the light travels: numbers 0, 3 and 6 share a piece, and 1, 4 and
  // 7 the next.
  for (size_t i = 0; i < lamps.size(); ++i) pieces[i % 3].shape += lamps[i].Trimmed();
  return pieces;
}

Shape Popcorn() {
  Shape tub = Striped(10, Red, White, {{0.42, 0}, {0.62, 1.15}});
  return tub + Ball(0.27, Butter.Shade(1.4), 5).At(0.34, 1.22, 0).Around(5) +
         Ball(0.32, Butter.Shade(1.2), 5).Up(1.45);
}

Shape FilmReel(double radius) {
  Shape reel = Cylinder(1, 0.25, Steel.Shade(1.3), 12).Pitch(-90);
  // Moved out first and then rolled, so that the five holes swing round the hub, 72 degrees apart.
  for (int i = 0; i < 5; ++i) reel += Disc(0.22, Lamplight, 6).At(0, 0.58, -0.26).Roll(i * 72);
  return reel.Up(1).Scale(radius);
}

Shape ShoppingBag(Paint paint) {
  // The star is pitched because the bag's front leans back too, by 0.075 over a height of 1.15, or
  // nearly 4 degrees.
  return Torus(0.3, 0.09, White, 8).Pitch(90).Up(1.15) + Taper({1.15, 0.55}, {1, 0.4}, 1.15, paint) +
         Cutout(StarOutline(0.3), Lamplight).Pitch(4).At(0, 0.6, -0.26);
}

Shape Floodlight(double height) {
  const Shape head = Box(0.9, 0.6, 0.14, Lamplight) + Box(0.96, 0.08, 0.22, Iron).Up(0.6);
  return Lathe(4, Steel, {{0.14, 0}, {0.07, height}}) + head.Up(height);
}

/// A ring of seats, with the crowd as coloured stripes.
Shape Tier(double radius, double y, Paint even, Paint odd) {
  // The outline of the seats runs downwards, which makes them face the pitch. The tier ends at
  // radius + 0.44 and y + 0.42, just where the next one starts.
  return Striped(16, even, odd, {{radius + 0.36, y + 0.42}, {radius, y}}) +
         Lathe(16, White, {{radius + 0.44, y + 0.42}, {radius + 0.36, y + 0.42}});
}

Shape Pitch() {
  // The white tile is a little larger than the six strips together, 2.76 by 1.78, so its edge
  // shows as a line round them.
  Shape pitch = Cylinder(2.1, 0.1, Grass.Shade(0.92), 16) + Tile(2.9, 1.9, White).Up(0.11);
  for (int strip = 0; strip < 6; ++strip)
    pitch += Tile(0.46, 1.78, Green.Shade(strip % 2 ? 1.05 : 1.25)).At((strip - 2.5) * 0.46, 0.12, 0);
  return pitch + Tile(0.06, 1.8, White).Up(0.13) + Lathe(8, White, {{0.38, 0.13}, {0.31, 0.13}}) +
         Box(0.16, 0.3, 0.66, White).Row(2, {2.9, 0, 0}).Up(0.1);
}

/// A saucer with a band of windows.
Shape Pod(double radius) {
  // The twelve flats of the window band lie at about 0.889 of the radius, so panels at 0.9 stand
  // just in front.
  return Lathe(12, Steel, {{0.4, -0.6}, {radius * 0.92, 0}}) +
         Lathe(12, Navy, {{radius * 0.92, 0}, {radius * 0.92, 0.7}}) +
         Panel(radius * 0.4, 0.5, Candle).At(0, 0.08, -radius * 0.9).Around(12) +
         Lathe(12, Aqua.Shade(1.3).Glowing(), {{radius, 0.7}, {radius, 0.82}}) +
         Striped(12, White, Lilac, {{radius, 0.82}, {radius * 0.5, 1.15}, {0, 1.25}});
}

}  // namespace

Shape Cinema(const Site& site) {
  const Mass hall{{0.3, 0, 0.9}, 5, site.ByStage(2.7, 3.5, 4.4), 4};
  const Shape poster = Glazing(0.6, 0.9, Gold, 0, Pink.Glowing()).At(-1.1, 0, 0) +
                       Glazing(0.6, 0.9, Gold, 0, Sky.Glowing()) +
                       Glazing(0.6, 0.9, Gold, 0, Mint.Glowing()).At(1.1, 0, 0);
  Shape cinema = Plot(7, Paving) + Patch(1.6, 2.3, Red).At(0.3, 0, -2.25) + hall.Walls(Berry) +
                 hall.Band(0, 0.25, 0.04, Plum) + hall.Quoins(0.25, Cream) +
                 hall.OnTop(FlatRoof(hall.Plan(), Cream, Plum)) + hall.OnSide(poster, 0, 0.5) +
                 hall.AcrossFront(Glazing(0.8, 1.05, Gold, 1, Candle), 0.1, 1.15) + Marquee.Walls(Navy) +
                 Marquee.Band(1, 0.08, 0.06, Gold) +
                 Marquee.OnFront(site.Sign("CINEMA", 0.56, Lamplight), 0, 0.22) +
                 hall.OnTop(Popcorn().Scale(1 + site.stage * 0.2), -1.3, 0.8);
  if (site.stage == 0)
    return cinema + Topiary().Row(2, {2.4, 0, 0}).At(0.3, 0, -2.8) +
           hall.OnTop(AirVent().Row(2, {0.8, 0, 0}), 1.2, 0.9);

  const Shape post = Lathe(4, Gold, {{0.1, 0}, {0.04, 0.5}, {0.1, 0.58}, {0, 0.66}});
  // Must stay after the return for stage 0, whose height of 2.7 would make these windows -0.2
  // tall; stages 1 and 2 give 0.6 and 1.5.
  cinema += hall.Across(Glazing(0.3, hall.height - 2.9, Cream), 2.6, 0.7) +
            hall.OnTop(FilmReel(site.stage * 0.3 + 0.6), 1.2, -0.6) +
            post.Row(2, {1.9, 0, 0}).Row(2, {0, 0, 0.7}).At(0.3, 0, -2.8);
  if (site.stage == 1) return cinema + Topiary().At(-2.6, 0, -2);
  const Shape fin = Box(0.3, 3.6, 0.9, Gold) +
                    Cutout(StarOutline(0.32), Lamplight).Row(4, {0, 0.8, 0}).Turn(90).At(-0.16, 1.9, 0) +
                    Extrude(StarOutline(0.6), 0.14, Lamplight).Turn(45).Up(4.1);
  return cinema + fin.At(-2.1, 2, -1.4) + PalmTree().Scale(0.9).At(2.55, 0, -2.6) +
         Car(Pink).At(-2.85, 0, 0.5);
}

std::vector<Piece> CinemaPieces(const Site&) {
  std::vector<Shape> lamps;
  lamps.reserve(3 + 13);
  const Shape pair = Disc(0.08, Led, 4).Row(2, {0, 0.82, 0});
  // Runs back to front along the side, then left to right along the front. The last side lamp is
  // 0.2 from the corner and the first front one 0.1, so the spacing of 0.3 carries on round it.
  for (int i = 0; i < 3; ++i) lamps.push_back(Marquee.OnSide(pair, (i - 1) * 0.3, 0.5));
  for (int i = 0; i < 13; ++i) lamps.push_back(Marquee.OnFront(pair, (i - 6) * 0.3, 0.5));
  return Chaser(lamps);
}

Shape Mall(const Site& site) {
  // Heights of 1.6, 2.8 and 4 give Windows room for one, two and three rows.
  const Mass hall{{0.3, 0, 1.1}, 5.6, Storey * (site.stage + 1) + 0.4, 3.8};
  // Stands 0.6 in front of the hall and 0.9 above it, which leaves room for the sign over the roof
  // line.
  const Mass atrium{{0.3, 0, -0.7}, 2.2, hall.height + 0.9, 1.4};
  Shape mall =
      Plot(7, Paving) + hall.Walls(Cream) + hall.Windows(Glazing(1, 0.66, Teal, 1, Candle), 0, 1.3) +
      hall.OnTop(FlatRoof(hall.Plan(), Coral, Slate) + ShoppingBag(Pink).Turn(30).At(-1.8, 0, -0.4)) +
      atrium.Walls(Teal) + atrium.OnFront(Glazing(1.7, hall.height - 0.3, White, 3, Candle), 0, 0.1) +
      atrium.Band(atrium.height, 0.14, 0.1, Aqua) +
      atrium.OnFront(site.Sign("MALL", 0.6, Lamplight), 0, hall.height + 0.1);
  for (int i = 0; i < 2; ++i) {
    // The front awnings reach from 1.3 to 2.7 on either side of the middle, clear of the atrium's
    // 1.1.
    mall += hall.OnSide(Awning(1.6, Festive(i * 2)), i * 1.85 - 0.92, 1.3) +
            hall.OnFront(Awning(1.4, Festive(i + 3)), i * 4 - 2, 1.3);
  }
  mall += Patch(2.3, 1.8, Asphalt).At(2.15, 0, -2.45) + Car(Blue).Scale(0.9).At(2.7, 0, -2.45);
  if (site.stage == 0) return mall + hall.OnTop(AirVent().Row(3, {0.9, 0, 0}), 1.2, 1);

  const Paint glass = Sky.Glowing();
  const Shape dome = Striped(12, glass, glass.Shade(0.85), {{1, 0}, {0.85, 0.5}, {0.45, 0.85}, {0, 1}}) +
                     Flag(0.7, Red).Up(0.95);
  mall += hall.OnTop(dome.Scale(site.stage == 1 ? 1 : 1.4), 1, 0.45) + Car(Red).Scale(0.9).At(1.65, 0, -2.45);
  if (site.stage == 1) return mall + Bench().At(-1.8, 0, -2.4);
  return mall + hall.OnTop(ShoppingBag(Gold).Scale(1.4).Turn(50), -1.8, 0.9) +
         Fountain().Scale(0.85).At(-2.1, 0, -2.4) + atrium.OnTop(Flag(1, Pink).Row(3, {0.9, 0, 0}), 0, -0.5);
}

Shape Stadium(const Site& site) {
  const int tiers = site.stage + 1;
  // Matches the outer edge of the last tier: 2.29 and 0.77 at stage 0, 3.17 and 1.61 at stage 2.
  const double radius = 1.85 + tiers * 0.44, height = 0.35 + tiers * 0.42;
  Shape bowl = Pitch() + Lathe(16, Sky.Shade(1.3), {{radius, 0}, {radius, height}}).Grounded() +
               Lathe(16, Blue, {{1.85, 0.35}, {1.85, 0}}) +
               Arch(0.46, height * 0.7, Candle).At(0, 0, -radius * 0.985).Around(16);
  for (int tier = 0; tier < tiers; ++tier)
    bowl += Tier(1.85 + tier * 0.44, 0.35 + tier * 0.42, tier % 2 ? Gold : Red, tier % 2 ? Orange : Coral);
  if (site.stage == 2) {
    // Turns from -45 to 135 put the flags on the far half of the rim, as seen from the front left
    // corner.
    for (int i = 0; i < 7; ++i) bowl += Flag(0.9, Festive(i)).At(0, height, radius - 0.05).Turn(i * 30 - 45);
  }
  Shape stadium = Plot(7, Grass) + Cylinder(radius + 0.25, 0.07, Paving, 16) + bowl.Scale(1.04, 1, 0.95);
  const double mast = site.ByStage(2.2, 3.0, 3.8);
  stadium += Floodlight(mast).Turn(20).At(-2.8, 0, 2.8) + Floodlight(mast).Turn(70).At(2.8, 0, -2.8);
  if (site.stage == 0) return stadium + Bush().At(-2.7, 0, -2.7);
  const Shape board = Box(0.14, mast - 0.6, 0.14, Steel).Row(2, {1.2, 0, 0}) +
                      Box(2, 1.1, 0.2, Navy).Up(mast - 0.7) +
                      site.Sign("2-1", 0.7, Lamplight).At(0, mast - 0.5, -0.12);
  const Shape cup = Taper({0.7, 0.7}, {0.5, 0.5}, 0.4, White) +
                    Lathe(8, Gold, {{0.24, 0.4}, {0.07, 0.6}, {0.34, 0.9}, {0.4, 1.25}, {0, 1.1}});
  return stadium + board.Turn(45).At(2.6, 0, 2.6) + (site.stage == 2 ? cup : Bush()).At(-2.8, 0, -2.8);
}

Shape SkyBuilding(const Site& site) {
  const double height = site.ByStage(5.5, 7.5, 9.5);
  // The foot starts at 1, inside the podium, whose wall ends at 1.1.
  const Shape buttress =
      Extrude({{0.3, 1}, {1.5, 1}, {0.7, height * 0.45}, {0.62, height}, {0.3, height}}, 0.22, White);
  Shape tower = Plot(7, Paving) + Lathe(12, Navy, {{2.2, 0}, {2.2, 1.1}}) +
                Panel(0.9, 0.8, Candle).At(0, 0.12, -2.14).Around(12) +
                Cylinder(2.35, 0.16, White, 12).Up(1.1) + Cylinder(1.9, 0.04, Grass, 12).Up(1.26) +
                buttress.Around(4) + Lathe(8, Violet, {{0.6, 1.2}, {0.45, height}}) +
                Panel(0.2, height - 2.2, Pink.Shade(1.4).Glowing()).Pitch(1.2).At(0, 1.4, -0.58).Turn(45) +
                Pod(site.ByStage(1.4, 1.7, 2.0)).Up(height) + Poplar().Scale(0.8).At(2.8, 0, 2.8).Around(4);
  if (site.stage > 0) tower += Pod(1.15).Up(height * 0.52);
  if (site.stage < 2) return tower + Antenna(1.4).Up(height + 1.2);
  // The parts sink into one another: the upper pod's underside is at height + 1, below the main
  // pod's crown at height + 1.25.
  return tower + Pod(1).Up(height + 1.6) + Antenna(1.6).Up(height + 2.8) +
         Fountain().Scale(0.55).At(-1.7, 0, -2.7);
}

std::vector<Piece> SkyBuildingPieces(const Site&) {
  std::vector<Shape> lamps;
  lamps.reserve(12);
  // Steps of 30 degrees close the ring, and as 12 divides by 3 the chase runs round without a
  // seam.
  for (int i = 0; i < 12; ++i) lamps.push_back(Box(1.05, 0.16, 0.16, Led).At(0, 1.2, -2.24).Turn(i * 30));
  return Chaser(lamps);
}

}  // namespace tools::models
