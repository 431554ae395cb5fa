#pragma once

#include "engine/render/MeshData.h"
#include "tools/models/shapes/Shape.h"

namespace tools::models {

/// The shape as the renderer takes it: equal corners shared, and a halo on every window and lamp.
engine::MeshData ToMesh(const Shape& shape);
void Append(engine::MeshData& mesh, const engine::MeshData& other);

/// A soft round patch of light on the ground.
engine::MeshData LightPool(Vec3 centre, double radius, Paint paint, double strength);
/// A soft round shadow on the ground.
engine::MeshData BlobShadow(Vec3 centre, Vec2 radii, double strength);
/// A soft ball of light in the air.
engine::MeshData Aura(Vec3 centre, double radius, Paint paint, double strength);

}  // namespace tools::models
