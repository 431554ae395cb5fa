/*
 * Supplies the windows, doors and trimmings that buildings hang on their walls. Flat pieces are
 * stacked in thin layers towards the front (-z) by Proud, and the layer number decides which piece
 * covers which. Most fittings stand on y = 0 with the wall at z = 0, while round ones are centred
 * on the origin. Larger fittings reuse smaller ones, so a change to Glazing or ArchedWindow also
 * shows in doors.
 */
#include "tools/models/kit/Fittings.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/models/kit/Roofs.h"

namespace tools::models {
namespace {

constexpr double Frame = 0.07;

Vec3 Sagging(Vec3 from, Vec3 to, double share) {
  return glm::mix(from, to, share) - Vec3(0, glm::distance(from, to) * 0.4 * share * (1 - share), 0);
}

}  // namespace

Shape Proud(const Shape& flat, int layers) { return flat.At(0, 0, -0.012 * layers); }

Shape Glazing(double width, double height, Paint frame, int bars, Paint glass) {
  // The frame is a larger panel behind the glass, lowered so that its margin is even all round.
  // Bars divide the width into equal parts: two bars in 0.6 stand 0.2 apart.
  return Proud(Panel(width + Frame * 2, height + Frame * 2, frame).Up(-Frame)) +
         Proud(Panel(width, height, glass), 2) +
         Proud(Panel(0.05, height, frame).Row(bars, {width / (bars + 1), 0, 0}), 6);
}

Shape CrossWindow(Paint frame) {
  return Glazing(0.48, 0.58, frame, 1) + Proud(Panel(0.48, 0.05, frame).Up(0.3), 6);
}

Shape ArchedWindow(Paint frame, double width, double height, Paint glass) {
  return Proud(Arch(width + Frame * 2, height + Frame * 2, frame).Up(-Frame)) +
         Proud(Arch(width, height, glass), 2);
}

Shape RoundWindow(Paint frame, double radius, Paint glass) {
  return Proud(Disc(radius + Frame, frame)) + Proud(Disc(radius, glass), 2);
}

Shape ShutteredWindow(const Scheme& scheme) {
  // The shutters are one panel behind the window, which is moved a further layer forward to clear
  // it. The panel is 0.84 wide and the framed window 0.52, so 0.16 shows on either side.
  return Proud(Glazing(0.38, 0.58, scheme.Sash(), 1)) + Proud(Panel(0.84, 0.62, scheme.accent).Up(-0.02));
}

Shape FloweredWindow(const Scheme& scheme) {
  const Shape blooms = Disc(0.1, Pink, 4).Pitch(50).Row(3, {0.2, 0, 0}).At(0, 0.07, -0.17);
  return CrossWindow(scheme.Sash()) + Box(0.62, 0.16, 0.2, Leaf).At(0, -0.16, -0.1) + blooms;
}

Shape HouseWindow(const Scheme& scheme, int style) {
  // Styles wrap round, so 6 gives the arched window; a negative remainder falls through to the
  // flowered one.
  switch (style % 4) {
    case 0: return CrossWindow(scheme.Sash()) + Box(0.68, 0.06, 0.14, scheme.trim).At(0, -0.1, -0.06);
    case 1: return ShutteredWindow(scheme);
    case 2: return ArchedWindow(scheme.Sash());
    default: return FloweredWindow(scheme);
  }
}

Shape Door(const Scheme& scheme) {
  return Proud(Arch(0.72, 1.04, scheme.trim)) + Proud(Arch(0.54, 0.95, scheme.accent), 2) +
         Proud(Disc(0.11, Candle, 6).Up(0.68), 3) + Steps(0.8, 1);
}

Shape GrandDoor(Paint frame, double width) {
  // The crossbar sits where the arch begins to curve: a door 1.2 wide has it at 0.95, with 0.6
  // left for the half-round top.
  const double leaf = width * 0.5 + 0.35;
  return ArchedWindow(frame, width, leaf + width / 2, Candle).Up(Frame) +
         Proud(Panel(0.06, leaf, frame) + Panel(width, 0.07, frame).Up(leaf), 6);
}

Shape BarnDoor(double width, double height, Paint paint, Paint brace) {
  // One diagonal of the right-hand leaf. Its mirror image is moved back by half the width to cross
  // it in the same leaf, and pairing then braces the other.
  const Shape diagonal = Cutout({{0, 0}, {0.09, 0}, {width / 2, height}, {width / 2 - 0.09, height}}, brace);
  const Shape cross = diagonal + diagonal.Scale(-1, 1, 1).At(width / 2, 0, 0);
  return Glazing(width, height, brace, 1, paint) + Proud(cross.Paired(), 4);
}

Shape Steps(double width, int count, Paint paint) {
  Shape steps;
  for (int i = 0; i < count; ++i) {
    // The steps share a back edge at the wall and lose 0.24 of depth as they rise, so three reach
    // 0.72, 0.48 and 0.24.
    const double reach = 0.24 * (count - i);
    steps += Box(width, 0.12, reach, paint).At(0, 0.12 * i, -reach / 2);
  }
  return steps;
}

Shape WallLamp() {
  return (Box(0.14, 0.18, 0.14, Lamplight) + Taper({0.2, 0.2}, {0, 0}, 0.1, Iron).Up(0.18)).At(0, 0, -0.1);
}

Shape Awning(double width, Paint paint, Paint stripe, double reach) {
  // Doubling and adding one makes the count odd, so both outer strips have the main paint. A width
  // of 2 gives 7 strips, and a narrow awning still gets one.
  const int count = static_cast<int>(width / 0.56) * 2 + 1;
  const double step = width / count, drop = reach * 0.5;
  Shape awning =
      Face({{-width / 2, 0, 0}, {-width / 2, -drop, -reach}, {-width / 2, -drop, 0}}, paint.Shade(0.85));
  for (int i = 0; i < count; ++i) {
    const double left = -width / 2 + step * i, right = left + step;
    const Paint cloth = i % 2 ? stripe : paint;
    awning += Face({{left, -drop, -reach}, {left, 0, 0}, {right, 0, 0}, {right, -drop, -reach}}, cloth);
    awning += Panel(step, 0.13, cloth).At(left + step / 2, -drop - 0.13, -reach);
  }
  return awning;
}

Shape Balcony(double width, Paint rail, double reach) {
  // Spacing is measured between the outermost bars, which end flush with the floor: a width of 1
  // gives 5 bars 0.2375 apart. The width must be at least 0.22, for the two bars this needs.
  const int bars = static_cast<int>(width / 0.22) + 1;
  const Shape front = Panel(0.05, 0.3, rail).Row(bars, {(width - 0.05) / (bars - 1), 0, 0}) +
                      Panel(width, 0.07, rail).Up(0.3);
  const Shape end = Panel(reach, 0.07, rail).Turn(90).At(0, 0.3, -reach / 2).Row(2, {width, 0, 0});
  return Box(width, 0.09, reach, rail.Shade(0.9)).At(0, -0.09, -reach / 2) + front.At(0, 0, -reach) + end;
}

Shape Porch(double width, const Scheme& scheme) {
  return Box(0.09, 1.1, 0.09, scheme.trim).At(width / 2 - 0.05, 0, -0.5).Paired() +
         GableRoof({width, 0.5}, width * 0.36, scheme).At(0, 1.15, -0.26);
}

Shape Portico(int columns, double height, const Scheme& scheme) {
  const double width = columns * 0.62;
  const Shape column = Lathe(6, scheme.trim, {{0.19, 0}, {0.13, 0.15}, {0.12, height}});
  // A copy whose wall paint is the trim, so the gable matches the columns without altering the
  // caller's scheme.
  Scheme stone = scheme;
  stone.wall = scheme.trim;
  return column.Row(columns, {0.62, 0, 0}).At(0, 0.24, -0.7) +
         Box(width + 0.2, 0.24, 0.95, Stone).At(0, 0, -0.48) + Steps(width * 0.7, 1).At(0, 0, -0.95) +
         Box(width, 0.22, 0.9, scheme.trim).At(0, height + 0.2, -0.45) +
         GableRoof({width, 0.9}, width * 0.26, stone).At(0, height + 0.42, -0.45) +
         Disc(width * 0.06, Gold, 6).At(0, height + 0.42 + width * 0.1, -0.92);
}

Shape ClockFace(double radius) {
  Shape face = Proud(Disc(radius * 1.16, Gold, 12)) + Proud(Disc(radius, White.Glowing(), 12), 2);
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Raised first and rolled afterwards, so the marks travel round the centre of the face.
    face += Proud(Panel(radius * 0.12, radius * 0.2, Ink).Up(radius * 0.72).Roll(90 * quarter), 3);
  }
  return face;
}

Shape Banner(Paint paint, double height) {
  return Proud(Cutout({{-0.2, 0}, {-0.2, height}, {0.2, height}, {0.2, 0}, {0, 0.18}}, paint), 2) +
         Proud(Disc(0.11, Gold, 4).Up(height * 0.6), 3);
}

Shape Bunting(Vec3 from, Vec3 to, int count) {
  Shape line;
  for (int i = 0; i < count; ++i) {
    // A flag's right end is worked out from the same share as the next one's left, so the line has
    // no breaks.
    const Vec3 left = Sagging(from, to, 1.0 * i / count), right = Sagging(from, to, (i + 1.0) / count);
    line += Face({left, right, (left + right) / 2.0 - Vec3(0, 0.34, 0)}, Festive(i)).TwoSided();
  }
  return line;
}

Shape FairyLights(Vec3 from, Vec3 to, int count) {
  Shape line;
  for (int i = 0; i < count; ++i) {
    const Shape lamp = Disc(0.12, Festive(i).Shade(1.45).Glowing(), 4).Pitch(45).Turn(45);
    // The half step centres lamps in their shares of the line: four hang at 0.125, 0.375, 0.625
    // and 0.875, clear of the ends.
    line += lamp.At(Sagging(from, to, (i + 0.5) / count));
  }
  return line;
}

}  // namespace tools::models
