#pragma once

#include "tools/models/shapes/Primitives.h"

// What grows and stands about in gardens and streets. Long things run along x.
namespace tools::models {

/// The top of a lot's lawn or paving.
inline constexpr double PlotHeight = 0.05;

/// A lot's lawn or paving, with its corners cut.
Shape Plot(double side, Paint paint);
/// A path, a bed or a rug that lies on a plot.
Shape Patch(double width, double depth, Paint paint);
/// Stepping stones along z.
Shape GardenPath(int stones);

Shape RoundTree(Paint leaves = Leaf);
Shape FruitTree();
Shape PineTree(Paint needles = Pine);
Shape Poplar(Paint leaves = Leaf);
Shape PalmTree();
Shape DeadTree();
Shape Bush(Paint leaves = Leaf);
/// A clipped shrub in a pot.
Shape Topiary();
Shape Hedge(double length);
Shape FlowerBed(double length, int firstColour = 0);
Shape PicketFence(double length, Paint paint = White);
Shape RailFence(double length, Paint paint = Wood);
Shape Pond(double radius, Paint water = Pool);
Shape SwimmingPool(double width, double depth);
Shape Fountain();
Shape Rock(double size);

Shape StreetLamp();
/// The three parts of a street lamp that are faded apart.
Shape LampPost();
Shape LampLantern();
/// Faces the front.
/// A lot of 1 by 1, staked out and waiting for its building.
Shape BuildingPlot();
Shape Bench();
/// A table under a striped umbrella.
Shape Parasol(Paint paint);
Shape Crate(double size = 0.5);
Shape Barrel();
Shape HayBale();
/// With a grin towards the front.
Shape JackOLantern(double radius);

}  // namespace tools::models
