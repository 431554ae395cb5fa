#pragma once

#include <vector>

#include "tools/plans/Plan.h"
#include "tools/roads/RoadCreator.h"

namespace tools::plans {

/// Lines on the ground, joined into a road graph wherever they touch or cross.
class Network {
public:
  /// A stretch of road between two nodes, with its edges mitred into those of its neighbours.
  struct Strip {
    Segment middle;
    Segment left;
    Segment right;
  };

  explicit Network(const std::vector<Segment>& segments);
  /// With every bend eased into a curve that begins up to `reach` before it.
  Network(const std::vector<Line>& lines, double reach);

  const RoadCreator& Graph() const { return road; }
  std::vector<Segment> Segments() const;
  /// In the order of `Segments`.
  std::vector<Strip> Strips(double width);
  /// Makes one if there is none.
  Node& NodeAt(Point point);
  /// Halves roads until none is longer than `longest`.
  void Subdivide(double longest);
  /// How many roads meet at a node.
  int RoadsAt(Point point) const;

private:
  Node* Find(Point point) const;
  void Ease(Node& bend, double reach);

  engine::SceneObject root{"Roads"};
  RoadCreator& road = root.Add<RoadCreator>();
};

std::vector<Segment> SegmentsOf(const Line& line);

}  // namespace tools::plans
