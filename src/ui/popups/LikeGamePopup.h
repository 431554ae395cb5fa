#pragma once

#include "core/popups/Popup.h"

/// Asks whether the player likes the game. Its data is the level that was reached.
class LikeGamePopup : public Popup {
public:
  static void Register(engine::Registry& types);

  /// Leads on to the store's review.
  void ILikeIt();
  /// For the makers: shows it for a sample level.
  void SimpleShow();

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;

  int level = 0;
};
