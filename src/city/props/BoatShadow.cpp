/*
 * Offsets the shadow from its starting place along a light direction worked out once, in OnCreate.
 * Each update undoes the object's current rotation, so the offset does not turn with it.
 */
#include "city/props/BoatShadow.h"

#include "engine/reflection/Registry.h"
#include "engine/render/MeshRenderer.h"

void BoatShadow::Register(engine::Registry& types) {
  types.Class<BoatShadow, engine::Component>("BoatShadow")
      .Requires<engine::MeshRenderer>()
      .Field("lightRotation", &BoatShadow::lightRotation)
      .Field("shift", &BoatShadow::shift)
      .Field("speed", &BoatShadow::speed)
      .Field("strength", &BoatShadow::strength);
}

void BoatShadow::OnCreate() {
  engine::ShaderValues& block = Owner().Get<engine::MeshRenderer>()->block;
  block.Set("_Strength", strength);
  block.Set("_Speed", speed);
  originLocalPos = Owner().LocalPosition();
  lightDirection = engine::Euler(lightRotation) * engine::Forward;
  // Flattened but not normalized again, so a steeper light shifts less: pitched 60 degrees, it
  // leaves half of `shift`.
  lightDirection.y = 0;
}

void BoatShadow::OnUpdate() {
  // Starts from the stored position each time, so offsets do not add up over frames.
  Owner().SetLocalPosition(originLocalPos + inverse(Owner().Rotation()) * lightDirection * shift);
}
