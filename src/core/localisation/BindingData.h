#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflection/Value.h"

/// A value written in data. In data: `Hello`, `[Float, 0.5]` or `{kind: Asset, asset: /coin}`.
struct BindingData {
  enum class Kind { Text, Asset, Float, Vector2, Vector3, Vector4, Color, Bool, Int };

  static void Register(engine::Registry& types);

  /// Vectors and colours are numbers joined by bars; a bool is true only as "1".
  engine::Value Value() const;

  Kind kind = Kind::Text;
  std::string text;
  engine::Handle<engine::Asset> asset;
};
