/*
 * Shows a system-style alert built from a template and passes the number of the pressed button to
 * a callback. Show fills in the texts and hides unused buttons; a press or the back key then ends
 * in Press, which closes the alert and answers.
 */
#include "standins/plugin/SystemAlert.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"

namespace standins {

void SystemAlert::Register(engine::Registry& types) {
  constexpr int BeforeTheGameHearsTheBackKey = -1000;
  types.Class<SystemAlert, engine::Component>("standins.SystemAlert")
      .Order(BeforeTheGameHearsTheBackKey)
      .Field("title", &SystemAlert::title)
      .Field("message", &SystemAlert::message)
      .Field("buttons", &SystemAlert::buttons)
      .Method("Press", &SystemAlert::Press);
}

void SystemAlert::Show(const Content& content, std::function<void(int)> answer) {
  // Closing directly, without Press, is what leaves the replaced alert's callback uncalled.
  if (auto* showing = engine::World::Instance().Find<SystemAlert>()) showing->Close();

  auto& object = engine::Instantiate(engine::Assets::Load<engine::Template>("SystemAlert").Root());
  object.KeepAcrossScenes();
  SystemAlert& alert = *object.Get<SystemAlert>();
  alert.answer = std::move(answer);
  alert.title->SetText(content.title);
  alert.title->Owner().SetActive(!content.title.empty());
  alert.message->SetText(content.message);
  for (const Choice choice : {Ok, Cancel, More}) {
    const std::string& label = content.buttons[choice];
    // The first button is there even without a text: an alert must have a way out.
    if (!label.empty()) alert.buttons[choice]->GetInChildren<engine::Text>()->SetText(label);
    alert.buttons[choice]->SetActive(!label.empty() || choice == Ok);
  }
}

void SystemAlert::OnUpdate() {
  if (!engine::Input::KeyPressed(platform::Key::Back)) return;
  // Consumed so that components updated after this one do not act on the same key press.
  engine::Input::ConsumeKey(platform::Key::Back);
  Press(buttons[Cancel]->ActiveSelf() ? Cancel : Ok);
}

void SystemAlert::Press(int choice) {
  // Closed before answering, so that a callback which shows another alert does not meet this one
  // still active. The callback is read after Close, so Destroy must leave the component alive
  // until then.
  Close();
  answer(choice);
}

void SystemAlert::Close() {
  Owner().SetActive(false);
  Owner().Destroy();
}

}  // namespace standins
