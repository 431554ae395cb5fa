#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValues.h"

namespace engine {

/// How a mesh is drawn: one or more passes, and the values that their shaders start from.
class Material : public Asset {
public:
  struct Pass {
    Shader* shader = nullptr;
    std::vector<std::string> defines;
    Faces faces = Faces::Solid;
    bool blend = false;  ///< By premultiplied alpha, after all that is opaque, and without writing depth.
    bool twoSided = false;
    int order = 0;  ///< Among the opaque passes, or among the blended ones.

    /// Needs GL.
    ShaderVariant& Variant() const;
    mutable ShaderVariant* compiled = nullptr;
  };

  static void Register(Registry& types);
  void OnLoaded() override;

  std::vector<Pass> passes;
  ShaderValues values;
};

}  // namespace engine
