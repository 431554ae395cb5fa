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
  /// With every bend eased into a curve that begins up to `reach` before it. Throws engine::AssetError,
  /// naming the way and the place, where two of them meet at an angle too sharp to lay out.
  Network(const std::vector<Way>& ways, double reach);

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
  /// For each connection, the index in `segments` of the one that made it.
  std::vector<std::size_t> Join(const std::vector<Segment>& segments);
  /// `madeBy` holds the way of each connection.
  void RefuseSharpCorners(const std::vector<const Way*>& madeBy) const;
  void Ease(Node& bend, double reach);

  engine::SceneObject root{"Roads"};
  RoadCreator& road = root.Add<RoadCreator>();
  std::vector<Way> ways;  ///< Those laid out, for errors.
};

std::vector<Segment> SegmentsOf(const Line& line);
/// Where the plan writes the way nearest to `point`, followed by ": "; nothing without ways.
std::string WrittenNear(const std::vector<Way>& ways, Point point);

}  // namespace tools::plans
