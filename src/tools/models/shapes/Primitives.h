#pragma once

#include <string_view>
#include <vector>

#include "tools/models/shapes/Shape.h"

// Solids stand on the origin and flat things face -z, unless they say otherwise.
namespace tools::models {

/// A convex polygon whose corners run clockwise as seen from outside.
Shape Face(const std::vector<Vec3>& corners, Paint paint);
/// An upright polygon of any outline that does not cross itself.
Shape Cutout(std::vector<Vec2> outline, Paint paint);
/// A cutout given thickness, half of it to either side of z = 0.
Shape Extrude(std::vector<Vec2> outline, double depth, Paint paint);
/// An upright rectangle.
Shape Panel(double width, double height, Paint paint);
/// A panel with a round top.
Shape Arch(double width, double height, Paint paint);
/// An upright circle about the origin.
Shape Disc(double radius, Paint paint, int sides = 8);
/// A rectangle lying on the ground.
Shape Tile(double width, double depth, Paint paint);
/// The outline of a star about the origin, one point up.
std::vector<Vec2> StarOutline(double radius, int points = 5, double waist = 0.48);

Shape Box(double width, double height, double depth, Paint paint);
/// A box whose top is of another size than its bottom: a plinth, a wedge or a pyramid.
Shape Taper(Vec2 bottom, Vec2 top, double height, Paint paint);
/// A bar without ends between two points.
Shape Beam(Vec3 from, Vec3 to, double thickness, Paint paint, int sides = 4);

/// A profile of (radius, height) points, from the bottom up, swept about y.
Shape Lathe(int sides, Paint paint, const std::vector<Vec2>& profile);
/// A lathed shape whose sides take turns between two paints.
Shape Striped(int sides, Paint even, Paint odd, const std::vector<Vec2>& profile);
Shape Cylinder(double radius, double height, Paint paint, int sides = 8);
Shape Cone(double radius, double height, Paint paint, int sides = 8);
Shape Dome(double radius, Paint paint, int sides = 10);
/// A ball about the origin.
Shape Ball(double radius, Paint paint, int sides = 6);
/// A ring lying about the origin.
Shape Torus(double radius, double thickness, Paint paint, int sides = 10);

/// Block capitals and digits, centred on x = 0.
Shape Lettering(std::string_view text, double height, Paint paint);

}  // namespace tools::models
