#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// Holds the views that simulate a phone's ads and dialogs. An ad whose view is missing ends at once.
class MockCanvas : public engine::Component {
public:
  using Action = std::function<void()>;
  using Text = const std::string&;

  static void Register(engine::Registry& types);
  /// None in the game.
  static MockCanvas* Instance() { return instance; }

  static void ShowInterstitial(const Action& callback);
  static void ShowIncentivized(const Action& complete, const Action& notComplete);
  static void ShowRate();
  /// Moves everything out of the notch's way again.
  static void ResetView();

  // These only check that their view is there.
  static void ShowBanner();
  static void HideBanner() { ShowBanner(); }
  static void ShowDialog(Text title, Text message, Text ok, Text cancel, Text more);
  static void Share(Text message, Text imagePath);

private:
  void OnCreate() override;

  static inline engine::Handle<MockCanvas> instance;

  bool stays = false;  ///< For test scenes. Otherwise it removes itself, so that no player can meet it.
};
