/*
 * Writes translated texts to a list of targets, on being enabled and on each language change while
 * enabled. The list comes from the `targets` field or from shorthand with one line for each text.
 * Targets are resolved on creation, before the first Localize needs them.
 */
#include "core/localisation/Localizable.h"

#include "core/events/EventDispatcher.h"
#include "core/localisation/Localizer.h"
#include "core/logging/Logger.h"
#include "core/wiring/Shorthand.h"
#include "engine/assets/Reader.h"
#include "engine/reflection/Registry.h"

void Localizable::Register(engine::Registry& types) {
  types.Class<Target>("Localizable.Target")
      .Field("key", &Target::key)
      .Field("target", &Target::target)
      .Field("converter", &Target::converter);
  types.Class<Localizable, engine::Component>("Localizable")
      .Field("priority", &Localizable::priority)
      .Field("targets", &Localizable::targets)
      .Method("Localize", &Localizable::Localize)
      .ReadWith(Read);
}

void Localizable::Read(Localizable& localizable, const engine::Node& node, engine::Reader& reader) {
  const std::vector<engine::Node> lines = shorthand::ReadOwnFields(localizable, node, reader);
  if (lines.empty()) return;
  // Both forms fill the same list, so the shorthand lines would overwrite targets read from the
  // field.
  if (!localizable.targets.empty()) node.Fail("give either targets or one line for each text");

  localizable.targets.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Keys have blanks in them, so a bar sets the converter apart.
    const std::string& text = lines[i].Text();
    const std::size_t bar = text.find(" | ");
    Target& target = localizable.targets[i];
    // In "Shop/Notice | X" the bar is found at 11, so the key is the first 11 characters and the
    // converter starts at 14. Without a bar the whole line is the key.
    target.key = text.substr(0, bar);
    if (bar != std::string::npos) target.converter = DataConverter::Parse(text.substr(bar + 3), lines[i]);
    target.target.Read(lines[i], lines[i].key, reader);
  }
}

void Localizable::RebindTarget() {
  for (Target& each : targets) each.target.Init();
}

void Localizable::OnEnable() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::LanguageChanged, this, &Localizable::Localize,
                                          priority);
  // Catches up with a language change that was missed while disabled.
  Localize();
}

void Localizable::OnDisable() {
  EventDispatcher::Instance().RemoveListener(Pellum::EventType::LanguageChanged, this,
                                             &Localizable::Localize);
}

void Localizable::Localize() {
  for (const auto& [key, target, converter] : targets) {
    const LocaleEntry* entry = Localizer::Instance().Get(key);
    if (target.IsValid() && entry) {
      target.SetValue(converter.Convert(entry->Value()));
    } else {
      // An invalid target is reported ahead of a missing translation, and the loop goes on to the
      // remaining targets.
      const char* problem = target.IsValid() ? "No translation" : "Target is not valid";
      Logger::Error<Localizable>(&Owner(), "{0} (key={1}, gameObject={2})", problem, key, Owner().Name());
    }
  }
}

// Unlike Localize, this reports both problems of a target, and it writes nothing.
std::vector<std::string> Localizable::LooseEnds() const {
  std::vector<std::string> ends;
  for (const Target& each : targets) {
    if (!Localizer::Instance().Get(each.key)) ends.push_back("no text " + each.key);
    if (!each.target.CanWrite()) ends.push_back("cannot write " + each.target.member);
  }
  return ends;
}
