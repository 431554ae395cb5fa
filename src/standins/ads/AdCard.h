#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace standins {

/// The "video": an animated card, drawn over everything by the template "AdCard". It takes all input
/// and holds game time while it shows.
class AdCard : public engine::Component {
public:
  static constexpr float Length = 5;  ///< Seconds.

  static void Register(engine::Registry& types);
  /// `onClosed` hears whether it was watched to the end.
  static void Show(bool rewarded, std::function<void()> onClicked,
                   std::function<void(bool watched)> onClosed);
  static bool IsShowing();

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Animate();
  void Click() { onClicked(); }
  void Close();

  engine::Handle<engine::Text> countdown;
  engine::Handle<engine::Image> progress;
  engine::Handle<engine::SceneObject> rewardNote;
  std::vector<engine::Handle<engine::SceneObject>> hoppers;  ///< They bounce, each a beat after the last.
  std::vector<engine::Handle<engine::SceneObject>> lights;   ///< They come on one by one.

  std::function<void()> onClicked;
  std::function<void(bool)> onClosed;
  float shown = 0;
};

}  // namespace standins
