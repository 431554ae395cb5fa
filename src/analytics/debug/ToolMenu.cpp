/*
 * Builds menus at start by copying template objects. ToolMenu asks the master for the tool's
 * groups and makes one block for each, with a button for every method that is not marked as gui.
 * LanguageMenu makes one button for each supported language. Both use Labelled, which names,
 * captions and activates a copy.
 */
#include "analytics/debug/ToolMenu.h"

#include "core/localisation/LanguageButton.h"
#include "core/localisation/Localizer.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

/// An active copy that bears `label` as its name and its text.
engine::SceneObject& Labelled(const engine::SceneObject& original, engine::SceneObject* parent,
                              const std::string& label) {
  engine::SceneObject& copy = engine::Instantiate(original, parent);
  copy.SetName(label);
  copy.GetInChildren<engine::Text>()->SetText(label);
  // Comes last, so the copy already has its label when it is switched on, and the template itself
  // may stay inactive.
  copy.SetActive(true);
  return copy;
}

}  // namespace

void ToolMenu::Register(engine::Registry& types) {
  types.Class<ToolMenu, engine::Component>("ToolMenu")
      .Field("master", &ToolMenu::master)
      .Field("group", &ToolMenu::group)
      .Field("button", &ToolMenu::button);
}

void ToolMenu::OnStart() {
  // The menu has to sit below the panel that it serves, since the tool is looked for among its
  // parents and then dereferenced.
  const auto* tool = Owner().GetInParents<MasterTool::IToolable>();
  // A tool without groups gets an empty set, and so an empty menu.
  for (const auto& [name, methods] : master->GetGroups(*tool).value_or(MasterTool::Groups())) {
    // The buttons go under the child called Buttons, which the group template must therefore
    // contain.
    engine::SceneObject* buttons = Labelled(*group, &Owner(), name).Find("Buttons");
    for (const MasterTool::ToolMethod& method : methods) {
      if (method.attribute->gui) continue;
      auto& copy = *Labelled(button->Owner(), buttons, method.Label()).Get<engine::Button>();
      // Clicks come long after this loop has ended, so the method is captured by value. The tool
      // is captured as a pointer and must live as long as the button can be clicked.
      copy.onClick.Subscribe(this, [tool, method = method] { method.Invoke(*tool); });
    }
  }
}

void LanguageMenu::Register(engine::Registry& types) {
  // ShowInspectorMenu does nothing when invoked, and its gui flag keeps ToolMenu from making a
  // button for it.
  types.Class<LanguageMenu, engine::Component>("LanguageMenu")
      .Field("button", &LanguageMenu::button)
      .Method("ShowInspectorMenu", [] {})
      .With(MasterTool::MethodAttribute{.group = "Language", .gui = true});
}

void LanguageMenu::OnStart() {
  for (const SystemLanguage language : Localizer::Instance().SupportedLanguages()) {
    // The copies go under the template's own parent, and so stand beside it.
    Labelled(*button, button->Parent(), engine::EnumName(language))
        .Get<LanguageButton>()
        ->SetLanguage(language);
  }
}
