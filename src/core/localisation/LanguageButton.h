/*
 * Pairs one language with the means to switch to it and to tell whether it is current.
 */
#pragma once

#include "core/binding/IDataProvider.h"
#include "core/localisation/SystemLanguage.h"
#include "engine/scene/Component.h"

/// Switches the game to one language.
class LanguageButton : public engine::Component, public DataProvider {
public:
  static void Register(engine::Registry& types);

  SystemLanguage Language() const { return language; }
  void SetLanguage(SystemLanguage value);
  bool Activated() const;
  // The localizer logs an unsupported language and keeps the current one.
  void Activate();

private:
  SystemLanguage language = SystemLanguage::English;
};
