/*
 * Ties a widget to the frame on its own object, looked up on first use and then kept.
 */
#include "engine/widgets/Widget.h"

#include "engine/reflection/Registry.h"

namespace engine {

void Widget::Register(Registry& types) { types.Class<Widget, Component>("engine.Widget").Requires<Frame>(); }

Frame& Widget::GetFrame() const {
  if (!frame) frame = Owner().Get<Frame>();
  return *frame;
}

}  // namespace engine
