#pragma once

#include <string>
#include <vector>

#include "engine/scene/Callbacks.h"
#include "engine/widgets/Control.h"

namespace engine {

class Button;
class Text;

/// Picks one of several options from a list that opens on a tap.
class Dropdown : public Control, public IFocusHandler {
public:
  static void Register(Registry& types);

  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> names);
  /// The index of the chosen option.
  int GetValue() const { return value; }
  /// Raises `onChanged` when it is a change.
  void SetValue(int index);

  void OnPointerClick(const PointerEvent&) override;
  void OnFocusLost() override { Close(); }

  Callbacks<int> onChanged;

private:
  void OnEnable() override;
  void Open();
  void Close();
  void ShowChoice();

  std::vector<std::string> options;
  int value = 0;
  Handle<Text> label;
  Handle<SceneObject> list;  ///< Active while open.
  Handle<Button> item;       ///< Inactive; copied for each option, which its first text shows.
  std::vector<Handle<SceneObject>> rows;
};

}  // namespace engine
