#pragma once

#include "core/binding/IDataProvider.h"
#include "core/launch/CallbackPopup.h"

/// Says that there is a newer version. Either answer lets the launch go on.
class UpdatePopup : public CallbackPopup, public DataProvider {
public:
  static void Register(engine::Registry& types);

  void Accept();
  void NoThanks();
};
