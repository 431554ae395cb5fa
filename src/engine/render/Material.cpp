/*
 * Registers materials for loading, checks their passes and finds the shader variant of each pass
 * on demand.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/reflection/Registry.h"

namespace engine {

void Material::Register(Registry& types) {
  types.Class<Pass>("engine.Material.Pass")
      .Field("shader", &Pass::shader)
      .Field("defines", &Pass::defines)
      .Field("faces", &Pass::faces)
      .Field("blend", &Pass::blend)
      .Field("twoSided", &Pass::twoSided)
      .Field("order", &Pass::order);
  types.Class<Material, Asset>("engine.Material")
      .Field("passes", &Material::passes)
      .Field("values", &Material::values);
}

void Material::OnLoaded() {
  for (const Pass& pass : passes) {
    // Variant follows this pointer without a check of its own.
    if (!pass.shader) throw std::runtime_error("Every pass needs a shader");
  }
}

ShaderVariant& Material::Pass::Variant() const {
  // The variant is kept after the first call, so later changes to `shader` or `defines` have no
  // effect on this pass.
  if (!compiled) compiled = &shader->Variant(defines);
  return *compiled;
}

}  // namespace engine
