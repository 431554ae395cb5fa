/*
 * Plays a timed card in place of a video and reports how it ended. Show instantiates the template,
 * stores the callbacks and draws the first picture; each update then advances `shown` until it
 * reaches Length and Close runs. Closing earlier takes the same path but reports the ad as
 * unwatched.
 */
#include "standins/ads/AdCard.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace standins {
namespace {

engine::Handle<AdCard> showing;

}  // namespace

void AdCard::Register(engine::Registry& types) {
  types.Class<AdCard, engine::Component>("standins.AdCard")
      .Order(-1000)  // Takes the back key before the game sees it.
      .Field("countdown", &AdCard::countdown)
      .Field("progress", &AdCard::progress)
      .Field("rewardNote", &AdCard::rewardNote)
      .Field("hoppers", &AdCard::hoppers)
      .Field("lights", &AdCard::lights)
      .Method("Click", &AdCard::Click)
      .Method("Close", &AdCard::Close);
}

void AdCard::Show(bool rewarded, std::function<void()> onClicked, std::function<void(bool)> onClosed) {
  engine::SceneObject& object = engine::Instantiate(engine::Assets::Load<engine::Template>("AdCard").Root());
  object.KeepAcrossScenes();
  showing = object.Get<AdCard>();
  showing->onClicked = std::move(onClicked);
  showing->onClosed = std::move(onClosed);
  showing->rewardNote->SetActive(rewarded);
  showing->Animate();
}

bool AdCard::IsShowing() { return showing && showing->IsActiveAndEnabled(); }

void AdCard::OnEnable() { engine::Time::Hold(true); }

void AdCard::OnDisable() { engine::Time::Hold(false); }

void AdCard::OnUpdate() {
  engine::Input::ConsumeKey(platform::Key::Back);
  // OnEnable holds game time, so the card has to count unscaled time to reach its end.
  shown += engine::Time::UnscaledDelta();
  shown < Length ? Animate() : Close();
}

void AdCard::Animate() {
  // Rounding up makes the count run from 5 to 1: at 4.2 seconds, 0.8 is left and 1 is shown.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(Length - shown))));
  progress->SetFill(shown / Length);
  for (std::size_t index = 0; index < hoppers.size(); ++index) {
    const float beat = std::sin(shown * 7 - static_cast<float>(index) * 0.9f);
    hoppers[index]->SetLocalScale({1, 1 + 0.14f * std::abs(beat), 1});
    hoppers[index]->SetLocalEulerAngles({0, 0, 7 * beat});
  }
  for (std::size_t index = 0; index < lights.size(); ++index) {
    // The two extra steps light the last lamp before the end: with three lights the thresholds are
    // 1/5, 2/5 and 3/5, which are 1, 2 and 3 seconds.
    lights[index]->SetActive(shown / Length >
                             static_cast<float>(index + 1) / static_cast<float>(lights.size() + 2));
  }
}

void AdCard::Close() {
  // Deactivating first makes IsShowing false before `onClosed` runs, so the handler can show
  // another ad.
  Owner().SetActive(false);
  Owner().Destroy();
  onClosed(shown >= Length);
}

}  // namespace standins
