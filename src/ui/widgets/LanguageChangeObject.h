#pragma once

#include "core/localisation/SystemLanguage.h"
#include "engine/scene/Component.h"

/// Shows its object in one language only.
class LanguageChangeObject : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void OnLanguageChanged();

private:
  SystemLanguage language = SystemLanguage::English;
};
