#pragma once

#include "engine/scene/Component.h"

/// Faces one way, whatever its parents do.
class BillBoard : public engine::Component {
public:
  static void Register(engine::Registry& types);

private:
  void OnLateUpdate() override { Owner().SetRotation(engine::Euler(rotation)); }

  engine::Vec3 rotation{0};
};
