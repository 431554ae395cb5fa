#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/PoppingButton.h"

class BulbKingController;

/// The button that is up while the king sits on his throne.
class BulbKingUI final : public engine::Component, public PoppingButton {
public:
  static void Register(engine::Registry& types);

  void Show();
  void OnBulbKingClicked();

  BulbKingController& KingController() const;

private:
  void OnStart() override;
};
