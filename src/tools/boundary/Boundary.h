#pragma once

#include <optional>
#include <vector>

#include "economy/buildings/BlockData.h"
#include "engine/scene/Component.h"

namespace tools {

/// Points that mark where the camera may go, for one block or, with boundaries below it, for several.
class Boundary : public engine::Component {
public:
  /// Tells points on the ground apart, give or take a little.
  struct VEQ {
    bool operator()(engine::Vec3 a, engine::Vec3 b) const;
    std::size_t operator()(engine::Vec3 point) const;
  };

  static void Register(engine::Registry& types);

  std::vector<engine::Vec3> Points() const;
  std::vector<Boundary*> ChildBoundaries() const { return Below(engine::Search::All); }
  std::vector<Boundary*> EnabledBoundaries() const { return Below(engine::Search::Active); }

  /// The convex outline of its own points and those of the enabled boundaries; none for fewer than three.
  const std::optional<std::vector<engine::Vec3>>& Compute();
  /// Takes every active object below it as a point, unless there are boundaries among them.
  void FindAllPoints();
  void AddPoint(engine::Vec3 p);
  void AddCurrentCameraPoint();
  /// Adds the missing corners of the rectangle round the points, as the camera's rig turns them.
  void CreateOtherPoints();
  void ClearAll();

  Boundary* BoundaryByTag(BlockTag tag) const;
  void EnableBlock(BlockTag tag) const { SetBlockActive(tag, true); }
  void DisableBlock(BlockTag tag) const { SetBlockActive(tag, false); }
  void DisableAll() const;

  bool compute = false;
  BlockTag block = BlockTag::None;
  std::vector<engine::Handle<engine::SceneObject>> points;
  std::optional<std::vector<engine::Vec3>> boundaries;  ///< What `Compute` last gave.

private:
  std::vector<Boundary*> Below(engine::Search search) const;
  void SetBlockActive(BlockTag tag, bool active) const;
};

/// The boundary of a whole city.
class CameraBoundary : public Boundary {
public:
  static void Register(engine::Registry& types);

  /// None when the scene has no active one.
  static CameraBoundary* Instance();

private:
  static inline engine::Handle<CameraBoundary> instance;

  engine::Handle<engine::SceneObject> testPoint1;
  engine::Handle<engine::SceneObject> testPoint2;
};

}  // namespace tools
