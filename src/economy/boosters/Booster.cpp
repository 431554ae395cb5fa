/*
 * Turns a booster's type and multiplier into an effect on the one block or building it targets.
 * Activation and deactivation both go through Apply, which either switches automatic collection on
 * the target or adds a cached formula node to one of the target's two products, and later removes
 * it. Wakeup drops that node, so it has to run before activation.
 */
#include "economy/boosters/Booster.h"

#include "core/config/GlobalConfig.h"
#include "core/events/EventDispatcher.h"
#include "core/localisation/T.h"
#include "economy/buildings/BlockData.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"

using Type = Booster::BoostInfo::Type;

void Booster::Register(engine::Registry& types) {
  types.Enum<Type>("Booster.BoostInfo.Type", {"GoldMultiplier", "SpeedMultiplier", "AutoCollect"});
  types.Class<BoostInfo>("Booster.BoostInfo")
      .Field("type", &BoostInfo::type)
      .Field("multiplier", &BoostInfo::multiplier);
  types.Class<Booster, AbstractBooster>("Booster")
      .Field("target", &Booster::target)
      .Field("info", &Booster::info)
      .Property("Name", &Booster::Name);
  types.Class<PremiumBooster, Booster>("PremiumBooster");
}

IBoosterTarget* Booster::Target() const { return dynamic_cast<IBoosterTarget*>(target.Get()); }

BlockData* Booster::TargetBlock() const { return dynamic_cast<BlockData*>(target.Get()); }

BuildingData* Booster::TargetBuilding() const { return dynamic_cast<BuildingData*>(target.Get()); }

// Built on the first call and then kept, so Apply removes the same object that it added. A speed
// boost enters as its reciprocal because it scales the length of a cycle: x2 gives 0.5. A change
// to info shows only after Wakeup has reset the node.
Parameter& Booster::Parameter() {
  if (!parameter) {
    parameter.emplace(engine::Format("[{0}] x{1} {2}", GroupName(), info.multiplier, info.type),
                      info.type == Type::SpeedMultiplier ? 1 / info.multiplier : info.multiplier);
  }
  return *parameter;
}

std::string Booster::Name() const { return T::_(nameKey); }

std::string Booster::TargetName() const {
  if (const BlockData* block = TargetBlock()) return block->Name();
  if (const BuildingData* building = TargetBuilding()) return building->Name();
  return Name();
}

std::string Booster::Description() const { return engine::Format(T::_(descriptionKey), info.multiplier); }

// A booster whose target is neither a block nor a building is shown until it is bought.
bool Booster::ShouldDisplay() const {
  if (Own()) return false;
  if (const BlockData* block = TargetBlock()) return block->Unlocked();
  return !TargetBuilding() || TargetBuilding()->Lit();
}

void Booster::Wakeup() {
  AbstractBooster::Wakeup();
  parameter.reset();
  // Fills only an icon that is still empty after the base class's Wakeup.
  if (!icon) icon = DefaultIcon();
}

engine::Sprite* Booster::DefaultIcon() const {
  // A block's own icon wins over the booster's type.
  if (const BlockData* block = TargetBlock()) return block->Icon();
  const GlobalConfig& config = GlobalConfig::Instance();
  if (info.type == Type::AutoCollect) return config.AutoCollectBoosterIcon;
  return info.type == Type::GoldMultiplier ? config.ValueBoosterIcon : config.DurationBoosterIcon;
}

void Booster::Purchase() {
  AbstractBooster::Purchase();
  // Sent on purchase and not on activation, so putting an owned booster in force again at launch
  // does not repeat it.
  if (info.type == Type::AutoCollect)
    EventDispatcher::Instance().Dispatch(Pellum::EventType::OnBuyBoosterAutoColelct);
}

void Booster::Apply(bool active) {
  IBoosterTarget* boosted = Target();
  if (!boosted) return;
  // A switch, not a factor: it returns before a product is chosen and leaves the multiplier
  // unused.
  if (info.type == Type::AutoCollect) return boosted->SetAutoCollect(active);
  ProductEvaluator& product = info.type == Type::GoldMultiplier ? boosted->GoldMultiplierParameter()
                                                                : boosted->SpeedMultiplierParameter();
  active ? product.AddParameter(Parameter()) : product.RemoveParameter(Parameter());
}

void Booster::AutoDescriptionKey() {
  switch (info.type) {
    case Type::GoldMultiplier: nameKey = "Upgrades/Profit x{0}"; break;
    case Type::SpeedMultiplier: nameKey = "Upgrades/x{0} Collect Speed"; break;
    case Type::AutoCollect: nameKey = "Upgrades/Auto Collector"; break;
  }
  descriptionKey = nameKey;
}
