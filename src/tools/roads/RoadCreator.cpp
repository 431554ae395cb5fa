/*
 * Edits a graph whose nodes are child objects and whose connections are held by value in one
 * vector. Creating a node or looking up a connection goes through Relink first, which matches both
 * lists to the objects that are still active. The Get queries hand out copies, so changing those
 * leaves the graph as it is.
 */
#include "tools/roads/RoadCreator.h"

#include <algorithm>
#include <iterator>

#include "engine/reflection/Registry.h"

namespace tools {
namespace {

std::vector<Connection> EndingAt(const Node& node, const std::vector<Connection>& connections) {
  std::vector<Connection> found;
  std::ranges::copy_if(connections, std::back_inserter(found),
                       [&](const Connection& connection) { return connection.HasNode(node); });
  return found;
}

}  // namespace

void RoadCreator::Register(engine::Registry& types) {
  types.Class<RoadCreator, engine::Component>("RoadCreator")
      .Field("autoSnap", &RoadCreator::autoSnap)
      .Field("nodePrefab", &RoadCreator::nodePrefab)
      .Field("nodes", &RoadCreator::nodes)
      .Field("connections", &RoadCreator::connections)
      .Field("buildingLayer", &RoadCreator::buildingLayer);
}

void RoadCreator::Relink() {
  std::vector<Node*> active = Owner().GetAllInChildren<Node>();
  nodes.assign(active.begin(), active.end());
  // Sorted by address for the binary search, after `nodes` has taken the children in their own
  // order.
  std::ranges::sort(active);
  const auto present = [&](const auto& end) { return std::ranges::binary_search(active, end.Get()); };
  std::erase_if(connections, [&](const Connection& connection) {
    // The size is tested too, because all_of is true for a connection without nodes.
    return connection.nodes.size() != 2 || !std::ranges::all_of(connection.nodes, present);
  });
}

Node& RoadCreator::CreateNode(engine::Vec3 position) {
  Relink();
  Node& node = nodePrefab ? engine::Instantiate(*nodePrefab, &Owner())
                          : engine::SceneObject::Create({}, &Owner()).Add<Node>();
  node.OnCreated(*this);
  node.Owner().SetPosition(position);
  nodes.emplace_back(&node);
  return node;
}

Node& RoadCreator::Extrude(Node& node) {
  Node& created = CreateNode(node.Position() + engine::Right);
  Connect(created, node);
  return created;
}

Connection& RoadCreator::Connect(Node& node1, Node& node2) {
  if (Connection* existing = nullptr; IsConnected(node1, node2, existing)) return *existing;
  return connections.emplace_back(node1, node2, engine::Vec3(0), engine::Vec3(0));
}

// Works whether or not the two were connected. A curve is lost: the halves are new connections
// with zero handles.
Node* RoadCreator::Insert(Node& node1, Node& node2) {
  Disconnect(node1, node2);
  if (&node1 == &node2) return nullptr;
  Node& middle = CreateNode((node1.Position() + node2.Position()) / 2.0f);
  Connect(middle, node1);
  Connect(middle, node2);
  return &middle;
}

void RoadCreator::Disconnect(const Node& node1, const Node& node2) {
  if (Connection* existing = nullptr; IsConnected(node1, node2, existing))
    connections.erase(connections.begin() + (existing - connections.data()));
}

bool RoadCreator::IsConnected(const Node& node1, const Node& node2, Connection*& connection) {
  Relink();
  const auto found =
      std::ranges::find_if(connections, [&](const Connection& each) { return each.HasNodes(node1, node2); });
  // HasNodes is true for a node given twice if any road ends there, so that case is ruled out
  // here. The pointer leads into `connections` and goes stale when that changes.
  connection = &node1 == &node2 || found == connections.end() ? nullptr : &*found;
  return connection != nullptr;
}

std::vector<Connection> RoadCreator::GetConnections(const std::vector<Node*>& ends) const {
  const auto among = [&](const auto& end) { return std::ranges::count(ends, end.Get()) > 0; };
  std::vector<Connection> found = connections;
  std::erase_if(found, [&](const Connection& each) { return !std::ranges::all_of(each.nodes, among); });
  return found;
}

std::vector<Connection> RoadCreator::GetConnectionsOf(const Node& node) const {
  return EndingAt(node, connections);
}

std::vector<Connection> RoadCreator::GetAllOrderedConnections() const {
  std::vector<Connection> ordered = connections;
  // By the straight distance between the ends, whatever the curve; equal ones keep their order.
  std::ranges::stable_sort(ordered, {}, &Connection::Magnitude);
  return ordered;
}

void RoadCreator::CreateWidth(const std::vector<Connection>& roads, float width) {
  // Corners come from the roads passed in, not from `connections`: a node with one of them counts
  // as a dead end, and one with none loses its controls.
  for (const auto& node : nodes) node->CreateWidth(EndingAt(*node, roads), width);
}

void RoadCreator::DeleteHidden() {
  for (const auto& node : nodes) {
    // A handle may have lost its node already. The list itself stays unchanged during the loop;
    // Relink then drops the dead entries and their connections.
    if (node && node->Hidden()) node->Owner().DestroyNow();
  }
  Relink();
}

}  // namespace tools
