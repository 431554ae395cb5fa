/*
 * Puts a city-wide boost in force by adding one parameter to one of five injected evaluators. The
 * type and the cell flag choose the evaluator, and the choice is made afresh on deactivation, so
 * neither may change while the boost is active. Injection and the cell flag both have to come
 * before activation.
 */
#include "economy/boosters/PremiumBoosterFinal.h"

#include "core/config/GlobalConfig.h"
#include "core/localisation/T.h"
#include "economy/formulas/BaseParameters.h"
#include "economy/formulas/Evaluators.h"
#include "economy/formulas/Names.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"

using Type = PremiumBoosterFinal::BoostInfo::Type;

void PremiumBoosterFinal::Register(engine::Registry& types) {
  using Self = PremiumBoosterFinal;
  types.Enum<Type>("PremiumBoosterFinal.BoostInfo.Type",
                   {"GoldMultiplier", "PowerMultiplier", "OfflineBoost"});
  types.Class<BoostInfo>("PremiumBoosterFinal.BoostInfo")
      .Field("type", &BoostInfo::type)
      .Field("multiplier", &BoostInfo::multiplier)
      .Property("Value", &BoostInfo::Value);

  auto booster = types.Class<Self, AbstractBooster>("PremiumBoosterFinal").Field("info", &Self::info);
  // Uses one name both as the field's name in data and as the key for its injection, so the two
  // cannot drift apart.
  const auto inject = [&](const char* node, auto field) {
    booster.Field(node, field).With(InjectParameterAttribute{node});
  };
  inject(Names::GoldMultiplierProduct, &Self::goldMultiplierProduct);
  inject(Names::GoldMultiplierSum, &Self::goldMultiplierSum);
  inject(Names::PowerMultiplierProduct, &Self::powerMultiplierProduct);
  inject(Names::PowerMultiplierSumNoVideo, &Self::powerMultiplierSumNoVideo);
  inject(Names::OfflineBonusMultiplier, &Self::offlineBonusMultiplier);
  types.Class<RoyalBoosterFinal, Self>("RoyalBoosterFinal");
}

// The value is fixed when the parameter is created, but the name is refreshed on each call. An
// offline boost of 50 has the value 0.5, while its name still says x50.
Parameter& PremiumBoosterFinal::Parameter() {
  if (!parameter) parameter.emplace(info.Value());
  parameter->SetName(
      engine::Format("[{0}] Permanent Boost x{1} {2}", GroupName(), info.multiplier, info.type));
  return *parameter;
}

std::string PremiumBoosterFinal::Description() const {
  return engine::Format(T::_(descriptionKey), info.multiplier);
}

void PremiumBoosterFinal::Wakeup() {
  parameter.reset();
  AbstractBooster::Wakeup();
  // An offline boost has no default icon and keeps whatever the base class left.
  if (icon || info.type == Type::OfflineBoost) return;
  const GlobalConfig& config = GlobalConfig::Instance();
  icon = info.type == Type::GoldMultiplier ? config.ValueBoosterIcon : config.PowerBoosterIcon;
}

// For x2 and x3, the product gives a factor of 6, while the sum collects an excess of 1 + 2 = 3.
// Offline boosts have a single evaluator and ignore the cell flag.
AbstractEvaluator& PremiumBoosterFinal::TargetEvaluator() const {
  if (info.type == Type::GoldMultiplier) return isCellBooster ? *goldMultiplierProduct : *goldMultiplierSum;
  if (info.type == Type::OfflineBoost) return *offlineBonusMultiplier;
  return isCellBooster ? *powerMultiplierProduct : *powerMultiplierSumNoVideo;
}

void PremiumBoosterFinal::DoActivate() { TargetEvaluator().AddParameter(Parameter()); }

void PremiumBoosterFinal::DoDeactivate() { TargetEvaluator().RemoveParameter(Parameter()); }

// An offline boost keeps the keys it already has.
void PremiumBoosterFinal::AutoDescriptionKey() {
  if (info.type == Type::GoldMultiplier) {
    nameKey = "Prestige/Productivity";
    descriptionKey = "Prestige/City Profit x{0}";
  } else if (info.type == Type::PowerMultiplier) {
    nameKey = "Prestige/Lightbulb Power Multiplier";
    descriptionKey = "Prestige/Lightbulb power x{0}";
  }
}
