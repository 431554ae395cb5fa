#pragma once

#include "tools/geometry/Polygon.h"
#include "tools/models/shapes/Shape.h"

// The heights and widths that every piece of a map agrees on.
namespace tools::plans {

// Flat things lie on one another in this order.
inline constexpr double SeaLevel = -0.55;
inline constexpr double GrassLevel = -0.09;
inline constexpr double PatchLevel = -0.075;
inline constexpr double PatternLevel = -0.06;
inline constexpr double FootpathLevel = -0.045;
inline constexpr double AsphaltLevel = -0.03;
inline constexpr double MarkingLevel = -0.015;
inline constexpr double PavementLevel = 0.04;
inline constexpr double WalkingLevel = 0.05;

inline constexpr double CarriagewayWidth = 2.6;
inline constexpr double StreetWidth = 4.1;  ///< With both pavements.
inline constexpr double FootpathWidth = 1.7;
inline constexpr double MonumentWidth = 5;

inline models::Vec3 Raised(Point point, double height) { return {point.x, height, point.y}; }
inline Point Flat(models::Vec3 point) { return {point.x, point.z}; }

}  // namespace tools::plans
