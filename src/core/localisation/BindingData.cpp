/*
 * Turns text from data into a typed value. Reading stores the kind and the raw text, and the text
 * is parsed on each call of Value, so a Float or Int that does not parse gives 0 there and raises
 * no error on loading.
 */
#include "core/localisation/BindingData.h"

#include "core/scheduling/Extensions.h"
#include "engine/assets/Reader.h"
#include "engine/format/Parse.h"
#include "engine/math/Color.h"
#include "engine/reflection/Registry.h"

void BindingData::Register(engine::Registry& types) {
  // The names stand in the order of the enumerators, so a new kind goes at the same place in both.
  types.Enum<Kind>("BindingData.Kind",
                   {"Text", "Asset", "Float", "Vector2", "Vector3", "Vector4", "Color", "Bool", "Int"});
  types.Class<BindingData>("BindingData")
      .Field("kind", &BindingData::kind)
      .Field("text", &BindingData::text)
      .Field("asset", &BindingData::asset)
      .ReadWith([](BindingData& data, const engine::Node& node, engine::Reader& reader) {
        // Bare text leaves the kind as it was, which is Text by default.
        if (!node.IsText()) return reader.ReadFields(node, data);
        data.text = node.Text();
      });
}

engine::Value BindingData::Value() const {
  switch (kind) {
    case Kind::Asset: return asset;
    case Kind::Float: return engine::TryParse<float>(text).value_or(0);
    case Kind::Vector2: return Extensions::ToVector2(text);
    case Kind::Vector3: return Extensions::ToVector3(text);
    case Kind::Vector4: return Extensions::ToVector4(text);
    case Kind::Color: {
      const engine::Vec4 channels = Extensions::ToVector4(text);
      return engine::Color{channels.x, channels.y, channels.z, channels.w};
    }
    case Kind::Bool: return text == "1";
    case Kind::Int: return engine::TryParse<int>(text).value_or(0);
    default: return text;
  }
}
