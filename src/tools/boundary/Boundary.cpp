/*
 * Gathers marker points from scene objects and turns them into the convex outline of the camera's
 * area. Points are child objects: the Add methods create them, FindAllPoints takes them into the
 * list, and Compute reads their positions together with those of enabled boundaries below. Blocks
 * are switched by activating the child boundary that carries their tag, which changes what the
 * next Compute includes.
 */
#include "tools/boundary/Boundary.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "city/camera/CameraController.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "tools/geometry/ConvexHull.h"

namespace tools {
namespace {

using engine::SceneObject;
using engine::Vec3;

const SceneObject* FindCameraRig() {
  const auto* controller = engine::World::Instance().Find<CameraController>();
  if (!controller) platform::log::Error("No camera");
  return controller ? &controller->Owner() : nullptr;
}

void CollectActive(const SceneObject& parent, std::vector<engine::Handle<SceneObject>>& found) {
  for (const auto& child : parent.Children()) {
    // An inactive object is skipped together with everything below it.
    if (!child->ActiveSelf()) continue;
    found.emplace_back(child.get());
    CollectActive(*child, found);
  }
}

}  // namespace

// Height is ignored: (1, 0, 2) and (1.04, 5, 2) count as the same point.
bool Boundary::VEQ::operator()(Vec3 a, Vec3 b) const {
  return std::abs(a.x - b.x) < 0.05f && std::abs(a.z - b.z) < 0.05f;
}

std::size_t Boundary::VEQ::operator()(Vec3 point) const {
  return std::hash<float>()(point.x) ^ std::hash<float>()(point.z);
}

void Boundary::Register(engine::Registry& types) {
  types.Class<Boundary, engine::Component>("Boundary")
      .Field("compute", &Boundary::compute)
      .Field("block", &Boundary::block)
      .Field("points", &Boundary::points);
}

std::vector<Vec3> Boundary::Points() const {
  std::vector<Vec3> positions;
  for (const auto& point : points) {
    // Handles whose object is gone are skipped, so the result can be shorter than the list.
    if (point) positions.push_back(point->Position());
  }
  return positions;
}

std::vector<Boundary*> Boundary::Below(engine::Search search) const {
  std::vector<Boundary*> found = Owner().GetAllInChildren<Boundary>(search);
  // The search can return this boundary too, which must not count as its own child.
  std::erase(found, this);
  return found;
}

const std::optional<std::vector<Vec3>>& Boundary::Compute() {
  std::vector<Boundary*> sources = EnabledBoundaries();
  sources.push_back(this);
  std::vector<Vec3> all;
  for (const Boundary* source : sources) {
    for (const Vec3 point : source->Points()) {
      // Drops exact duplicates, such as a corner shared by two blocks, before the hull is built.
      if (std::ranges::count(all, point) == 0) all.push_back(point);
    }
  }
  // The result is a reference to the member, so the next Compute changes what an earlier caller
  // holds.
  return boundaries = ConvexHull::Compute(all);
}

void Boundary::FindAllPoints() {
  // Disabled child boundaries count here as well, so a parent of blocks keeps its list even with
  // all of them off.
  if (!ChildBoundaries().empty()) return;
  points.clear();
  CollectActive(Owner(), points);
}

// The new object is not put into `points`; FindAllPoints has to run before Compute takes it in.
void Boundary::AddPoint(Vec3 p) { SceneObject::Create("Point", &Owner()).SetPosition(p); }

void Boundary::AddCurrentCameraPoint() {
  if (const SceneObject* rig = FindCameraRig()) AddPoint(rig->Position());
}

void Boundary::CreateOtherPoints() {
  const SceneObject* rig = FindCameraRig();
  std::vector<Vec3> mapped = Points();
  if (!rig || mapped.empty()) return;
  // The rectangle is built along the axes of this mapped space, and its corners go back through
  // ToLocal.
  for (Vec3& point : mapped) point = rig->ToWorld(point);

  Vec3 low = mapped.front(), high = low;
  for (const Vec3 point : mapped) {
    low = min(low, point);
    high = max(high, point);
  }
  for (const Vec3 corner :
       {Vec3(low.x, 0, low.z), Vec3(low.x, 0, high.z), Vec3(high.x, 0, high.z), Vec3(high.x, 0, low.z)}) {
    // With mapped points (0, 0, 0), (4, 0, 0) and (4, 0, 3), only the corner (0, 0, 3) is missing
    // and gets added.
    if (std::ranges::none_of(mapped, std::bind_front(VEQ(), corner))) AddPoint(rig->ToLocal(corner));
  }
}

void Boundary::ClearAll() {
  // The loop below ends when no children are left, so it needs DestroyNow to remove each one at
  // once. Child boundaries go too.
  points.clear();
  while (!Owner().Children().empty()) Owner().Children().back()->DestroyNow();
}

Boundary* Boundary::BoundaryByTag(BlockTag tag) const {
  // Inactive children are included, or a disabled block could not be found to enable it again. The
  // first match wins.
  const std::vector<Boundary*> children = ChildBoundaries();
  const auto found = std::ranges::find(children, tag, &Boundary::block);
  return found == children.end() ? nullptr : *found;
}

void Boundary::SetBlockActive(BlockTag tag, bool active) const {
  if (const Boundary* boundary = BoundaryByTag(tag)) boundary->Owner().SetActive(active);
}

void Boundary::DisableAll() const {
  for (const Boundary* boundary : ChildBoundaries()) boundary->Owner().SetActive(false);
}

void CameraBoundary::Register(engine::Registry& types) {
  types.Class<CameraBoundary, Boundary>("CameraBoundary")
      .Field("testPoint1", &CameraBoundary::testPoint1)
      .Field("testPoint2", &CameraBoundary::testPoint2);
}

CameraBoundary* CameraBoundary::Instance() {
  // The handle is kept between calls and looked up again once it no longer points to a live
  // object.
  if (!instance) instance = engine::World::Instance().Find<CameraBoundary>();
  return instance.Get();
}

}  // namespace tools
