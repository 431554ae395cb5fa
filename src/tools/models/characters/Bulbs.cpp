/*
 * Draws the light bulb characters. The skin functions build a head around a common middle height
 * and hand it to Bulb, which raises it, puts the screw beneath and supplies feet, arms and joints.
 * Faces are placed by angle through OnHead and growths through Sprouting, so both follow the
 * head's middle. Skins lists the drawing functions by name, and Crowned dresses a finished puppet,
 * repeating the lift that Bulb has already given the head.
 */
#include "tools/models/characters/Puppet.h"
#include "tools/models/kit/Fittings.h"

namespace tools::models {
namespace {

constexpr double HeadRadius = 0.47;
constexpr double HeadHeight = 0.98;  ///< Of its middle.
constexpr double Neck = 0.5;
/// Heads are drawn on a short neck and raised by this, or from above they would hide the screw.
constexpr double Lift = 0.22;

constexpr Paint Shining(std::uint32_t rgb) { return {rgb, Finish::Bulb}; }

/// Sticks a flat feature on the head. The face sits high, because it is always seen from above.
Shape OnHead(const Shape& feature, double across, double up, double radius = HeadRadius) {
  // Pitch and Turn swing the feature about the origin, so the move to the head's height has to
  // come last. The radius must match the glass at that spot; a slightly larger one lays a feature
  // over another, as with fangs over a smile.
  return feature.At(0, 0, -radius - 0.005).Pitch(up).Turn(-across).Up(HeadHeight);
}

/// Plants something upright on the head, leaning out by `across` degrees.
Shape Sprouting(const Shape& growth, double across) {
  // Rooted at 0.4 from the head's middle, inside the glass of radius 0.47, so that a leaning
  // growth shows no gap at its base.
  return growth.Up(HeadRadius * 0.85).Roll(-across).Up(HeadHeight);
}

Shape Eye(Paint paint = Ink) {
  return Disc(0.105, paint, 6).Scale(1, 1.4, 1) + Proud(Disc(0.04, White, 4).At(0.02, 0.06, 0));
}

Shape Smile() {
  return Cutout({{-0.12, 0.03}, {0.12, 0.03}, {0.065, -0.07}, {-0.065, -0.07}}, Berry.Shade(0.35));
}

Shape Features(double radius = HeadRadius) {
  // Eyes and cheeks are drawn for one side and mirrored. The smile is already symmetrical and
  // stays outside the pairing, or it would be drawn twice.
  return (OnHead(Eye(), 21, 22, radius) + OnHead(Disc(0.06, Coral, 4).Scale(1.3, 1, 1), 38, 3, radius))
             .Paired() +
         OnHead(Smile(), 0, 0, radius);
}

Shape GlassHead(Paint glass, int sides = 8) {
  return Lathe(sides, glass, {{0.22, Neck}, {0.43, 0.84}, {0.47, 1.1}, {0.31, 1.37}, {0, 1.46}}).Smooth();
}

Puppet Bulb(const Shape& head, Paint shoes, Paint metal = Steel.Shade(1.2)) {
  // The screw reaches 0.75 while the raised head begins at 0.72, so the two overlap by 0.03.
  const Shape screw = Lathe(6, metal, {{0.23, 0.22}, {0.23, Neck + Lift + 0.03}}).Smooth() +
                      Lathe(6, metal.Shade(0.55), {{0.25, 0}, {0.24, 0.06}}).Row(2, {0, 0.15, 0}).Up(0.39);
  // Whatever is passed as the head goes up by Lift, which is why skins lower their tails by the
  // same amount first. The foot hangs 0.26 below a hip that is 0.26 high, which puts the sole on
  // the ground.
  return {.body = screw + head.Up(Lift),
          .foot = Taper({0.19, 0.3}, {0, 0.14}, 0.2, shoes).At(0, -0.26, -0.06),
          .arm = Lathe(3, White, {{0, -0.34}, {0.09, -0.26}, {0, 0}}).Roll(52),
          .hip = {0.14, 0.26, 0},
          .shoulder = {0.2, 0.6, 0}};
}

Shape Cloak(Paint outside, Paint lining) {
  const Shape half =
      Face({{0, 0.68, 0.36}, {0, -0.1, 0.66}, {0.42, -0.08, 0.52}, {0.3, 0.64, 0.2}}, outside) +
      Face({{0.3, 0.64, 0.2}, {0.42, -0.08, 0.52}, {0.58, 0, 0.14}}, outside);
  // The half has three triangles, two from the four-cornered face and one from the other. TwoSided
  // puts their backs after them, so indices from 3 up take the lining. Another face would change
  // that 3, and pairing has to wait until the painting is done.
  return half.TwoSided().Repainted([&](int triangle) { return triangle < 3 ? outside : lining; }).Paired();
}

Puppet Alien() {
  const Paint skin = Shining(0x8CF07A);
  const Shape head = Lathe(8, skin, {{0.2, Neck}, {0.5, 0.92}, {0.56, 1.14}, {0, 1.38}}).Smooth();
  const Shape antenna = Cone(0.05, 0.5, Green, 3) + Ball(0.12, Shining(0xFF7AD9), 4).Up(0.5);
  const Shape eye = OnHead(Eye().Scale(1.2).Roll(-28), 26, 20, 0.56);
  return Bulb(
      head + (Sprouting(antenna, 26).Up(-0.06) + eye).Paired() + OnHead(Smile().Scale(0.7), 0, -6, 0.48),
      Violet);
}

Puppet Flower() {
  // Tipped almost flat, the petals reach about 0.8 from the axis, well past the glass, and so
  // remain visible from above.
  const Shape petal =
      Cutout({{0, 0.1}, {0.27, 0.58}, {0.14, 0.82}, {-0.14, 0.82}, {-0.27, 0.58}}, Pink.Shade(1.15).Glowing())
          .Pitch(78);
  const Shape sprout =
      Cutout({{0, 0}, {0.08, 0.26}, {0.36, 0.34}, {0.26, 0.08}}, Green.Glowing()).TwoSided().Pitch(30);
  return Bulb(
      GlassHead(Shining(0xFFD84A)) + Features() + petal.Around(7).Up(0.58) + sprout.Around(3).Up(1.42), Leaf,
      Green);
}

Puppet Flame() {
  const Shape fire =
      Lathe(8, Shining(0xFF9A2E), {{0.22, Neck}, {0.45, 0.8}, {0.45, 1.1}, {0.22, 1.48}, {0, 2}}).Smooth();
  const Shape tongue = Lathe(4, Shining(0xFF5630), {{0.08, -0.15}, {0.19, 0.14}, {0, 0.68}}).Smooth();
  return Bulb(fire + Features() + Sprouting(tongue.Roll(36), 55).Around(3).Turn(30), Red, Iron.Shade(1.2));
}

Puppet Lantern() {
  const Shape paper = Striped(10, Shining(0xFF5148), Shining(0xFF7A52),
                              {{0.25, Neck}, {0.55, 0.74}, {0.55, 1.1}, {0.25, 1.32}});
  const Shape handle = Cutout(
      {{-0.2, 0}, {-0.14, 0.34}, {0.14, 0.34}, {0.2, 0}, {0.12, 0}, {0.08, 0.25}, {-0.08, 0.25}, {-0.12, 0}},
      Gold);
  // The paper's outline stops at a radius of 0.25 instead of closing, so the gold cylinder also
  // serves as its lid.
  return Bulb(paper.Smooth() + Cylinder(0.28, 0.12, Gold, 6).Up(1.3) + handle.TwoSided().Up(1.4) +
                  Features(0.56).Up(-0.06),
              Red, Gold);
}

Puppet Disco() {
  const Shape mirrors = Ball(0.5, White, 8).Repainted([](int triangle) {
    constexpr Paint tiles[] = {{0xF4F0FF}, {0xB9A6FF}, {0x8FE6FF}, {0xFFB3EC}, {0xD5DBF5}};
    // Triangles 1 and 2, 3 and 4 and so on share a colour, making one tile of two. Stepping by
    // three through five colours keeps successive tiles different: the indices run 0, 3, 1, 4, 2
    // and then repeat.
    return tiles[(triangle + 1) / 2 * 3 % 5].Glowing();
  });
  const Shape earphone =
      Lathe(5, Pink, {{0.24, 0}, {0.2, 0.2}, {0, 0.22}}).Roll(-90).At(0.45, HeadHeight + 0.05, 0);
  // Half a headband, starting at x = 0 so that its mirror image joins it without a seam.
  const Shape band = Face({{0, 1.62, -0.09}, {0, 1.62, 0.09}, {0.4, 1.5, 0.09}, {0.4, 1.5, -0.09}}, Ink) +
                     Face({{0.4, 1.5, -0.09}, {0.4, 1.5, 0.09}, {0.6, 1.2, 0.09}, {0.6, 1.2, -0.09}}, Ink);
  const Shape lens =
      OnHead(Cutout({{-0.19, 0.1}, {0.17, 0.12}, {0.11, -0.11}, {-0.11, -0.11}}, Ink), 20, 20, 0.5);
  return Bulb(mirrors.Up(HeadHeight) + (earphone + band + lens).Paired() + OnHead(Smile(), 0, -4), Pink,
              Violet);
}

Puppet Cat() {
  const Paint fur = Shining(0xFFF0DC);
  // A three-sided cone of radius 0.25 has its flats 0.125 out, sloping about 14 degrees over its
  // height. The pink lining takes that slope and sits 0.01 further forward.
  const Shape ear = Cone(0.25, 0.48, Orange.Shade(1.2).Glowing(), 3) +
                    Cutout({{-0.1, 0.06}, {0, 0.33}, {0.1, 0.06}}, Pink).Pitch(14).At(0, 0, -0.135);
  const Shape whisker = Cutout({{0, 0}, {0.36, 0.03}, {0.36, -0.02}}, Ink);
  const Shape tail = Beam({0, 0.3, 0.2}, {0.1, 0.4, 0.62}, 0.11, Orange, 3) +
                     Cone(0.1, 0.55, Orange, 3).Pitch(14).At(0.1, 0.36, 0.6);
  return Bulb(GlassHead(fur) + Features() +
                  (Sprouting(ear, 34) + OnHead(whisker.Roll(14) + whisker.Roll(-10), 34, 4, 0.49)).Paired() +
                  tail.Up(-Lift),
              Orange, Red);
}

Puppet Satan() {
  const Shape horn = Lathe(4, Cream, {{0.14, 0}, {0.1, 0.28}}) + Cone(0.1, 0.34, Cream, 4).Roll(42).Up(0.24);
  const Shape brow = OnHead(Panel(0.2, 0.05, Ink).Roll(24), 20, 39);
  const Shape tail = Beam({0, 0.3, 0.2}, {0, 0.55, 0.7}, 0.06, Red, 3) +
                     Cone(0.13, 0.26, Red, 3).Pitch(55).At(0, 0.53, 0.66);
  return Bulb(
      GlassHead(Shining(0xFF4F5E)) + Features() + (Sprouting(horn, 42) + brow).Paired() + tail.Up(-Lift), Ink,
      Iron.Shade(1.2));
}

Puppet Frankenstein() {
  const Paint skin = Shining(0x8FDDA8);
  // Both blocks are 0.74 by 0.66 where they meet at 0.7, so the jaw runs into the skull without a
  // step. The front is nearly flat, so the face is placed directly at -0.36, just ahead of the
  // skull's 0.35, rather than through OnHead.
  const Shape head = Taper({0.36, 0.36}, {0.74, 0.66}, 0.2, skin).Up(Neck) +
                     Taper({0.74, 0.66}, {0.8, 0.7}, 0.72, skin).Up(0.7);
  const Shape fringe =
      Cutout({{-0.13, 0}, {0.13, 0}, {0, -0.14}}, Navy).Row(3, {0.27, 0, 0}).At(0, 1.41, -0.37);
  const Shape bolt = Lathe(4, Steel, {{0.06, 0}, {0.12, 0.24}, {0, 0.24}}).Roll(-90).At(0.36, 0.85, 0);
  return Bulb(head.Smooth() + Taper({0.84, 0.74}, {0.7, 0.6}, 0.14, Navy).Up(1.4) + fringe +
                  (bolt + Eye().At(0.17, 1.08, -0.36)).Paired() +
                  Panel(0.34, 0.05, Ink).Roll(6).At(0, 0.82, -0.36),
              Ink);
}

Puppet Pumpkin() {
  // The last point is lower than the one before it, which gives the top a hollow for the stem to
  // stand in.
  const Shape rind = Striped(10, Shining(0xFF9326), Shining(0xF27618),
                             {{0.24, Neck}, {0.58, 0.72}, {0.58, 1.08}, {0.32, 1.32}, {0, 1.24}});
  const Shape eye = OnHead(Cutout({{-0.12, -0.07}, {0, 0.14}, {0.12, -0.07}}, Ink), 21, 17, 0.59);
  const Shape grin = Cutout(
      {{-0.28, 0.08}, {-0.1, 0}, {0, 0.05}, {0.1, 0}, {0.28, 0.08}, {0.14, -0.12}, {-0.14, -0.12}}, Ink);
  return Bulb(
      rind.Smooth() + Cone(0.12, 0.45, Moss, 4).Roll(-18).Up(1.22) + eye.Paired() + grin.At(0, 0.86, -0.57),
      Moss);
}

Puppet Christmas() {
  const Shape hat = Lathe(6, White, {{0.42, 0}, {0.42, 0.12}, {0.34, 0.15}}) +
                    Cone(0.35, 0.62, Red, 6).Up(0.13) + Ball(0.13, White, 4).Up(0.76);
  const Shape beard = Cutout(
      {{-0.32, 0.04}, {0, -0.03}, {0.32, 0.04}, {0.22, -0.24}, {0, -0.42}, {-0.22, -0.24}}, White.Glowing());
  // Features is passed over because the beard covers the place of the smile; just the eyes are
  // needed.
  return Bulb(GlassHead(Shining(0xFFDDB0)) + OnHead(Eye(), 21, 20).Paired() + OnHead(beard, 0, 0, 0.48) +
                  hat.Up(0.27).Pitch(20).Roll(-14).Up(HeadHeight),
              Ink, Red);
}

Puppet Dracula() {
  const Shape wing = Cutout(
      {{0.1, 0.5}, {0.5, 1.2}, {1.05, 1.25}, {0.9, 0.8}, {0.68, 0.85}, {0.6, 0.5}, {0.4, 0.6}}, Violet);
  const Shape hair = Lathe(8, Ink, {{0.52, 0.14}, {0.37, 0.44}, {0, 0.55}}).Pitch(24).Up(HeadHeight) +
                     OnHead(Cutout({{-0.17, 0.1}, {0.17, 0.1}, {0, -0.11}}, Ink), 0, 42);
  const Shape fang = OnHead(Cutout({{-0.04, 0}, {0.04, 0}, {0, -0.13}}, White.Glowing()), 9, -2, 0.49);
  // Cloak mirrors its own half, so it is kept out of the paired group.
  return Bulb(
      GlassHead(Shining(0xC9B2FF)) + hair + Cloak(Berry, Red) + OnHead(Smile().Scale(1.4, 0.8, 1), 0, 0) +
          (wing.TwoSided().Turn(-18).At(0, 0, 0.2) + OnHead(Eye(Red.Shade(0.6)), 22, 20) + fang).Paired(),
      Ink, Iron);
}

}  // namespace

Puppet PlainBulb() { return Bulb(GlassHead(Shining(0xFFE066), 10) + Features(), Coral); }

std::span<const Skin> Skins() {
  // Static storage keeps the returned span valid, since a span does not own what it points to.
  static constexpr Skin skins[] = {
      {"default", PlainBulb}, {"alien", Alien},         {"flower", Flower},
      {"flame", Flame},       {"lantern", Lantern},     {"disco", Disco},
      {"cat", Cat},           {"satan", Satan},         {"frankenstein", Frankenstein},
      {"pumpkin", Pumpkin},   {"christmas", Christmas}, {"dracula", Dracula}};
  return skins;
}

Puppet Crowned(Puppet bulb) {
  const Shape point =
      Cutout({{-0.15, 0}, {-0.15, 0.16}, {0, 0.38}, {0.15, 0.16}, {0.15, 0}}, Gold).TwoSided() +
      Proud(Disc(0.06, Red.Glowing(), 4).Up(0.13)) + Ball(0.05, White, 4).Up(0.39);
  // Six points 0.25 from the middle need sides of about 0.29 to close the ring, and theirs are 0.3
  // wide.
  const Shape crown = point.Pitch(-12).At(0, 0, -0.25).Around(6) + Dome(0.25, Berry, 6).Up(0.06) +
                      Torus(0.29, 0.1, Gold.Shade(0.9), 6);
  const Shape moustache =
      Cutout({{0, 0.04}, {0.12, 0.06}, {0.3, 0.08}, {0.18, -0.06}, {0, -0.03}}, White.Glowing());
  const Shape regalia = crown.Up(0.42).Pitch(10).Up(HeadHeight) + Cloak(Red, Berry).Scale(1.15, 1, 1.1) +
                        Torus(0.33, 0.2, White, 8).Smooth().Up(0.56) + OnHead(moustache.Paired(), 0, 6, 0.5);
  // The body already contains the raised head, while the regalia is drawn for the unraised height.
  bulb.body += regalia.Up(Lift);
  // The sceptre is placed from the shoulder, like the arm. An arm 0.34 long rolled by 52 degrees
  // ends near (0.27, -0.21), so this offset puts the grip in the hand.
  bulb.held = (Beam({0, -0.15, 0}, {0, 0.6, 0}, 0.05, Gold) + Ball(0.11, Aqua.Glowing(), 5).Up(0.68))
                  .Roll(-28)
                  .At(0.25, -0.19, -0.08);
  return bulb;
}

}  // namespace tools::models
