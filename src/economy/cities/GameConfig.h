#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/formulas/IParameter.h"
#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

enum class FairyBonusType { Diamond, TimeTravel, CostReducer };

/// One of the fairy's rewards.
struct FairyBonus {
  float weight = 1;
  FairyBonusType type = FairyBonusType::Diamond;
  SecuredDouble value;     ///< Diamonds, seconds of income, or the fraction taken off prices.
  SecuredDouble duration;  ///< Seconds that the cost reducer runs.
};

/// A row of the shop that sells income for diamonds.
struct ShopBoostTimeTravel {
  std::int64_t gemCost = 0;
  float duration = 0;      ///< Seconds of income.
  SecuredDouble minBonus;  ///< The least gold that it pays.
  int pieceAmountEffect = 0;
};

/// A royal booster and its price. The shop's rows read neither: they ask the city's royal group.
struct ShopBoostRoyal {
  std::int64_t gemCost = 0;
  engine::Handle<engine::Asset> boost;
};

struct TicketDiamondPack {
  std::int64_t ticket = 0;
  std::int64_t diamond = 0;
  engine::Handle<engine::Sprite> icon;
};

struct CandiesDiamondPack {
  std::int64_t candies = 0;
  std::int64_t diamond = 0;
  engine::Handle<engine::Sprite> icon;
};

/// The tuning that belongs to neither city: the visitors, the fairy's rewards and what diamonds buy.
class GameConfig final : public engine::Asset {
public:
  static void Register(engine::Registry& types);
  static GameConfig& Instance();

  /// Whether ads are removed in the city being played.
  bool TrueNoAds() const { return trueNoAds && trueNoAds->IsOn(); }

  // Seconds between visits. Once ads are removed the rewards are free, so the visitors come less often.
  float FairyFrequencyMin() const { return TrueNoAds() ? fairyFrequencyMinNoAds : fairyFrequencyMin; }
  float FairyFrequencyMax() const { return TrueNoAds() ? fairyFrequencyMaxNoAds : fairyFrequencyMax; }
  float KingFrequencyMin() const { return TrueNoAds() ? kingFrequencyMinNoAds : kingFrequencyMin; }
  float KingFrequencyMax() const { return TrueNoAds() ? kingFrequencyMaxNoAds : kingFrequencyMax; }
  float PowerupFrequencyMin() const { return TrueNoAds() ? powerupFrequencyMinNoAds : powerupFrequencyMin; }
  float PowerupFrequencyMax() const { return TrueNoAds() ? powerupFrequencyMaxNoAds : powerupFrequencyMax; }
  float RandomFairyFrequency() const;
  float RandomKingFrequency() const;
  float RandomVideoPowerupFrequency() const;

  /// The first row of that type, or none.
  const FairyBonus* FindFairyBonus(FairyBonusType type) const;
  const FairyBonus* FairyTimeTravel() const { return FindFairyBonus(FairyBonusType::TimeTravel); }
  /// A weighted pick. It is never the cost reducer while that is running.
  const FairyBonus& GetRandomBonus() const;

  std::int64_t GemShopBonusByVideo = 5;
  std::vector<ShopBoostTimeTravel> travelBoosts;
  std::vector<ShopBoostRoyal> royalBoosts;
  std::vector<TicketDiamondPack> ticketGemPacks;
  std::vector<CandiesDiamondPack> candiesGemPacks;
  std::vector<FairyBonus> FairyBonuses;
  int MaxVideoNoti = 5;
  int DiamondRewardNoti = 10;
  float MinGoldBonusStarterPack = 8000;

private:
  void OnLoaded() override;

  engine::Handle<IParameter> trueNoAds;
  float fairyFrequencyMin = 30;
  float fairyFrequencyMax = 60;
  float fairyFrequencyMinNoAds = 180;
  float fairyFrequencyMaxNoAds = 240;
  float kingFrequencyMin = 90;
  float kingFrequencyMax = 120;
  float kingFrequencyMinNoAds = 270;
  float kingFrequencyMaxNoAds = 330;
  float powerupFrequencyMin = 30;
  float powerupFrequencyMax = 60;
  float powerupFrequencyMinNoAds = 180;
  float powerupFrequencyMaxNoAds = 240;
  std::string systemVersion = "14.0";
  std::string remoteConfigRequiredVersion = "14.0";
};
