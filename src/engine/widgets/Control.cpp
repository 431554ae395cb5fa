/*
 * Registers the flag twice: as a stored field for data, and as a property that goes through its
 * accessors.
 */
#include "engine/widgets/Control.h"

#include "engine/reflection/Registry.h"

namespace engine {

void Control::Register(Registry& types) {
  types.Class<Control, Widget>("engine.Control")
      .Field("interactable", &Control::interactable)
      .Property("Interactable", &Control::Interactable, &Control::SetInteractable);
}

}  // namespace engine
