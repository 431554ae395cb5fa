#include "core/numbers/NumberTypes.h"

#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredFloat.h"
#include "core/numbers/SecuredLong.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Component.h"

namespace {

/// Lets a designer try a number in each table of units. It does nothing in the game.
struct SecuredDoubleUnitViewer : engine::Component {
  enum class UnitFormat { aabb, e, DuTr };

  SecuredDouble value = 1;
  UnitFormat unitFormat = UnitFormat::aabb;
  SecuredDouble multi = 1000;
};

template <Secured T>
void RegisterNumber(engine::Registry& types, std::string_view name) {
  types.Class<T, ISecuredConverible>(name).template AsNumber<typename T::Plain>(
      [](const T& number) { return number.Value(); });
}

}  // namespace

void RegisterNumberTypes(engine::Registry& types) {
  types.Class<ISecuredConverible>("ISecuredConverible");
  RegisterNumber<SecuredDouble>(types, "SecuredDouble");
  RegisterNumber<SecuredFloat>(types, "SecuredFloat");
  RegisterNumber<SecuredInt>(types, "SecuredInt");
  RegisterNumber<SecuredLong>(types, "SecuredLong");

  using Viewer = SecuredDoubleUnitViewer;
  types.Enum<Viewer::UnitFormat>("SecuredDoubleUnitViewer.UnitFormat", {"aabb", "e", "DuTr"});
  types.Class<Viewer, engine::Component>("SecuredDoubleUnitViewer")
      .Field("value", &Viewer::value)
      .Field("unitFormat", &Viewer::unitFormat)
      .Field("multi", &Viewer::multi);
}
