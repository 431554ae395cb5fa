#pragma once

#include "engine/scene/Component.h"

/// Faces one way, whatever its parents do.
class BillBoard : public engine::Component {
public:
  static void Register(engine::Registry& types);

  void Align() { Owner().SetRotation(engine::Euler(rotation)); }

private:
  void OnLateUpdate() override { Align(); }

  engine::Vec3 rotation{0};
};
