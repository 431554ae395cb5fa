/*
 * Small components that bindings write into, and two that sit beside a provider for debugging.
 * Their registered methods take one value each, so a binding can name them as its target:
 * `Activate` switches an object, while `Clear` and `Append` gather several values into one text or
 * log message. A gathered text depends on the order of the calls, with `Clear` first to drop what
 * the last round left.
 */
#include "core/binding/Companions.h"

#include "core/logging/Logger.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"

void GameObjectActivator::Register(engine::Registry& types) {
  types.Class<GameObjectActivator, engine::Component>("GameObjectActivator")
      .Field("activeTrigger", &GameObjectActivator::activeTrigger)
      .Field("activated", &GameObjectActivator::activated)
      .Method("Activate", &GameObjectActivator::Activate);
}

void GameObjectActivator::Activate(bool active) {
  Owner().SetActive(active);
  // Fires only on the change from off to on: Activate(true) twice triggers once, and again only
  // after an Activate(false). The object is already switched on by then, so the triggered method
  // finds it active.
  if (active && !activated) activeTrigger.Trigger();
  activated = active;
}

void TextConcat::Register(engine::Registry& types) {
  types.Class<TextConcat, engine::Component>("TextConcat")
      .Requires<engine::Text>()
      .Field("separator", &TextConcat::separator)
      .Method("Clear", &TextConcat::Clear)
      .Method("Append", &TextConcat::Append);
}

void TextConcat::Clear(const engine::Value& data) { Owner().Get<engine::Text>()->SetText(data.ToString()); }

void TextConcat::Append(const engine::Value& data) {
  const std::string& old = Owner().Get<engine::Text>()->GetText();
  // The whole text is built before `Clear` replaces the old one. The first piece gets no
  // separator: "a" and then "b" give "a", a line break and "b".
  Clear(old + (old.empty() ? "" : separator) + data.ToString());
}

void Logify::Register(engine::Registry& types) {
  types.Class<Logify, engine::Component>("Logify")
      .Field("clearFormat", &Logify::clearFormat)
      .Field("separator", &Logify::separator)
      .Field("msg", &Logify::msg)
      .Method("Clear", &Logify::Clear)
      .Method("Append", &Logify::Append)
      .Method("Out", &Logify::Out)
      .Method("Log", &Logify::Log);
}

void Logify::Clear(const engine::Value& data) { msg = engine::Format(clearFormat, data); }

void Logify::Out(const engine::Value& data) {
  // `msg` is kept after logging, so the next `Out` logs the earlier values again unless `Clear`
  // comes between.
  Append(data);
  platform::log::Info(msg);
}

void Logify::Log(const engine::Value& data) const { platform::log::Info(engine::Format(clearFormat, data)); }

void DataProviderDebugger::Register(engine::Registry& types) {
  types.Class<DataProviderDebugger, engine::Component>("DataProviderDebugger")
      .Field("provider", &DataProviderDebugger::provider);
}

void DataProviderDebugger::OnEnable() {
  provider->OnDataChangedEvent.Subscribe(this, [](IDataProvider&, int flags, const engine::Value&) {
    Logger::Error<DataProviderDebugger>("OnDataChanged: {0}", flags);
  });
}

void DataProviderDebugger::OnDisable() {
  // The provider may be gone by the time this is disabled.
  if (provider) provider->OnDataChangedEvent.Unsubscribe(this);
}

void DataBinderDebugger::Register(engine::Registry& types) {
  types.Class<DataBinderDebugger, engine::Component>("DataBinderDebugger")
      .Field("provider", &DataBinderDebugger::provider);
}
