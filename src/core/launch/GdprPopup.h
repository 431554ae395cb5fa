#pragma once

#include <functional>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"

/// Asks for the player's consent, which is only stored. Its data is the function to call with the answer.
class GdprPopup : public Popup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  /// 1 once the player has agreed.
  static int ConsenseState();
  static void SetConsenseState(int state);
  static bool ShouldShowGdpr() { return ConsenseState() == 0; }

  bool ToS_Agreed() const { return tosAgreed; }
  void SetToS_Agreed(bool value);
  bool Iam16() const { return iam16; }
  void SetIam16(bool value);
  bool Consented() const { return tosAgreed && iam16; }

  void OnAgreed();

private:
  void OnBeginShow(const engine::Value& data, bool animated) override;

  bool tosAgreed = true;
  bool iam16 = true;
  std::function<void(bool)> onConsenseChanged;
};
