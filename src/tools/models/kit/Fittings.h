#pragma once

#include "tools/models/kit/Site.h"

// Things that hang on a wall: the wall is z = 0, they face -z, and the origin is the middle of their foot.
namespace tools::models {

/// One layer in front of the wall, or of the layer before.
Shape Proud(const Shape& flat, int layers = 1);

/// Glass in a frame, divided by `bars` upright bars.
Shape Glazing(double width, double height, Paint frame, int bars = 0, Paint glass = Amber);
Shape CrossWindow(Paint frame);
Shape ArchedWindow(Paint frame, double width = 0.46, double height = 0.72, Paint glass = Amber);
/// About its middle.
Shape RoundWindow(Paint frame, double radius = 0.22, Paint glass = Amber);
Shape ShutteredWindow(const Scheme& scheme);
/// With a box of flowers under it.
Shape FloweredWindow(const Scheme& scheme);
/// One of the above, chosen by `style`.
Shape HouseWindow(const Scheme& scheme, int style);

Shape Door(const Scheme& scheme);
/// A lit double door under a fanlight.
Shape GrandDoor(Paint frame, double width = 0.9);
/// A planked double door with cross braces.
Shape BarnDoor(double width, double height, Paint paint, Paint brace);
Shape Steps(double width, int count, Paint paint = Stone);
Shape WallLamp();
/// Its origin is where it meets the wall.
Shape Awning(double width, Paint paint, Paint stripe = White, double reach = 0.6);
Shape Balcony(double width, Paint rail, double reach = 0.4);
/// A gabled roof on posts.
Shape Porch(double width, const Scheme& scheme);
/// Columns under a pediment.
Shape Portico(int columns, double height, const Scheme& scheme);
/// A dial without hands, about its middle.
Shape ClockFace(double radius);
Shape Banner(Paint paint, double height = 1);

/// A sagging line of little flags, or of lamps, between two points.
Shape Bunting(Vec3 from, Vec3 to, int count);
Shape FairyLights(Vec3 from, Vec3 to, int count);

}  // namespace tools::models
