/*
 * Describes the game-wide tuning data to the registry, loads it as one shared asset and draws
 * random values from it. Loading fails unless the fairy can offer a time travel, and the weighted
 * draw of a bonus relies on that row being there. The random frequencies are picked between bounds
 * taken from the same data.
 */
#include "economy/cities/GameConfig.h"

#include <algorithm>

#include "economy/cities/Cities.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/widgets/Sprite.h"

void GameConfig::Register(engine::Registry& types) {
  // The names must keep the order of the FairyBonusType enumerators, as nothing else ties them
  // together.
  types.Enum<FairyBonusType>("FairyBonusType", {"Diamond", "TimeTravel", "CostReducer"});
  types.Class<FairyBonus>("FairyBonus")
      .Field("weight", &FairyBonus::weight)
      .Field("type", &FairyBonus::type)
      .Field("value", &FairyBonus::value)
      .Field("duration", &FairyBonus::duration);
  types.Class<ShopBoostTimeTravel>("ShopBoostTimeTravel")
      .Field("gemCost", &ShopBoostTimeTravel::gemCost)
      .Field("duration", &ShopBoostTimeTravel::duration)
      .Field("minBonus", &ShopBoostTimeTravel::minBonus)
      .Field("pieceAmountEffect", &ShopBoostTimeTravel::pieceAmountEffect);
  types.Class<ShopBoostRoyal>("ShopBoostRoyal")
      .Field("gemCost", &ShopBoostRoyal::gemCost)
      .Field("boost", &ShopBoostRoyal::boost);
  types.Class<TicketDiamondPack>("TicketDiamondPack")
      .Field("ticket", &TicketDiamondPack::ticket)
      .Field("diamond", &TicketDiamondPack::diamond)
      .Field("icon", &TicketDiamondPack::icon);
  types.Class<CandiesDiamondPack>("CandiesDiamondPack")
      .Field("candies", &CandiesDiamondPack::candies)
      .Field("diamond", &CandiesDiamondPack::diamond)
      .Field("icon", &CandiesDiamondPack::icon);

  // These strings are the keys of the design data, and their mixed capitals are part of them.
  // `With` belongs to the `trueNoAds` field just before it.
  types.Class<GameConfig, engine::Asset>("GameConfig")
      .Field("trueNoAds", &GameConfig::trueNoAds)
      .With(InjectParameterAttribute{Names::TrueNoAds})
      .Field("GemShopBonusByVideo", &GameConfig::GemShopBonusByVideo)
      .Field("travelBoosts", &GameConfig::travelBoosts)
      .Field("royalBoosts", &GameConfig::royalBoosts)
      .Field("ticketGemPacks", &GameConfig::ticketGemPacks)
      .Field("candiesGemPacks", &GameConfig::candiesGemPacks)
      .Field("FairyBonuses", &GameConfig::FairyBonuses)
      .Field("fairyFrequencyMin", &GameConfig::fairyFrequencyMin)
      .Field("fairyFrequencyMax", &GameConfig::fairyFrequencyMax)
      .Field("fairyFrequencyMinNoAds", &GameConfig::fairyFrequencyMinNoAds)
      .Field("fairyFrequencyMaxNoAds", &GameConfig::fairyFrequencyMaxNoAds)
      .Field("kingFrequencyMin", &GameConfig::kingFrequencyMin)
      .Field("kingFrequencyMax", &GameConfig::kingFrequencyMax)
      .Field("kingFrequencyMinNoAds", &GameConfig::kingFrequencyMinNoAds)
      .Field("kingFrequencyMaxNoAds", &GameConfig::kingFrequencyMaxNoAds)
      .Field("powerupFrequencyMin", &GameConfig::powerupFrequencyMin)
      .Field("powerupFrequencyMax", &GameConfig::powerupFrequencyMax)
      .Field("powerupFrequencyMinNoAds", &GameConfig::powerupFrequencyMinNoAds)
      .Field("powerupFrequencyMaxNoAds", &GameConfig::powerupFrequencyMaxNoAds)
      .Field("MaxVideoNoti", &GameConfig::MaxVideoNoti)
      .Field("DiamondRewardNoti", &GameConfig::DiamondRewardNoti)
      .Field("MinGoldBonusStarterPack", &GameConfig::MinGoldBonusStarterPack)
      .Field("systemVersion", &GameConfig::systemVersion)
      .Field("remoteConfigRequiredVersion", &GameConfig::remoteConfigRequiredVersion)
      .Property("Instance", &GameConfig::Instance)
      .Property("TrueNoAds", &GameConfig::TrueNoAds);
}

GameConfig& GameConfig::Instance() {
  // Loaded on the first call and then kept as a reference, so later calls all give the same
  // object.
  static GameConfig& instance = engine::Assets::Load<GameConfig>("GameConfig");
  return instance;
}

void GameConfig::OnLoaded() {
  // Throwing while loading brings a missing row to light at once, instead of when a fairy first
  // appears.
  if (!FairyTimeTravel()) throw engine::AssetError(name + ".FairyBonuses needs a TimeTravel row");
}

// The bounds come from accessors, not straight from the fields, because the data holds a second
// pair for play without ads. The king and power-up draws do the same.
float GameConfig::RandomFairyFrequency() const {
  return engine::random::Range(FairyFrequencyMin(), FairyFrequencyMax());
}

float GameConfig::RandomKingFrequency() const {
  return engine::random::Range(KingFrequencyMin(), KingFrequencyMax());
}

float GameConfig::RandomVideoPowerupFrequency() const {
  return engine::random::Range(PowerupFrequencyMin(), PowerupFrequencyMax());
}

// If a type is listed twice, the first row wins. The pointer is into `FairyBonuses`, so it holds
// just as long as that list is not changed; null means that the type has no row.
const FairyBonus* GameConfig::FindFairyBonus(FairyBonusType type) const {
  const auto found = std::ranges::find(FairyBonuses, type, &FairyBonus::type);
  return found == FairyBonuses.end() ? nullptr : &*found;
}

const FairyBonus& GameConfig::GetRandomBonus() const {
  // While the current city's cost reducer is running, the fairy must not offer another, so that
  // row is left out of both the candidates and the total.
  const bool reducing = Cities::Current().powerUpManager->CostReducer().Activated();
  std::vector<const FairyBonus*> candidates;
  float total = 0;
  for (const FairyBonus& bonus : FairyBonuses) {
    if (reducing && bonus.type == FairyBonusType::CostReducer) continue;
    candidates.push_back(&bonus);
    total += bonus.weight;
  }

  // Each candidate owns a stretch of the total as long as its weight. With weights 5, 3 and 2, a
  // roll of 6 passes the first at 5 and stops at the second, where the sum reaches 8.
  const float roll = engine::random::Range(0.0f, total);
  float reached = 0;
  for (const FairyBonus* candidate : candidates) {
    reached += candidate->weight;
    if (reached >= roll) return *candidate;
  }
  // A fallback for a roll that no sum reached. The list is not empty, since OnLoaded insists on a
  // time travel row and the loop above never skips that type.
  return *candidates.front();
}
