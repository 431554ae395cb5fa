#pragma once

#include <vector>

#include "tools/AuthoringComponent.h"
#include "tools/roads/Connection.h"

namespace tools {

/// Turns the connections of the RoadCreator beside it into strips of triangles.
class RoadMeshBuilder : public AuthoringComponent {
public:
  /// The vertices of one segment, in order. Left and right are as seen from its start.
  enum Corner { Start, End, StartRight, StartLeft, EndLeft, EndRight, CornerCount };

  static void Register(engine::Registry& types);

  /// Closes the cracks between width controls of different nodes that nearly meet.
  void SnapWidthControls();
  /// A connection with an end that has no controls is reported and skipped.
  void CreateSegment(const Connection& connection, float width);

  float tile = 1;  ///< Texture repeats to a unit of length.
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec2> uvs;
  std::vector<int> triangles;

private:
  engine::Handle<engine::SceneObject> segmentPrefab;
  engine::Handle<engine::SceneObject> roadMeshContainer;
  std::vector<Connection> connections;
  std::vector<engine::Handle<Node>> nodes;
};

/// Remembers the nodes that a piece of road was built from.
class RoadMeshSegment : public AuthoringComponent {
public:
  static void Register(engine::Registry& types);

  std::vector<engine::Handle<Node>> nodes;
};

}  // namespace tools
