#pragma once

#include <vector>

#include "tools/AuthoringComponent.h"
#include "tools/roads/Connection.h"

namespace tools {

/// A graph of roads, whose nodes are the objects below it.
class RoadCreator : public AuthoringComponent {
public:
  static void Register(engine::Registry& types);

  bool AutoSnap() const { return autoSnap; }
  const std::vector<engine::Handle<Node>>& Nodes() const { return nodes; }
  const std::vector<Connection>& Connections() const { return connections; }
  int NodeCount() const { return static_cast<int>(nodes.size()); }
  int ConnectionCount() const { return static_cast<int>(connections.size()); }

  /// Finds the active nodes again, and drops every connection that has lost an end.
  void Relink();
  Node& CreateNode(engine::Vec3 position);
  /// A new node one unit along x, connected with `node`.
  Node& Extrude(Node& node);
  /// The result is good until the connections next change.
  Connection& Connect(Node& node1, Node& node2);
  /// Puts a node halfway between the two; none when they are the same.
  Node* Insert(Node& node1, Node& node2);
  void Disconnect(const Node& node1, const Node& node2);
  bool IsConnected(const Node& node1, const Node& node2, Connection*& connection);

  /// Those with both ends among `ends`.
  std::vector<Connection> GetConnections(const std::vector<Node*>& ends) const;
  /// Those that end at `node`.
  std::vector<Connection> GetConnectionsOf(const Node& node) const;
  /// Shortest first.
  std::vector<Connection> GetAllOrderedConnections() const;
  void CreateWidth(const std::vector<Connection>& roads, float width);
  void DeleteHidden();

private:
  bool autoSnap = false;
  engine::Handle<Node> nodePrefab;  ///< Without one, new nodes are plain.
  std::vector<engine::Handle<Node>> nodes;
  std::vector<Connection> connections;
  std::vector<std::string> buildingLayer;
};

}  // namespace tools
