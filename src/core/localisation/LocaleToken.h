#pragma once

#include <string>
#include <vector>

#include "core/binding/DataBinder.h"
#include "core/wiring/IWired.h"
#include "engine/scene/Component.h"

/// Writes a value into a translated pattern. `LocaleToken: Game/Level {0}` fills the text beside it. It keeps
/// the last value, and writes it again in the new words when the language changes or it is shown again.
class LocaleToken : public engine::Component, public IWired {
public:
  static void Register(engine::Registry& types);

  /// The pattern in the current language.
  const std::string& Token();
  void Set(const engine::Value& value);
  std::vector<std::string> LooseEnds() const override;

private:
  static void Read(LocaleToken& token, const engine::Node& node, engine::Reader& reader);

  void OnEnable() override;
  void OnDisable() override;
  void OnLanguageChanged();
  void MarkDirty() { dirty = true; }
  void Write();

  std::string key;
  int priority = 0;
  std::string format = "{0}";
  DataBinder::Member target;
  std::string token = "{0}";
  bool dirty = true;
  engine::Value data;
  bool written = false;  ///< Whether `data` has been given; none is a value too.
};
