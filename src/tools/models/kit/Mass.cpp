/*
 * Places fittings on the front, the side and the top of a box. OnFront, OnSide and OnTop turn a
 * position on a wall into one in space, and the methods that repeat a fitting go through the first
 * two, so clearance and turn are set in one place. Windows stacks rows that Across has spread over
 * both walls.
 */
#include "tools/models/kit/Mass.h"

#include <algorithm>

#include "tools/models/shapes/Primitives.h"

namespace tools::models {
namespace {

/// Keeps a flat fitting clear of its wall, and of the siding on it.
constexpr double Clearance = 0.02;

Shape Spread(const Shape& fitting, double length, double spacing) {
  const int count = std::max(1, static_cast<int>(length / spacing + 0.01));
  return fitting.Row(count, {(length - 0.16) / count, 0, 0});
}

}  // namespace

Shape Mass::Walls(Paint paint) const { return Box(width, height, depth, paint).Grounded(0.86).At(foot); }

Shape Mass::Band(double y, double thickness, double jut, Paint paint) const {
  return Box(width + jut * 2, thickness, depth + jut * 2, paint).At(foot).Up(y);
}

Shape Mass::Quoins(double breadth, Paint paint) const {
  const Shape strip = Panel(breadth, height, paint);
  // The outer edges reach half the width plus Clearance, level with the strips on the other wall,
  // which closes the corner.
  return OnFront(strip.Row(2, {width - breadth + Clearance * 2, 0, 0}), 0, 0) +
         OnSide(strip.Row(2, {depth - breadth + Clearance * 2, 0, 0}), 0, 0);
}

Shape Mass::Siding(double step, Paint paint) const {
  const int count = static_cast<int>(height / step) - 1;
  const auto lines = [&](double length) {
    return Panel(length, 0.05, paint).Row(count, {0, step, 0}).At(0, 0, Clearance / 2);
  };
  return OnFront(lines(width), 0, height / 2) + OnSide(lines(depth), 0, height / 2);
}

Shape Mass::OnFront(const Shape& fitting, double along, double y) const {
  return fitting.At(foot + Vec3(along, y, -depth / 2 - Clearance));
}

Shape Mass::OnSide(const Shape& fitting, double along, double y) const {
  // Turned to face -x, where right is towards the front, hence the minus on `along`.
  return fitting.Turn(90).At(foot + Vec3(-width / 2 - Clearance, y, -along));
}

Shape Mass::OnTop(const Shape& fitting, double x, double z) const {
  return fitting.At(foot + Vec3(x, height, z));
}

Shape Mass::AcrossFront(const Shape& fitting, double y, double spacing) const {
  return OnFront(Spread(fitting, width, spacing), 0, y);
}

Shape Mass::AcrossSide(const Shape& fitting, double y, double spacing) const {
  return OnSide(Spread(fitting, depth, spacing), 0, y);
}

Shape Mass::Across(const Shape& fitting, double y, double spacing) const {
  return AcrossFront(fitting, y, spacing) + AcrossSide(fitting, y, spacing);
}

Shape Mass::Windows(const Shape& window, int first, double spacing) const {
  const Shape row = Across(window, 0.32, spacing);
  Shape rows;
  // A row needs nine tenths of its storey below the top: a height of 2.7 takes storeys 0 and 1
  // (1.08 and 2.28) but not 2 (3.48).
  for (int storey = first; (storey + 0.9) * Storey < height; ++storey) rows += row.Up(storey * Storey);
  return rows;
}

Mass Mass::Above(double newHeight, double inset) const {
  return {foot + Vec3(0, height, 0), width - inset * 2, newHeight, depth - inset * 2};
}

}  // namespace tools::models
