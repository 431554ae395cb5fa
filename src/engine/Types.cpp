#include "engine/Types.h"

#include "engine/assets/Template.h"
#include "engine/math/MathTypes.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace engine {

void RegisterEngineTypes(Registry& types) {
  types.Class<Object>("engine.Object");
  RegisterMathTypes(types);

  SceneObject::Register(types);
  Component::Register(types);
  CallList::Register(types);

  Asset::Register(types);
  types.Class<Template, Asset>("engine.Template");
}

}  // namespace engine
