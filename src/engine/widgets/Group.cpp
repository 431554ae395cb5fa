/*
 * Registers two widgets that affect what lies below them; the group's settings are each both a
 * field and a property.
 */
#include "engine/widgets/Group.h"

#include "engine/reflection/Registry.h"

namespace engine {

void Group::Register(Registry& types) {
  types.Class<Group, Widget>("engine.Group")
      .Field("alpha", &Group::alpha)
      .Field("interactable", &Group::interactable)
      .Field("blocksPointer", &Group::blocksPointer)
      .Property("Alpha", &Group::Alpha, &Group::SetAlpha)
      .Property("Interactable", &Group::Interactable, &Group::SetInteractable)
      .Property("BlocksPointer", &Group::BlocksPointer, &Group::SetBlocksPointer);
}

// A clip has no settings: its frame is the area that stays visible.
void Clip::Register(Registry& types) { types.Class<Clip, Widget>("engine.Clip"); }

}  // namespace engine
