/*
 * Builds the town's emblem, the monument, and the things the player taps or is paid in. The
 * monument comes as separate shapes for a caller to stack: statue or throne goes on the base at
 * MonumentHeight, and all three are turned by 45 degrees so that their fronts agree. The premium
 * and witch flags swap paints and add or replace parts.
 */
#include "tools/models/props/Treasures.h"

#include "tools/models/characters/Puppet.h"
#include "tools/models/kit/Kit.h"

namespace tools::models {

Shape BulbEmblem() {
  const Shape glass = Lathe(10, Gold.Shade(1.25).Glowing(),
                            {{0.14, 0.36}, {0.17, 0.48}, {0.28, 0.64}, {0.3, 0.8}, {0.2, 0.96}, {0, 1.02}});
  return Lathe(8, Steel.Shade(1.3), {{0.14, 0}, {0.14, 0.37}}) +
         Lathe(8, Slate, {{0.16, 0}, {0.15, 0.04}}).Row(3, {0, 0.1, 0}).Up(0.16) + glass.Smooth();
}

Shape MonumentBase(bool premium) {
  const Paint stone = premium ? White : Stone.Shade(1.2), trim = premium ? Gold : Slate;
  // Three drums of 0.3 add up to MonumentHeight, which is not read here, so the two must change
  // together.
  Shape base = Cylinder(2.3, 0.3, stone.Shade(0.9)) + Cylinder(1.95, 0.3, trim).Up(0.3) +
               Cylinder(1.6, 0.3, stone).Up(0.6);
  // The carpet's tops reach 0.31, 0.61 and 0.91, leaving 0.01 to show above drums that end at 0.3,
  // 0.6 and 0.9.
  for (int step = 0; step < 3; ++step)
    base += Box(1, 0.31, 0.5, premium ? Plum : Red).At(0, 0.3 * step, -1.9 + step * 0.325).Turn(45);
  const Shape column = Lathe(6, stone, {{0.24, 0}, {0.15, 0.25}, {0.15, 1.7}, {0.26, 1.85}, {0, 1.85}}) +
                       BulbEmblem().Scale(0.7).Up(1.85);
  const Shape post = premium ? column : StreetLamp().Scale(0.8);
  // Each flower bed is turned by 45 degrees, mirrored, then turned again with the rest. That puts
  // the pair at -x and -z, on either side of the carpet, which runs along the diagonal.
  base += post.At(2, 0.3, 0).Paired().Turn(45) + FlowerBed(0.9).At(0, 0.3, -2).Turn(45).Paired().Turn(45);
  if (premium) base += (Flag(3.4, Pink).At(1.6, 0.3, 1.3)).Paired().Turn(45);
  return base;
}

Shape MonumentStatue(bool premium) {
  const Paint metal = premium ? Gold : Aqua.Mix(Stone, 0.45);
  const Shape king = Crowned(PlainBulb()).Standing();
  // Cast in one metal; what was dark on the king stays a little darker, so that he keeps his face.
  const Shape cast = king.Repainted([&](int triangle) {
    // Corners come three to a triangle and share its paint, so the first one will do. Green serves
    // as brightness: Ink's 35 gives a shade of about 0.54, White's 245 about 1.09.
    const double green = king.Corners()[triangle * size_t{3}].paint.GreenLevel() / 255.0;
    return metal.Shade(0.45 + green * 0.67);
  });
  return (Taper({1.3, 1.3}, {1.05, 1.05}, 0.5, Stone) + cast.Scale(1.6).Up(0.5)).Turn(45);
}

Shape Throne(bool premium) {
  const Paint frame = premium ? Gold : Wood, velvet = premium ? Plum : Red;
  const std::vector<Vec2> back{{-0.9, 0},  {-1.15, 3.1}, {-0.5, 3.2}, {0, 3.8},
                               {0.5, 3.2}, {1.15, 3.1},  {0.9, 0}};
  Shape throne =
      Box(1.9, SeatHeight - 0.15, 1.7, frame) + Box(1.5, 0.15, 1.5, velvet).Up(SeatHeight - 0.15) +
      (Extrude(back, 0.24, frame) + Cutout(back, velvet).Scale(0.8, 0.88, 1).At(0, 0, -0.13)).At(0, 0, 1.15) +
      (Box(0.24, 0.5, 1.7, frame).At(0.92, SeatHeight - 0.15, 0.15) +
       Ball(0.2, Gold, 5).At(0.92, SeatHeight + 0.4, -0.65))
          .Paired();
  if (premium) throne += Extrude(StarOutline(0.5), 0.12, Lamplight).At(0, 4.15, 1.15);
  // Widening has to come before turning, or the stretch would skew the throne. Only x is scaled,
  // so the seat stays at SeatHeight.
  return throne.Scale(1.2, 1, 1).Turn(45);
}

Shape Trophy(std::string_view text, Paint metal) {
  // Letters are about 1 high before scaling, so moving them down by half their height centres
  // them: 0.36 for 0.72, 0.25 for 0.5. Disc and text lie at -0.11 and -0.125, in front of the
  // medal's face at -0.1.
  const Shape medal = Extrude(StarOutline(1, 10, 0.82), 0.2, metal) + Disc(0.72, Plum, 12).At(0, 0, -0.11) +
                      Lettering(text, text.size() > 2 ? 0.5 : 0.72, Lamplight)

                          .At(0, text.size() > 2 ? -0.25 : -0.36, -0.125);
  return Taper({1.2, 1.2}, {0.8, 0.8}, 0.7, White) +
         Lathe(6, metal, {{0.36, 0.7}, {0.12, 0.9}, {0.12, 1.3}}) + medal.Pitch(25).Turn(45).Up(2.05);
}

Shape GiftBox() {
  const Shape ribbon = Box(0.26, 0.8, 1.14, Gold) + Box(0.26, 0.3, 1.3, Gold).Up(0.79);
  const Shape loop =
      Torus(0.2, 0.16, Gold.Shade(1.15), 6).Pitch(90).Scale(1.3, 1, 1.6).Roll(25).At(0.3, 1.3, 0);
  return Box(1.1, 0.8, 1.1, Red).Grounded() + Box(1.26, 0.27, 1.26, Red.Shade(1.12)).Up(0.8) + ribbon +
         ribbon.Turn(90) + loop.Paired().Turn(45) + Ball(0.14, Orange, 5).Up(1.17);
}

Shape Coin() {
  // Half a coin, built face up: the field dips to 0.04 in the middle, and the star lies at 0.075,
  // clear of the rim at 0.07. Around(2) then sets two halves back to back.
  const Shape side = Lathe(12, Gold, {{0.5, 0}, {0.5, 0.07}, {0.39, 0.07}}) +
                     Lathe(12, Orange.Mix(Gold, 0.5), {{0.39, 0.07}, {0, 0.04}}) +
                     Cutout(StarOutline(0.3), Butter.Shade(1.4)).Pitch(90).Up(0.075);
  return side.Pitch(-90).Around(2);
}

Shape Cash() {
  const auto stack = [](int coins) {
    Shape pile;
    for (int i = 0; i < coins; ++i)
      pile += Cylinder(0.3, 0.13, Gold.Shade(i % 2 ? 1.12 : 0.92)).At(i % 2 * 0.03, i * 0.13, 0);
    return pile;
  };
  // The single coin's tilt of 35 is undone by the final -35, so it faces the front squarely while
  // the stacks show their tops.
  return (stack(5).At(-0.35, 0, 0.2) + stack(3).At(0.4, 0, 0.15) +
          Coin().Scale(0.85).Pitch(35).At(0, 0.32, -0.25))
      .Up(-0.35)
      .Pitch(-35);
}

Shape Diamond() {
  const Paint gem{0xB98CFF};
  return Striped(6, gem, gem.Shade(1.25), {{0, -0.5}, {0.5, 0.12}, {0.3, 0.38}}) +
         Cone(0.3, 0.02, gem.Shade(1.6), 6).Up(0.38);
}

Shape Fairy(bool witch) {
  const Paint skin{0xFFDDBE}, dress = witch ? Violet : Pink, hair = witch ? Orange : Butter;
  const Shape eye = Disc(0.045, Ink, 6).Scale(1, 1.5, 1).At(0.11, 0.33, -0.295) +
                    Disc(0.045, Coral, 5).Turn(-30).At(0.19, 0.23, -0.245);
  const Shape hat =
      witch ? Lathe(8, Plum, {{0, 0}, {0.48, 0}, {0.24, 0.08}, {0, 0.6}}).Pitch(12).Roll(12).Up(0.55)
            : Ball(0.15, hair, 6).Smooth().Up(0.74) +
                  Cutout(StarOutline(0.11), Lamplight).At(0.16, 0.56, -0.28);
  const Shape wand = Beam({0.36, 0.06, -0.1}, {0.55, 0.45, -0.1}, 0.035, White) +
                     Extrude(StarOutline(0.17), 0.04, Lamplight).At(0.58, 0.54, -0.1);
  return Ball(0.3, skin, 10).Smooth().Up(0.33) + Dome(0.335, hair).Smooth().Pitch(32).Up(0.35) +
         eye.Paired() + hat + wand +
         Cutout({{-0.05, 0.21}, {0.05, 0.21}, {0, 0.16}}, Berry).At(0, 0, -0.275) +
         Striped(10, dress, dress.Shade(1.3), {{0, -0.35}, {0.36, -0.4}, {0.13, -0.12}, {0.1, 0.08}}) +
         (Beam({0.08, -0.02, 0}, {0.36, 0.06, -0.1}, 0.07, skin) +
          Beam({0.08, -0.35, 0}, {0.1, -0.65, 0.05}, 0.08, skin))
             .Paired();
}

Shape FairyWing(bool witch) {
  if (witch)
    return Cutout({{0, 0}, {0.4, 0.5}, {0.9, 0.42}, {0.72, 0.05}, {0.55, 0.12}, {0.45, -0.2}, {0.28, -0.08}},
                  Plum)
        .TwoSided();
  // The disc is stretched to a half-length of about 0.42 and moved out by as much, so its inner
  // end lies near the hinge and both Roll calls swing it from there.
  const Shape lobe = Disc(0.22, Aqua.Shade(1.55).Glowing(), 10).Scale(1.9, 1, 1).At(0.42, 0, 0);
  return (lobe.Roll(32) + lobe.Scale(0.72).Roll(-28).At(0, 0, 0.01)).TwoSided();
}

}  // namespace tools::models
