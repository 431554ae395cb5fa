/*
 * Edits a UTF-8 string with a cursor that counts decoded characters, so the text is decoded
 * wherever the two meet. Keys and typing that change the text go through Replace, which sets the
 * cursor and hands the new string to SetText; that refreshes the label and raises onChanged. Moves
 * of the cursor alone end in ShowCaret. WidgetInput holds the focus, and IsFocused asks it afresh
 * each time.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>
#include <utility>

#include "engine/reflection/Registry.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetInput.h"
#include "platform/Platform.h"

namespace engine {

void InputField::Register(Registry& types) {
  types.Class<InputField, Control>("engine.InputField")
      .Field("text", &InputField::text)
      .Field("multiline", &InputField::multiline)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("label", &InputField::label)
      .Field("caret", &InputField::caret)
      .Field("placeholder", &InputField::placeholder)
      .Field("onChanged", &InputField::onChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Property("Text", &InputField::GetText, &InputField::SetText);
}

void InputField::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  // A shorter text pulls the cursor back to its end, before Show places the caret by it.
  cursor = std::min(cursor, utf8::Decode(text).size());
  Show();
  onChanged.Raise(text);
}

bool InputField::IsFocused() const { return WidgetInput::Instance().Focus() == this; }

void InputField::Focus() {
  WidgetInput::Instance().SetFocus(this);
  // Comes after SetFocus, since a field that loses the focus clears this same flag in OnFocusLost.
  platform::Current().screen.wantsTyping = true;
  cursor = utf8::Decode(text).size();
  Show();
}

void InputField::OnPointerClick(const PointerEvent& pointer) {
  if (!Interactable()) return;
  Frame& frame = label->GetFrame();
  // Taken before Focus, which puts the cursor at the end and may slide the label from under the
  // pointer.
  const Vec2 point = frame.FromScreen(pointer.position) - frame.LocalRect().UpperLeft();
  Focus();
  cursor = label->Lines().NearestCaret(point);
  ShowCaret();
}

void InputField::OnKey(platform::Key key) {
  using platform::Key;
  const std::size_t length = utf8::Decode(text).size();
  const auto linesUp = [&](float count) {
    const TextLayout& lines = label->Lines();
    // With type of size 20, Up looks 32 above the caret point and Down 16 below it: a step of 24
    // from a start raised by 8.
    return lines.NearestCaret(lines.CaretPoint(cursor) + Vec2(0, lines.TypeSize() * (count * 1.2f + 0.4f)));
  };
  switch (key) {
    case Key::Backspace:
      if (cursor > 0) Replace(cursor - 1, 1, {});
      break;
    case Key::Delete: Replace(cursor, 1, {}); break;
    case Key::Left: cursor -= cursor > 0; break;
    case Key::Right: cursor += cursor < length; break;
    case Key::Up: cursor = linesUp(1); break;
    case Key::Down: cursor = linesUp(-1); break;
    case Key::Home: cursor = 0; break;
    case Key::End: cursor = length; break;
    case Key::Enter: multiline ? OnTyped("\n") : WidgetInput::Instance().SetFocus(nullptr); break;
    case Key::Back:
    case Key::Tab: WidgetInput::Instance().SetFocus(nullptr); break;
    case Key::None: break;
  }
  ShowCaret();
}

void InputField::OnTyped(std::string_view typed) {
  std::u32string characters = utf8::Decode(typed);
  std::erase_if(characters, [this](char32_t code) { return code < ' ' && (!multiline || code != '\n'); });
  if (characterLimit > 0) {
    // With a limit of 10 and 8 characters present, "abcd" is cut to "ab". A text already over the
    // limit leaves 0, not a negative count that would turn huge in substr.
    const auto room = std::max<std::ptrdiff_t>(characterLimit - std::ssize(utf8::Decode(text)), 0);
    characters = characters.substr(0, room);
  }
  Replace(cursor, 0, characters);
}

void InputField::OnFocusLost() {
  platform::Current().screen.wantsTyping = false;
  Show();
  onEndEdit.Raise(text);
}

void InputField::OnDisable() {
  if (IsFocused()) WidgetInput::Instance().SetFocus(nullptr);
}

void InputField::Replace(std::size_t from, std::size_t count, std::u32string_view with) {
  // Set first, because SetText clamps and shows it. Delete at the end yields an equal text, so
  // SetText returns early and raises nothing.
  cursor = from + with.size();
  SetText(utf8::Encode(utf8::Decode(text).replace(from, count, with)));
}

void InputField::Show() {
  if (!label) return;
  label->SetRich(false);
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
  ShowCaret();
}

void InputField::ShowCaret() {
  if (caret) caret->Owner().SetActive(IsFocused());
  if (!IsFocused()) return label->GetFrame().SetAnchoredPosition(Vec2(0));

  const Vec2 point = label->Lines().CaretPoint(cursor);
  const float size = label->FontSize();
  if (caret) caret->SetAnchoredPosition(point + Vec2(0, size * 0.92f));

  // In a room 200 wide, a caret at 230 slides a single line by -34, to 4 short of the edge; one at
  // 150 leaves it at 0. Several lines slide up instead, once the caret nears the bottom.
  const Vec2 room = label->GetFrame().Size();
  label->GetFrame().SetAnchoredPosition(multiline ? Vec2(0, std::max(size * 0.3f - point.y - room.y, 0.0f))
                                                  : Vec2(std::min(room.x - point.x - 4, 0.0f), 0));
}

}  // namespace engine
