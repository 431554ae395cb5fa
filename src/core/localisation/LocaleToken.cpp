/*
 * Works in two steps: the translation, put through `format`, gives a pattern, and the last value
 * set fills that pattern. The pattern is cached until a language change, a disable or an enable
 * marks it dirty. Set stores the value and writes at once; later rewrites happen only if a value
 * has been set.
 */
#include "core/localisation/LocaleToken.h"

#include "core/events/EventDispatcher.h"
#include "core/localisation/Localizer.h"
#include "core/logging/Logger.h"
#include "engine/assets/Reader.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

void LocaleToken::Register(engine::Registry& types) {
  types.Class<LocaleToken, engine::Component>("LocaleToken")
      .Field("key", &LocaleToken::key)
      .Field("priority", &LocaleToken::priority)
      .Field("format", &LocaleToken::format)
      .Field("target", &LocaleToken::target)
      .Property("Token", &LocaleToken::Token)
      .Method("Set", &LocaleToken::Set)
      .ReadWith(Read);
}

void LocaleToken::Read(LocaleToken& token, const engine::Node& node, engine::Reader& reader) {
  if (node.IsText()) {
    token.key = node.Text();
  } else {
    reader.ReadFields(node, token);
  }
  // Bare text and fields that leave out the target still need one, so it is read here.
  if (node.IsText() || !node.Find("target")) token.target.Read(node, "", reader);
}

void LocaleToken::OnEnable() {
  EventDispatcher::Instance().AddListener(Pellum::EventType::LanguageChanged, this,
                                          &LocaleToken::OnLanguageChanged, priority);
  OnLanguageChanged();  // The language may have changed while it was not listening.
}

void LocaleToken::OnDisable() {
  EventDispatcher::Instance().RemoveListener(Pellum::EventType::LanguageChanged, this,
                                             &LocaleToken::OnLanguageChanged);
  // Language changes go unheard from here on, so the cached pattern may go stale.
  MarkDirty();
}

void LocaleToken::OnLanguageChanged() {
  MarkDirty();
  // A value that has not changed since would otherwise stay in the old words until it next does.
  if (written) Write();
}

const std::string& LocaleToken::Token() {
  if (!dirty) return token;
  if (const LocaleEntry* entry = Localizer::Instance().Get(key)) {
    token = engine::Format(format, entry->Value());
  } else {
    Logger::Error<LocaleToken>(&Owner(), "No translation (key={0}, gameObject={1})", key, Owner().Name());
  }
  // Cleared after a failure too, so that a missing key is not logged on every write. The earlier
  // pattern, at first "{0}", stays in use.
  dirty = false;
  return token;
}

void LocaleToken::Set(const engine::Value& value) {
  data = value;
  written = true;
  Write();
}

void LocaleToken::Write() {
  if (!target.IsValid()) target.Init();
  if (!target.IsValid())
    return Logger::Error<LocaleToken>("Target is not valid (gameObject={0})", Owner().Name());
  // With `format` "{0}" and the translation "Level {0}", the pattern is "Level {0}", and the value
  // 7 writes "Level 7".
  target.SetValue(engine::Format(Token(), data));
}

std::vector<std::string> LocaleToken::LooseEnds() const {
  if (!Localizer::Instance().Get(key)) return {"no text " + key};
  if (!target.CanWrite()) return {"cannot write " + target.member};
  return {};
}
