#pragma once

#include <vector>

#include "core/localisation/SystemLanguage.h"
#include "engine/scene/Component.h"

/// Marks the button of the language that is on, as the popup opens and whenever the player switches,
/// so that a stranger sees which one is chosen.
class LanguageChoice : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  SystemLanguage language = SystemLanguage::English;
  std::vector<engine::Handle<engine::SceneObject>> marks;  ///< Shown while `language` is on.
};
