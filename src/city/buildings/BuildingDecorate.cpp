/*
 * Blends a mesh between two stored sets of shader values, writing the result to the renderer's own
 * block and leaving the material alone. The sets are captured from the material, one for dark and
 * one for light.
 */
#include "city/buildings/BuildingDecorate.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/Registry.h"
#include "engine/render/MeshRenderer.h"

void BuildingDecorate::Register(engine::Registry& types) {
  types.Enum<MaterialProperty::Type>("MaterialProperty.Type", {"Int", "Float", "Color"});
  types.Class<MaterialProperty>("MaterialProperty")
      .Field("name", &MaterialProperty::name)
      .Field("type", &MaterialProperty::type)
      .Field("intV", &MaterialProperty::intV)
      .Field("floatV", &MaterialProperty::floatV)
      .Field("colorV", &MaterialProperty::colorV);
  types.Class<BuildingDecorate, engine::Component>("BuildingDecorate")
      .Requires<engine::MeshRenderer>()
      .Field("encapsulated", &BuildingDecorate::encapsulated)
      .Field("preview", &BuildingDecorate::preview)
      .Field("darkProperties", &BuildingDecorate::darkProperties)
      .Field("lightProperties", &BuildingDecorate::lightProperties);
}

// A value missing from either set is skipped, so with the default sets only _LightFactor is
// blended. From 0.2 in the dark to 1 in the light, an alpha of 0.25 gives 0.4; an alpha beyond 0
// to 1 is clamped.
void BuildingDecorate::Simulate(float alpha) {
  engine::ShaderValues& block = Owner().Get<engine::MeshRenderer>()->block;
  for (const std::string_view name : floatProps) {
    const auto dark = std::ranges::find(darkProperties, name, &MaterialProperty::name);
    const auto light = std::ranges::find(lightProperties, name, &MaterialProperty::name);
    if (dark == darkProperties.end() || light == lightProperties.end()) continue;
    block.Set(name, std::lerp(dark->floatV, light->floatV, engine::Clamp01(alpha)));
  }
}

// Reads the material and not the block, so a blend left there by Simulate does not leak into the
// captured set.
std::vector<MaterialProperty> BuildingDecorate::Capture() const {
  const engine::ShaderValues& values = Owner().Get<engine::MeshRenderer>()->material->values;
  std::vector<MaterialProperty> captured;
  captured.reserve(floatProps.size() + colorProps.size());
  for (const std::string_view name : floatProps)
    captured.push_back({.name = std::string(name), .floatV = values.GetFloat(name)});
  for (const std::string_view name : colorProps)
    captured.push_back(
        {.name = std::string(name), .type = MaterialProperty::Type::Color, .colorV = values.GetColor(name)});
  return captured;
}

// Drops every override, including those that others have put in the same block.
void BuildingDecorate::ClearPropertyBlock() { Owner().Get<engine::MeshRenderer>()->block.Clear(); }
