#pragma once

#include <memory>
#include <vector>

#include "economy/boosters/AbstractBooster.h"

class Booster;
class IQuickableUpgrade;

/// The boosters that are sold together, cheapest first.
class BoosterGroup final : public engine::Asset {
public:
  static void Register(engine::Registry& types);

  void Wakeup();
  void Load(const IPersistentDataStorage& storage);
  void Launch();
  void Save(IPersistentDataStorage& storage);

  const std::vector<AbstractBooster*>& SortedBoosters() const;
  /// The cheapest few that a screen should show now.
  std::vector<AbstractBooster*> GetDisplayItems() const;
  bool AnyAvailable() const;

  /// The dearest building booster within that range of gold that is worth a video, or none.
  Booster* Find(SecuredDouble moneyMin, SecuredDouble moneyMax) const;
  std::unique_ptr<IQuickableUpgrade> FindQuickUpgrade(SecuredDouble moneyMin, SecuredDouble moneyMax) const;
  // Any such booster at any price, or none.
  Booster* RandomOne() const;
  Booster* RandomGold() const;
  Booster* RandomAutoCollect() const;

  int maxDisplayItem = 0;
  std::vector<AbstractBooster*> boosters;
  bool ignorePrestige = false;
  bool isCellBooster = false;

private:
  std::vector<Booster*> Giveaways() const;

  mutable std::vector<AbstractBooster*> sortedBoosters;
};
