/*
 * Passes each incoming value through a converter and writes the result into a bound member,
 * initialising that binding on the first write unless Init was called before.
 */
#include "ui/widgets/ValueSetter.h"

#include "engine/reflection/Registry.h"

void ValueSetter::Register(engine::Registry& types) {
  types.Class<ValueSetter, engine::Component>("ValueSetter")
      .Field("converter", &ValueSetter::converter)
      .Field("target", &ValueSetter::target)
      .Method("Init", &ValueSetter::Init)
      .Method("Set", &ValueSetter::Set);
}

void ValueSetter::Init() {
  target.Init();
  didInit = true;
}

void ValueSetter::Set(const engine::Value& data) {
  if (!didInit) Init();
  target.SetValue(converter.Convert(data));
}
