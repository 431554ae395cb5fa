#pragma once

#include "engine/render/MeshData.h"
#include "tools/models/shapes/Shape.h"

namespace tools::models {

/// The shape as the renderer takes it: equal corners shared, and every window told from its neighbours.
engine::MeshData ToMesh(const Shape& shape);

}  // namespace tools::models
