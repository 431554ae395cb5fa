/*
 * Copies a list of named values into the block of the renderer beside it, each time the component
 * is enabled. The list is filled through reflection, and a change to it shows only after the next
 * enabling.
 */
#include "ui/widgets/RPBlockSetter.h"

#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "engine/render/MeshRenderer.h"

void RPBlockSetter::Register(engine::Registry& types) {
  types.Enum<MaterialProperty::Type>("RPBlockSetter.MaterialProperty.Type", {"Int", "Float", "Color"});
  types.Class<MaterialProperty>("RPBlockSetter.MaterialProperty")
      .Field("name", &MaterialProperty::name)
      .Field("type", &MaterialProperty::type)
      .Field("intV", &MaterialProperty::intV)
      .Field("floatV", &MaterialProperty::floatV)
      .Field("colorV", &MaterialProperty::colorV);
  types.Class<RPBlockSetter, engine::Component>("RPBlockSetter")
      .Field("properties", &RPBlockSetter::properties);
}

void RPBlockSetter::OnEnable() {
  auto* renderer = Owner().Get<engine::MeshRenderer>();
  // With no renderer there is nothing to write to, so the error is logged and the list is left
  // alone.
  if (!renderer) return Logger::Error<RPBlockSetter>("No Renderer found");

  for (const MaterialProperty& property : properties) {
    const engine::ShaderName name(property.name);
    // The type decides which field is read: a Float entry with floatV at 0.5 writes 0.5 and
    // ignores its colorV.
    if (property.type == MaterialProperty::Type::Color) renderer->block.Set(name, property.colorV);
    if (property.type == MaterialProperty::Type::Float) renderer->block.Set(name, property.floatV);
  }
}
