#pragma once

#include <array>
#include <vector>

#include "tools/roads/Node.h"

namespace tools {

/// A road between two nodes: straight, or curved by a handle at either end.
class Connection {
public:
  static void Register(engine::Registry& types);

  Connection() = default;
  Connection(Node& node1, Node& node2, engine::Vec3 control1, engine::Vec3 control2)
      : nodes{&node1, &node2}, Control{control1, control2} {}

  Node& GetOtherEnd(const Node& node) const { return *nodes[GetNodeIndex(node) == 0 ? 1 : 0]; }
  bool HasNode(const Node& node) const { return GetNodeIndex(node) >= 0; }
  bool HasNodes(const Node& node1, const Node& node2) const { return HasNode(node1) && HasNode(node2); }
  /// -1 for a node that is not an end.
  int GetNodeIndex(const Node& node) const;
  engine::Vec3 GetControl(const Node& node) const;
  void SetControl(const Node& node, engine::Vec3 value);

  float Magnitude() const;
  bool IsBezier() const;
  /// An estimate, for choosing how finely to sample the curve.
  float BezierMagnitude() const;
  /// The way the road leaves each end; straight at the other until a curve has been sampled.
  std::array<engine::Vec3, 2> Direction() const;
  bool Hidden() const { return nodes[0]->Hidden() || nodes[1]->Hidden(); }

  /// Cuts the curve into `division` pieces.
  void CalculateBezierPoint(int division);

  std::vector<engine::Handle<Node>> nodes;
  std::vector<engine::Vec3> Control{2, engine::Vec3(0)};  ///< Offsets from the ends.
  std::array<std::vector<engine::Vec3>, 2> BezierPoints;  ///< From each end to the other.
};

}  // namespace tools
