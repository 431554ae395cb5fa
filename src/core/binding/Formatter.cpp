/*
 * Joins a pattern and its parameters into one text. Each setter goes through Change, which stores
 * the part, has Format write the text into the target, then raises the change so that bindings of
 * this component refresh too.
 */
#include "core/binding/Formatter.h"

#include "core/logging/Logger.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

void Formatter::Register(engine::Registry& types) {
  types.Class<Formatter, engine::Component>("Formatter")
      .Field("template", &Formatter::pattern)
      .Field("target", &Formatter::target)
      .Field("p1", &Formatter::p1)
      .Field("p2", &Formatter::p2)
      .Field("p3", &Formatter::p3)
      .Property("Text", &Formatter::Text)
      .Property("Template", &Formatter::Template, &Formatter::SetTemplate)
      .Property("Param1", &Formatter::Param1, &Formatter::SetParam1)
      .Property("Param2", &Formatter::Param2, &Formatter::SetParam2)
      .Property("Param3", &Formatter::Param3, &Formatter::SetParam3)
      .Method("Format", &Formatter::Format);
}

std::string Formatter::Text() const { return engine::Format(pattern, p1, p2, p3); }

void Formatter::Format() {
  // The target is resolved on the first write and again on later ones for as long as it stays
  // invalid; if Init does not help, the error is logged and nothing is written.
  if (!target.IsValid()) target.Init();
  if (!target.IsValid())
    return Logger::Error<Formatter>("Target is not valid (gameObject={0})", Owner().Name());
  target.SetValue(Text());
}

void Formatter::Change(std::string& part, std::string value) {
  part = std::move(value);
  Format();
  RaiseChanged();
}
