/*
 * Looks up the link under the pointer and opens it; a tap beside any link does nothing. The
 * required `Text` makes the unchecked `Get` possible.
 */
#include "core/layout/Hyperlink.h"

#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"

void Hyperlink::Register(engine::Registry& types) {
  types.Class<Hyperlink, engine::Component>("Hyperlink").Requires<engine::Text>();
}

void Hyperlink::OnPointerClick(const engine::PointerEvent& pointer) {
  if (const auto link = Owner().Get<engine::Text>()->LinkAt(pointer.position))
    platform::Current().desktop->OpenLink(*link);
}
