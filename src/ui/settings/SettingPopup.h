#pragma once

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

namespace engine {
class Frame;
}

/// The player's switches, and the way to support, the other games and the game's information.
class SettingPopup : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  void ShowGameInfo() const;
  void MoreGames() const;
  void SendFeedBack() const;
  /// Opens the privacy policy.
  void GoToCali() const;
  void Close();
  void OnCloseByBackPhysics() override { Close(); }

  void OnPurchased(int /*key*/, const engine::Value& /*data*/) { Dismiss(false); }
  /// Makes the popup as high as its content needs.
  void Resize(const engine::Value& ignored) const;

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnBeginDismiss(bool animated, float seconds) override;

  engine::Handle<engine::Frame> content;
};
