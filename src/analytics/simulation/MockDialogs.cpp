/*
 * Plays a phone's alert and share sheet with ordinary scene widgets. Showing the dialog fills its
 * labels and stores a callback; a click tells the bootstrap, hides the dialog and then answers
 * that callback once. The share view stores message and picture together and raises its change
 * last, so listeners find the new content.
 */
#include "analytics/simulation/MockDialogs.h"

#include <utility>

#include "analytics/simulation/Flickr.h"
#include "core/launch/Bootstrap.h"
#include "engine/format/Parse.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void EditorDialog::Register(engine::Registry& types) {
  types.Class<EditorDialog, engine::Component>("EditorDialog")
      .Field("dialog", &EditorDialog::dialog)
      .Field("backdrop", &EditorDialog::backdrop)
      .Field("title", &EditorDialog::title)
      .Field("message", &EditorDialog::message)
      .Field("ok", &EditorDialog::ok)
      .Field("cancel", &EditorDialog::cancel)
      .Field("more", &EditorDialog::more)
      .Method("OnClicked", &EditorDialog::OnClicked)
      .Method("Show", [](EditorDialog& self, Words title, Words message, Words ok, Words cancel, Words more) {
        // A dialog shown through reflection has no callback, so only the bootstrap hears of its
        // click.
        self.Show(title, message, ok, cancel, more, {});
      });
}

void EditorDialog::Show(Words titleText, Words messageText, Words okText, Words cancelText, Words moreText,
                        std::function<void(int)> onAnswer) {
  SetVisible(true);
  title->SetText(titleText);
  message->SetText(messageText);
  ok->SetText(okText);
  cancel->SetText(cancelText);
  more->SetText(moreText);
  // Switching the label's parent hides the whole button, not just its words.
  cancel->Owner().Parent()->SetActive(!cancelText.empty());
  more->Owner().Parent()->SetActive(!moreText.empty());
  callback = std::move(onAnswer);
}

void EditorDialog::OnClicked(Words button) {
  if (Bootstrap* bootstrap = Bootstrap::Instance()) bootstrap->OnNativeMessage("dialog:" + button);
  SetVisible(false);
  // The callback is taken out before it runs, so an answer that opens another dialog can store a
  // new callback without losing it. Button "1" reaches the bootstrap as "dialog:1" and the
  // callback as the number 1.
  if (const auto answer = std::exchange(callback, nullptr)) answer(engine::Parse<int>(button));
}

void EditorDialog::SetVisible(bool visible) const {
  dialog->SetActive(visible);
  backdrop->Owner().SetActive(visible);
}

void EditorShare::Register(engine::Registry& types) {
  types.Class<EditorShare, engine::Component>("EditorShare")
      .Field("picture", &EditorShare::picture)
      .Property("Message", [](const EditorShare& self) { return self.content.message; })
      .Method("Share", &EditorShare::Share)
      .Method("Close", &EditorShare::Close);
}

void EditorShare::Share(const std::string& message, const std::string& imagePath) {
  content = {message, LoadPicture(imagePath)};
  picture->SetTexture(content.image);
  Owner().SetActive(true);
  RaiseChanged();
}
