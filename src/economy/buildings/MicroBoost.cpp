/*
 * Describes a milestone to the registry and to the player, and supplies the factor that
 * BuildingData adds to a product on activation and removes on deactivation.
 */
#include "economy/buildings/MicroBoost.h"

#include "core/localisation/T.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

void MicroBoost::Register(engine::Registry& types) {
  types.Enum<MicroType>("BuildingData.MicroType", {"Speed", "Money"});
  types.Class<MicroBoost>("BuildingData.MicroBoost")
      .Field("level", &MicroBoost::level)
      .Field("type", &MicroBoost::type)
      .Field("multiplier", &MicroBoost::multiplier)
      .Field("evolved", &MicroBoost::evolved)
      .Property("Description", &MicroBoost::Description)
      .Property("Activated", &MicroBoost::Activated)
      .Property("EvoledIndex", &MicroBoost::EvoledIndex);
}

std::string MicroBoost::Description() const {
  return engine::Format(T::_(type == MicroType::Money ? "AdBoost/x{0} profit" : "Game/x{0} Speed"),
                        multiplier);
}

Parameter& MicroBoost::Parameter() {
  // Created on first use and then kept, so that adding and removing refer to the same object. A
  // multiplier changed later does not reach it.
  if (!parameter) {
    // A speed multiplier of 2 becomes 0.5, which cuts a cycle of 5 seconds to 2.5.
    parameter = std::make_shared<::Parameter>(
        engine::Format("Level {0} x{1} {2}", level, multiplier, engine::EnumName(type)),
        type == MicroType::Money ? multiplier : 1 / multiplier);
  }
  return *parameter;
}
