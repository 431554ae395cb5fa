#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// One value of a shader.
struct MaterialProperty {
  enum class Type { Int, Float, Color };

  std::string name;
  Type type = Type::Float;
  int intV = 0;
  float floatV = 0;
  engine::Color colorV;
};

/// Blends one mesh of a building between its dark and its lit shader values.
class BuildingDecorate : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Simulate(float alpha);
  /// These two take their values from the mesh's material.
  void SetDark() { darkProperties = Capture(); }
  void SetLight() { lightProperties = Capture(); }
  void ClearPropertyBlock();
  /// Whether it appears in the building's portrait.
  bool Preview() const { return preview; }

private:
  static constexpr std::array<std::string_view, 4> floatProps{"_DiffuseStrength", "_AmbientStrength",
                                                              "_ShadowStrength", "_LightFactor"};
  /// Captured with the others, though no mesh of ours blends a colour yet.
  static constexpr std::array<std::string_view, 0> colorProps{};

  std::vector<MaterialProperty> Capture() const;

  bool encapsulated = true;  ///< Kept for the authoring tools; the game does not read it.
  bool preview = true;
  std::vector<MaterialProperty> darkProperties{{.name = "_LightFactor", .floatV = 0}};
  std::vector<MaterialProperty> lightProperties{{.name = "_LightFactor", .floatV = 1}};
};
