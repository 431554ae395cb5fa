#pragma once

#include "tools/models/shapes/Shape.h"

namespace tools::models {

inline constexpr double Storey = 1.2;

/// A box of a building, and a way to hang things on its two visible walls and its top.
struct Mass {
  Shape Walls(Paint paint) const;
  /// A course that runs round it at `y` and juts out: a plinth, a sill or a cornice.
  Shape Band(double y, double thickness, double jut, Paint paint) const;
  /// A strip up each visible corner.
  Shape Quoins(double breadth, Paint paint) const;
  /// Thin level lines on the walls, `step` apart: boards or courses of stone.
  Shape Siding(double step, Paint paint) const;

  /// `along` runs to the right from the middle of the wall, and `y` up from the foot of the mass.
  Shape OnFront(const Shape& fitting, double along, double y) const;
  Shape OnSide(const Shape& fitting, double along, double y) const;
  Shape OnTop(const Shape& fitting, double x = 0, double z = 0) const;
  /// As many as fit across the wall at about `spacing` apart.
  Shape AcrossFront(const Shape& fitting, double y, double spacing = 1) const;
  Shape AcrossSide(const Shape& fitting, double y, double spacing = 1) const;
  Shape Across(const Shape& fitting, double y, double spacing = 1) const;
  /// A row on both walls for each storey from `first` up.
  Shape Windows(const Shape& window, int first = 0, double spacing = 1) const;

  /// A mass that stands on this one, set in by `inset` all round.
  Mass Above(double newHeight, double inset = 0) const;
  double Top() const { return foot.y + height; }
  Vec2 Plan() const { return {width, depth}; }

  Vec3 foot;  ///< The middle of its underside.
  double width;
  double height;
  double depth;
};

}  // namespace tools::models
