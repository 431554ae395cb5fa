/*
 * Builds three fairground rides and a miniature railway, splitting each into a still scene and a
 * list of pieces with roles such as wheel, cabin or carriage. The wheel, carousel and swings stand
 * on the shared Fairground, while Railway lays its own plot. A scene and its pieces agree through
 * the constants at the top and through heights repeated in both, so a change to one half may have
 * to be carried to the other.
 */
#include "tools/models/Families.h"
#include "tools/models/kit/Kit.h"
#include "tools/models/props/Scenery.h"
#include "tools/models/props/Vehicles.h"

namespace tools::models {
namespace {

// The hub height leaves room for the lowest cabin: 4.1 - 2.85 - 0.92 puts its floor at 0.33, just
// over the 0.25 plinth in FerrisWheel.
constexpr Vec3 WheelHub{0, 4.1, 0.6};
constexpr double WheelRadius = 2.85;
constexpr int CabinCount = 8;
constexpr Vec3 RideCentre{0.3, 0, 0.4};
constexpr double TrackRadius = 2.65;

Shape TicketBooth(Paint paint) {
  return Lathe(6, Cream, {{0.48, 0}, {0.48, 1}}) + Panel(0.34, 0.4, Amber).At(0, 0.42, -0.43).Around(6) +
         Striped(12, paint, White, {{0.66, 0.95}, {0.22, 1.35}, {0, 1.75}});
}

/// What every ride has around it: a booth, then flowers and flags, then a gate and lights.
Shape Fairground(const Site& site, Paint paint) {
  Shape ground = Plot(7, Grass) + Patch(1.3, 2, Sand).At(0, 0, -2.4) + TicketBooth(paint).At(2.6, 0, -2.6) +
                 Bush().At(-2.8, 0, -2.8);
  if (site.stage == 0)
    return ground + Bench().At(-1.5, 0, -2.8) + RoundTree().Scale(0.9).At(-2.7, 0, 2.4) +
           Bush(Rose).At(-2.9, 0, -2.1);
  ground += FlowerBed(1.4, site.seed).At(-1.6, 0, -3) + Balloons().At(1.6, 0, -2.9) +
            Flag(2.6, paint).At(-3, 0, 3) + MarketStall(paint).Scale(0.8).Turn(90).At(-2.95, 0, -1.7);
  if (site.stage == 1) return ground;
  const Shape pole = Lathe(4, White, {{0.07, 0}, {0.05, 2}}) + Ball(0.13, Lamplight, 4).Up(2.05);
  const Shape gate = (Cylinder(0.14, 1.6, paint, 5) + Spire(0.24, 0.5, Gold).Up(1.6)).At(0.8, 0, 0).Paired() +
                     Box(1.5, 0.5, 0.1, Plum).Up(1.25) + site.Sign("FUN", 0.38, Lamplight).At(0, 1.31, -0.07);
  // The light strings end on things already placed: the top of the pole at 2, the flagpole at the
  // back and the gate post at x -0.8.
  return ground + pole.At(-3.2, 0, -3.2) + FairyLights({-3.2, 2, -3.2}, {-3, 2.3, 3}, 10) +
         FairyLights({-3.2, 2, -3.2}, {-0.8, 1.7, -3.1}, 5) + gate.At(0, 0, -3.1) +
         RoundTree(Rose).At(-2.7, 0, 1.9);
}

Shape Horse(Paint saddle) {
  const std::vector<Vec2> outline{{-0.4, 0},   {-0.3, 0.45}, {0.12, 0.45}, {0.24, 0.78}, {0.52, 0.56},
                                  {0.32, 0.5}, {0.42, 0.04}, {0.2, 0.22},  {-0.2, 0.22}};
  return Extrude(outline, 0.18, White) + Tile(0.26, 0.22, saddle).At(-0.06, 0.46, 0) +
         Panel(0.26, 0.18, saddle).At(0, 0.28, -0.1).Around(2).At(-0.06, 0, 0);
}

/// Lamps on a level ring.
Shape LampRing(double radius, int count) {
  return Disc(0.1, Lamplight, 4).Pitch(30).At(0, 0, -radius).Around(count);
}

Vec3 OnTrack(double degrees) {
  const Vec2 point = Polar(TrackRadius, degrees);
  return {point.x, 0.1, point.y};
}

}  // namespace

Shape FerrisWheel(const Site& site) {
  const Paint steel = site.ByStage(White, Sky, Gold);
  // One leg becomes four: Paired mirrors it across x, and the negative z scale below copies both
  // to the other side of the wheel. All of them meet at hub height.
  const Shape leg = Beam({1.6, 0, 0.85}, {0, WheelHub.y, 0.55}, 0.2, steel).Paired();
  Shape frame = Box(4, 0.25, 2.2, Paving) + leg + leg.Scale(1, 1, -1) + Steps(1.2, 2).At(0, 0, -1.1) +
                Extrude(StarOutline(site.ByStage(0.4, 0.6, 0.85), 8, 0.6), 0.1, Lamplight)

                    .At(0, WheelHub.y, -0.7);
  return Fairground(site, Red) + frame.At(0, 0, WheelHub.z);
}

std::vector<Piece> FerrisWheelPieces(const Site&) {
  Shape wheel;
  std::vector<Piece> cabins;
  for (int i = 0; i < CabinCount; ++i) {
    const double angle = 360.0 * i / CabinCount;
    const Shape lamps =
        Disc(0.09, Festive(i).Shade(1.5).Glowing(), 4).Row(3, {0.55, 0, 0}).At(1.85, 0, -0.09);
    // The spoke is drawn along x and rolled by the same angle that places its cabin, so the two
    // meet at the rim.
    wheel += (Beam({0, 0, 0}, {WheelRadius, 0, 0}, 0.09, White, 3) + lamps).Roll(angle);
    // The cabin hangs below its own origin, which is the point where it is attached to the wheel.
    const Shape cabin = Lathe(6, Festive(i), {{0.28, -0.92}, {0.42, -0.58}}) +
                        Lathe(6, Lamplight, {{0.36, -0.58}, {0.34, -0.26}}) +
                        Cone(0.44, 0.3, Festive(i).Shade(1.2), 6).Up(-0.28);
    cabins.push_back({Piece::Role::Cabin, cabin.Trimmed(), WheelHub + Vec3(Polar(WheelRadius, angle), -0.2)});
  }
  const auto rim = [](double radius, Paint paint) {
    return Lathe(16, paint, {{radius + 0.08, -0.08}, {radius, 0.1}, {radius - 0.08, -0.08}}).Pitch(-90);
  };
  // The wheel is finished only after the loop, so it is inserted at the front, ahead of the cabins
  // in order of angle.
  cabins.insert(cabins.begin(),
                {Piece::Role::Wheel, wheel + rim(WheelRadius, Pink.Shade(1.25).Glowing()) + rim(1.55, White),
                 WheelHub});
  return cabins;
}

Shape Carousel(const Site& site) {
  Shape ride = Cylinder(2.35, 0.18, Paving, 12);
  const Shape crown = Lathe(8, Lamplight, {{0.55, -0.45}, {0.55, 0.5}}) +
                      Striped(8, Gold, Orange, {{0.72, 0.45}, {0.3, 0.85}, {0, 1.3}});
  // The crown covers the tip of the canopy from CarouselPieces, which ends at 3.8. The flag starts
  // just under the highest tip of each stage: 3.8, then 3.5 + 0.8 * 1.3 = 4.54, then 5.13.
  if (site.stage > 0) ride += crown.Scale(site.stage == 1 ? 0.8 : 1.1).Up(site.stage == 1 ? 3.5 : 3.7);
  return Fairground(site, Pink) + (ride + Flag(0.9, Gold).Up(site.ByStage(3.7, 4.4, 5.0))).At(RideCentre);
}

std::vector<Piece> CarouselPieces(const Site&) {
  Shape ride = Cylinder(2.1, 0.35, Aqua, 12) + Striped(8, Gold, Lamplight, {{0.5, 0.3}, {0.5, 2.6}}) +
               Striped(12, Pink, White, {{1.75, 2.75}, {0.7, 3.2}, {0, 3.8}}) +
               Lathe(12, Gold, {{1.75, 2.45}, {1.75, 2.75}}) + LampRing(1.76, 12).Up(2.6);
  for (int i = 0; i < 6; ++i) {
    // The negative x scale makes the horse face the other way. Heights alternate between 0.5 and
    // 0.85, so an odd number of horses would put two equal ones side by side.
    ride += (Horse(Festive(i)).Scale(-1.1, 1.1, 1).Up(i % 2 ? 0.85 : 0.5) +
             Beam({0, 0.3, 0}, {0, 2.5, 0}, 0.06, Gold, 3))
                .At(0, 0, -1.62)
                .Turn(i * 60);
  }
  return {{Piece::Role::Carousel, ride.WithoutUnderside(), RideCentre}};
}

Shape Swings(const Site& site) {
  Shape ride =
      Cylinder(2.3, 0.12, Sand, 12) + Striped(8, Blue, White, {{0.8, 0.1}, {0.36, 1.1}, {0.28, 4.2}});
  if (site.stage > 0)
    ride += Striped(12, Blue, White, {{1.25, 0.1}, {1.25, 0.5}, {0.4, 1}}) + LampRing(1.26, 12).Up(0.32);
  return Fairground(site, Blue) + (ride + Extrude(StarOutline(site.ByStage(0.3, 0.45, 0.7)), 0.12, Lamplight)

                                              .Turn(45)
                                              .Up(site.ByStage(5.4, 5.55, 5.75)))
                                      .At(RideCentre);
}

std::vector<Piece> SwingsPieces(const Site&) {
  Shape ride = Striped(12, Blue, Butter, {{1.35, 4}, {1.45, 4.35}, {0.5, 4.75}, {0, 5.2}}) +
               LampRing(1.43, 12).Up(4.18);
  for (int i = 0; i < 8; ++i) {
    const Shape chair = Beam({0, 0, 0}, {0, -1.9, 0}, 0.04, White, 3) +
                        Taper({0.3, 0.3}, {0.44, 0.44}, 0.3, Festive(i)).Up(-2.3) +
                        Ball(0.17, Peach, 4).Up(-1.86);
    // Rolling before At makes the chair swing out from the top of its chain: the seat, 2.3 down,
    // ends near x 2.5 and y 2.1.
    ride += chair.Roll(32).At(1.3, 4.05, 0).Turn(i * 45);
  }
  return {{Piece::Role::Carousel, ride, RideCentre}};
}

Shape Railway(const Site& site) {
  const auto rail = [](double radius) {
    return Lathe(20, Steel, {{radius + 0.04, 0.12}, {radius - 0.04, 0.12}});
  };
  // Ballast, sleepers and rails are placed at 0.07, 0.09 and 0.12, so that each shows above the
  // one under it.
  Shape park = Plot(7, Grass) + Lathe(20, Sand, {{TrackRadius + 0.45, 0.07}, {TrackRadius - 0.45, 0.07}}) +
               Tile(0.7, 0.16, Cocoa).At(TrackRadius, 0.09, 0).Around(28) + rail(TrackRadius - 0.22) +
               rail(TrackRadius + 0.22) + PineTree().Scale(0.8).At(2.85, 0, 2.85) +
               Bush(Rose).At(-2.9, 0, -2.9);

  const Scheme scheme{Butter, Cream, Red, Teal};
  const Mass station{{0.2, 0, -0.9}, 1.9, 1.15, 1.1};
  park += station.Walls(scheme.wall) + station.Windows(ArchedWindow(White, 0.36, 0.6), 0, 0.6) +
          station.OnTop(SideGableRoof(station.Plan(), 0.5, scheme));
  if (site.stage == 0) return park + Pond(0.7).At(-0.6, 0, 0.9) + RoundTree().At(1, 0, 0.9);

  const double peak = site.ByStage(0.0, 2.6, 4.0);
  // The foot of the mountain reaches about 0.76 + 1.45 = 2.21 from the plot's centre, and the
  // ballast begins at 2.2, so a wider foot would cover the track bed. The snow starts at 0.69 of
  // the peak, just under the rock's upper edge at 0.7, to close the seam.
  park += (Lathe(7, Slate.Shade(1.3), {{1.45, 0}, {0.95, peak * 0.4}, {0.5, peak * 0.7}}).Grounded() +
           Lathe(7, White, {{0.52, peak * 0.69}, {0, peak}}) + Flag(0.7, Red).Up(peak - 0.1))
              .At(0.3, 0, 0.7) +
          PineTree().Scale(0.7).At(-1.5, 0, 0.5) + TicketBooth(Green).Scale(0.8).At(2.85, 0, -2.85) +
          WaterTank().At(-2.85, 0, 2.85);
  if (site.stage == 1) return park;
  return park + Turret(0.42, 2.2, scheme).At(-0.95, 0, -1.1) +
         FairyLights({-0.95, 2.2, -1.1}, {2.85, 1.4, -2.85}, 8) +
         FairyLights({-0.95, 2.2, -1.1}, {-2.85, 1.4, 2.85}, 8) + Balloons().At(-2.3, 0, -3.1);
}

std::vector<Piece> RailwayPieces(const Site&) {
  // Each stands on the track, heading anticlockwise.
  const auto carriage = [](const Shape& shape, double degrees) {
    return Piece{Piece::Role::Carriage, shape.WithoutUnderside(), OnTrack(degrees), -degrees};
  };
  // The angles fall from the engine to the last wagon, so the engine leads as degrees rise. Gaps
  // of 29 and 26 degrees are about 1.3 and 1.2 along the track.
  return {carriage(Locomotive(), 255), carriage(Wagon(Blue), 226), carriage(Wagon(Orange), 200)};
}

std::vector<Vec3> RailwayTrack() {
  std::vector<Vec3> track;
  // Gives 12 points from 0 to 330 degrees; 360 is left out because it would repeat the first.
  for (int degrees = 0; degrees < 360; degrees += 30) track.push_back(OnTrack(degrees));
  return track;
}

}  // namespace tools::models
