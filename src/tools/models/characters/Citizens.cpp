/*
 * Draws the townspeople from a table of looks, so they differ in paint, hem and headwear but share
 * one build. Headwear is modelled around the middle of the head at the origin and rises with it,
 * which lets one function pointer type serve for hair and hats alike.
 */
#include "tools/models/characters/Puppet.h"

namespace tools::models {
namespace {

constexpr double HeadHeight = 0.86;

Shape Hair(Paint paint) { return Lathe(6, paint, {{0.29, 0.02}, {0.23, 0.22}, {0, 0.31}}).Pitch(32); }
Shape Bun(Paint paint) { return Hair(paint) + Ball(0.13, paint, 4).At(0, 0.26, 0.16); }
Shape Pigtails(Paint paint) { return Hair(paint) + Ball(0.12, paint, 4).At(0.3, 0.06, 0.08).Paired(); }
Shape Cap(Paint paint) {
  return Hair(paint) + Tile(0.3, 0.2, paint.Shade(0.85)).Pitch(16).At(0, 0.18, -0.26);
}
Shape TopHat(Paint paint) {
  return (Cone(0.3, 0.04, paint, 6) + Cylinder(0.18, 0.3, paint, 6)).Up(0.17).Pitch(20);
}
Shape SunHat(Paint paint) { return Lathe(7, paint, {{0.38, 0.12}, {0.19, 0.18}, {0, 0.34}}).Pitch(24); }

struct Look {
  Paint skin, clothes, legs;
  double hem;  ///< Wide for a dress.
  Shape (*headwear)(Paint);
  Paint headwearPaint;
};

constexpr Paint Fair{0xFFD3B0}, Tan{0xE3A878}, Brown{0xA8704C};
// A new citizen needs both a row and a higher CitizenCount; a row left out would have a null
// headwear, which Citizen calls. The wide hems go with legs in the skin's paint, for bare legs
// under a dress.
constexpr Look Looks[CitizenCount] = {
    {Fair, Blue, Navy, 0.19, Cap, Red},      {Tan, Pink, Tan, 0.28, Bun, Soil},
    {Brown, Gold, Teal, 0.19, Hair, Ink},    {Fair, Green, Fair, 0.27, Pigtails, Orange},
    {Tan, Violet, Iron, 0.2, TopHat, Berry}, {Brown, Coral, Brown, 0.28, SunHat, Straw}};

}  // namespace

Puppet Citizen(int index) {
  // The index is used as it comes and must be from 0 to CitizenCount - 1.
  const Look& look = Looks[index];
  const Shape eyes = Disc(0.04, Ink, 4).Scale(1, 1.4, 1).Pitch(10).At(0.08, 0.03, -0.225).Paired();
  const Shape head = Ball(0.25, look.skin, 6).Smooth() + eyes + look.headwear(look.headwearPaint).Smooth();
  return {.body = Lathe(5, look.clothes, {{look.hem, 0.26}, {0.15, 0.68}}).Smooth() + head.Up(HeadHeight),
          .foot = Lathe(3, look.legs, {{0.08, -0.3}, {0.09, 0}}).Smooth(),
          .arm = Lathe(3, look.skin, {{0.06, -0.34}, {0.06, 0}}).Smooth().Roll(14),
          .hip = {0.08, 0.3, 0},
          .shoulder = {0.17, 0.62, 0}};
}

}  // namespace tools::models
