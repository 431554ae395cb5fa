/*
 * Writes one of two lists of values to their targets. Switch picks the list, and each entry's data
 * is read and converted anew on every call. With bindOnEnable set, enabling does this too, and
 * State, which a subclass may override, makes the choice.
 */
#include "ui/widgets/Switcher.h"

#include <utility>

#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"

void Switcher::Register(engine::Registry& types) {
  types.Class<Binder>("Switcher.Binder")
      .Field("target", &Binder::target)
      .Field("data", &Binder::data)
      .Field("converter", &Binder::converter);
  types.Class<Switcher, engine::Component>("Switcher")
      .Field("bindOnEnable", &Switcher::bindOnEnable)
      .Field("onStates", &Switcher::onStates)
      .Field("offStates", &Switcher::offStates)
      .Property("State", &Switcher::State)
      .Method("Switch", &Switcher::Switch)
      .Method("LogValue", &Switcher::LogValue);
}

void Switcher::Switch(bool state) {
  // The first call initialises the targets of both lists, whichever state it asks for, so a later
  // switch to the other state finds its targets ready.
  if (!std::exchange(didInit, true)) {
    for (Binder& binder : onStates) binder.target.Init();
    for (Binder& binder : offStates) binder.target.Init();
  }
  for (const Binder& binder : state ? onStates : offStates) {
    binder.target.SetValue(binder.converter.Convert(binder.data.Value()));
  }
}

void Switcher::LogValue() const {
  for (const Binder& binder : onStates) Logger::Error<Switcher>("{0}", binder.data.text);
}

void Switcher::OnEnable() {
  if (bindOnEnable) Switch(State());
}
