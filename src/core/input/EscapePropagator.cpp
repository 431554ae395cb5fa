/*
 * On the frame the back key goes down, walks `responders` in list order and stops at the first
 * that reports the key as used.
 */
#include "core/input/EscapePropagator.h"

#include "core/input/IEscapeResponder.h"
#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Input.h"

namespace {

// An entry may be a scene object carrying a responder, or the responder itself. An empty entry
// fails both casts and gives null.
IEscapeResponder* ResponderOf(engine::Object* entry) {
  const auto* object = dynamic_cast<engine::SceneObject*>(entry);
  return object ? object->Get<IEscapeResponder>() : dynamic_cast<IEscapeResponder*>(entry);
}

}  // namespace

void EscapePropagator::Register(engine::Registry& types) {
  types.Class<IEscapeResponder>("IEscapeResponder");
  types.Class<EscapePropagator, engine::Component>("EscapePropagator")
      .Field("responders", &EscapePropagator::responders);
}

void EscapePropagator::OnUpdate() {
  if (!engine::Input::KeyPressed(platform::Key::Back)) return;
  for (engine::Object* entry : responders) {
    IEscapeResponder* responder = ResponderOf(entry);
    // A bad entry is logged and passed over, so those after it still get the key.
    if (!responder) Logger::Error<EscapePropagator>("{0} is not a IEscapeResponder", entry);
    if (responder && responder->HandleEscape()) return;
  }
}
