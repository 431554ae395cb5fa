#pragma once

#include "engine/scene/Component.h"

/// Pops up when a prestige would pay for more cell boosters than the player has or can afford now.
class PrestigeButton : public engine::Component {
public:
  /// The least time between two checks, in seconds.
  static constexpr double Frequency = 3;

  static void Register(engine::Registry& types);

  void UpdateSuggestState();
  void Show();
  void Hide();
  void ShowPrestige();

private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGoldChanged() { UpdateSuggestState(); }
  void OnPrestigePlusplus();
  /// True once for each surplus that is larger than the last.
  bool ShouldSuggestPrestige();

  engine::Handle<engine::SceneObject> button;

  int getMoreBooster = 0;  ///< The surplus of the last suggestion.
  double ts = 0;           ///< The last check, by the device clock.
  bool clickable = false;
};
