#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// Overrides values of the material for the renderer beside it.
class RPBlockSetter : public engine::Component {
public:
  struct MaterialProperty {
    enum class Type { Int, Float, Color };

    std::string name;
    Type type = Type::Int;  ///< An `Int` is not applied.
    int intV = 0;
    float floatV = 0;
    engine::Color colorV;
  };

  static void Register(engine::Registry& types);

private:
  void OnEnable() override;

  std::vector<MaterialProperty> properties;
};
