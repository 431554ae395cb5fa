#pragma once

#include <string>

#include "engine/scene/Callbacks.h"
#include "engine/widgets/Control.h"

namespace engine {

class Text;

/// A place to type one line, or several.
class InputField : public Control, public IFocusHandler {
public:
  static void Register(Registry& types);

  const std::string& GetText() const { return text; }
  /// Raises `onChanged` when it is a change.
  void SetText(std::string value);
  bool IsFocused() const;
  void Focus();

  void OnPointerClick(const PointerEvent& pointer) override;
  void OnKey(platform::Key key) override;
  void OnTyped(std::string_view typed) override;
  void OnFocusLost() override;

  Callbacks<const std::string&> onChanged;
  Callbacks<const std::string&> onEndEdit;

private:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void Replace(std::size_t from, std::size_t count, std::u32string_view with);
  void Show();
  void ShowCaret();

  std::string text;
  bool multiline = false;
  int characterLimit = 0;  ///< 0 is none.
  Handle<Text> label;      ///< Fills a clipping parent, and slides to keep the caret in view.
  Handle<Frame> caret;     ///< A child of the label, anchored top-left.
  Handle<SceneObject> placeholder;
  std::size_t cursor = 0;  ///< In characters.
};

}  // namespace engine
