/*
 * Builds its open list by copying the template item once for each option, and destroys the copies
 * on closing. A tap switches between the two; choosing a row, losing the focus or being enabled
 * closes too. Choices go through `SetValue`, which raises `onChanged` only for a new, valid index.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/reflection/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetInput.h"

namespace engine {

void Dropdown::Register(Registry& types) {
  types.Class<Dropdown, Control>("engine.Dropdown")
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value)
      .Field("label", &Dropdown::label)
      .Field("list", &Dropdown::list)
      .Field("item", &Dropdown::item)
      .Field("onChanged", &Dropdown::onChanged)
      .Property("Value", &Dropdown::GetValue, &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> names) {
  options = std::move(names);
  // An index past the new end falls back to the first option, without raising `onChanged`.
  if (value >= std::ssize(options)) value = 0;
  ShowChoice();
}

void Dropdown::SetValue(int index) {
  if (index == value || index < 0 || index >= std::ssize(options)) return;
  value = index;
  ShowChoice();
  onChanged.Raise(value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  // Only opening asks `Interactable`; an open list can still be closed.
  if (list->ActiveSelf()) {
    Close();
  } else if (Interactable()) {
    Open();
  }
}

void Dropdown::OnEnable() {
  Close();
  ShowChoice();
}

void Dropdown::Open() {
  for (int index = 0; index < std::ssize(options); ++index) {
    Button& row = Instantiate(*item, item->Owner().Parent());
    row.Owner().SetName(options[index]);
    row.Owner().GetInChildren<Text>()->SetText(options[index]);
    row.Owner().SetActive(true);
    row.onClick.Subscribe(this, [this, index] {
      Close();
      SetValue(index);
    });
    rows.emplace_back(&row.Owner());
  }
  list->SetActive(true);
  // Holding the focus is what lets `OnFocusLost` close the list.
  WidgetInput::Instance().SetFocus(this);
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
  // The member is emptied before anything is destroyed, so a nested call finds no rows.
  for (const Handle<SceneObject>& row : std::exchange(rows, {})) {
    if (row) row->Destroy();
  }
}

void Dropdown::ShowChoice() {
  if (label) label->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

}  // namespace engine
