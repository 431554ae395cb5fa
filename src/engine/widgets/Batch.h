#pragma once

#include "engine/math/Math.h"

namespace engine {

class Painter;
struct View;

/// Sends a painter's triangles to GL. `toClip` starts from the canvas's space.
void DrawBatch(const Painter& painter, const Mat4& toClip, bool depthTest, View& view);

}  // namespace engine
