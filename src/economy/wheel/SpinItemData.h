#pragma once

#include <memory>
#include <string>

#include "core/numbers/SecuredDouble.h"
#include "economy/boosters/GlobalPrice.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Handle.h"

namespace engine {
class Sprite;
}

/// One slot of the spin wheel.
class SpinItemData : public engine::Asset {
public:
  enum class SpinItemType { Diamond, TimeTravel, Ticket };

  static void Register(engine::Registry& types);

  /// Diamonds, tickets, or seconds of income.
  virtual SecuredDouble Value() const { return value; }
  /// What `Bonus` pays, now.
  virtual GlobalPrice Prize() const { return PrizeOf(LeastGold); }
  /// Pays it out.
  virtual void Bonus();
  /// Every slot is told after every spin.
  virtual void OnSpined(const SpinItemData& /*winner*/) {}

  int AnalyticsValue() const;
  /// The text on the wheel.
  std::string DisplayValue() const;
  /// The text in the reward notice.
  std::string BonusValue() const;
  /// A plain slot, without weight, that pays a multiple of the base value.
  std::unique_ptr<SpinItemData> Clone(SecuredDouble multiplier) const;

  engine::Handle<engine::Sprite> icon;
  engine::Handle<engine::Sprite> bonusIcon;
  SpinItemType type = SpinItemType::Diamond;
  SecuredDouble value;
  SecuredDouble probability;  ///< A weight.

protected:
  /// So that a city without income still wins something.
  static constexpr double LeastGold = 10;

  GlobalPrice PrizeOf(SecuredDouble leastGold) const;
  static void Pay(GlobalPrice prize);

private:
  SecuredDouble Gold(SecuredDouble least) const;
};

/// A slot that grows with every spin that misses it.
class SpinItemJackpotData final : public SpinItemData {
public:
  SecuredDouble Value() const override;
  GlobalPrice Prize() const override { return PrizeOf(0); }
  void Bonus() override;
  void OnSpined(const SpinItemData& winner) override;

  SecuredDouble increment;
};
