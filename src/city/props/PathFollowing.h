#pragma once

#include "engine/math/BezierPath.h"
#include "engine/scene/SceneObject.h"

/// Puts `traveller` so far along a path that is laid out in the space of `frame`.
inline void PlaceOnPath(engine::SceneObject& traveller, const engine::BezierPath& path, float distance,
                        const engine::SceneObject& frame) {
  traveller.SetPosition(frame.ToWorld(path.PointAt(distance)));
  traveller.SetRotation(frame.Rotation() * path.RotationAt(distance));
}
