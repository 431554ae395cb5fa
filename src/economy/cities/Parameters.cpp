/*
 * Lays out a city's formula graph as a table of rows and exposes its nodes as typed fields. The
 * constructor has the base class build the nodes and fill the fields through the tags set in
 * Register, so no field can be used before Build returns. After that, values enter at the settable
 * leaves and the evaluators above them follow. Products taken from the shop either hang their own
 * nodes under an evaluator or overwrite a leaf.
 */
#include "economy/cities/Parameters.h"

#include <algorithm>

#include "core/config/Constants.h"
#include "core/events/EventDispatcher.h"
#include "economy/cities/GameConfig.h"
#include "economy/cities/IProduct.h"
#include "economy/formulas/ParameterDeclaration.h"
#include "engine/format/Format.h"
#include "engine/reflection/Registry.h"
#include "platform/Log.h"

namespace {

// A row may name an input that stands further down, as BulbFrequencyFinal does with
// VideoSpeedMultiplier, because inputs are wired only once all nodes exist. Every input must have
// a row of its own, or Build throws.
std::vector<ParameterDeclaration> Graph() {
  using namespace declare;
  using N = Names;
  // Boosts in the AdaptProduct rows stack by their excess over 1, and the results are then
  // multiplied by the Product rows. With TrueNoAds 1, CandyRushGoldMultiplier 2 and CellGoldBoost
  // 0.5, GoldMultiplierSum is 1 + 1 + 1 = 3 and GoldMultiplierNoVideo is 3 * 1.5 = 4.5. A
  // VideoGoldMultiplier of 2 makes the sum with video 1 + 2 + 1 = 4 and GoldMultiplierFinal 6.
  // AutoIncomeFinal reads the variant without video, so a video boost leaves it unchanged.
  return {
      Constant(N::One, 1),
      Constant(N::Zero, 0),
      Settable("Dummy", 1),
      Settable(N::LightMultiplier, 1),

      Settable(N::BulbCapacity, 0),
      Product(N::BulbCapacityFinal, {N::BulbCapacity}),
      Settable(N::BulbFrequency, 0),
      Div(N::BulbFrequencyFinal, N::BulbFrequency, N::VideoSpeedMultiplier),
      Settable(N::BulbSpecial, 0),
      Product(N::BulbSpecialFinal, {N::BulbSpecial}),

      Settable(N::BulbPower, 1),
      Settable(N::MagicPowerMultiplier, 1),
      Product(N::PowerMultiplierProduct, {N::MagicPowerMultiplier}),
      Settable(N::CandyRushPowerMultiplier, 1),
      AdaptProduct(N::PowerMultiplierSumNoVideo, {N::CandyRushPowerMultiplier}),
      Settable(N::VideoPowerMultiplier, 1),
      AdaptProduct(N::PowerMultiplierSum, {N::PowerMultiplierSumNoVideo, N::VideoPowerMultiplier}),
      Product(N::BulbPowerFinal, {N::BulbPower, N::PowerMultiplierSum, N::PowerMultiplierProduct}),

      Settable(N::BulbSpeed, 1),
      Settable(N::TapSpeedMultiplier, 1),
      Settable(N::VideoSpeedMultiplier, 1),
      Product(N::SpeedMultiplierFinal, {N::TapSpeedMultiplier, N::VideoSpeedMultiplier}),
      Product(N::BulbSpeedFinal, {N::BulbSpeed, N::SpeedMultiplierFinal}),

      Settable(N::CostReducer, 0),
      Settable(N::CellGoldBoost, 0),
      Sum("1+CellGoldBoost", {N::One, N::CellGoldBoost}),
      Product(N::GoldMultiplierProduct, {"1+CellGoldBoost"}),
      Settable(N::TrueNoAds, 0),
      Sum("1 + TrueNoAds", {N::One, N::TrueNoAds}),
      Settable(N::CandyRushGoldMultiplier, 1),
      AdaptProduct(N::GoldMultiplierSum, {"1 + TrueNoAds", N::CandyRushGoldMultiplier}),
      Settable(N::VideoGoldMultiplier, 1),
      AdaptProduct(N::GoldMultiplierSumWithVideo, {N::GoldMultiplierSum, N::VideoGoldMultiplier}),
      Product(N::GoldMultiplierFinal, {N::GoldMultiplierSumWithVideo, N::GoldMultiplierProduct}),
      Product(N::GoldMultiplierNoVideo, {N::GoldMultiplierSum, N::GoldMultiplierProduct}),
      Sum(N::BuildingIncome),
      Product(N::BuildingIncomeFinal, {N::GoldMultiplierFinal, N::BuildingIncome}),
      TopHouse(N::TopHouseEvaluator, N::BuildingIncome),
      Settable(N::StarterPackHasX2Income, 0),

      Settable(N::AutoIncomePeriod, 10),
      Sum(N::CityAutoIncome),
      Product(N::AutoIncomeFinal, {N::CityAutoIncome, N::GoldMultiplierNoVideo}),
      OneSum(N::OfflineBonusMultiplier),
      Settable(N::OfflineMaxDuration, Constants::OfflineMaxDuration),

      Settable(N::TimeTravelDurationBase, 0),
      Sum(N::ExtendedRVBonusDuration),
      Sum(N::TimeTravelDurationFinal, {N::TimeTravelDurationBase, N::ExtendedRVBonusDuration}),
      Product(N::PowerRvBonus),
      Product(N::SpeedRvBonus),
  };
}

// A product returns none for a bonus it lacks, and then the evaluator stays untouched.
void Attach(IParameter* bonus, AbstractEvaluator& evaluator) {
  if (bonus) evaluator.AddParameter(*bonus);
}

// Copies the value and name as they are now. The leaf does not follow the bonus afterwards, and
// the nodes that read the leaf keep their wiring.
void Replace(const IParameter* bonus, Parameter& leaf) {
  if (!bonus) return;
  leaf.SetValue(bonus->Value());
  leaf.SetName(bonus->Name());
}

}  // namespace

void Parameters::Register(engine::Registry& types) {
  auto set = types.Class<Parameters, BaseParameters>("Parameters");
  // The node's name defaults to the field's name. The tag is what ProcessAutoBind later looks for,
  // so a field registered without it would stay empty.
  const auto bind = [&](const char* field, auto member, const char* node = nullptr) {
    set.Field(field, member).With(AutoBindAttribute{node ? node : field});
  };
  bind("BulbCapacity", &Parameters::BulbCapacity);
  bind("BulbCapacityFinal", &Parameters::BulbCapacityFinal);
  bind("BulbFrequency", &Parameters::BulbFrequency);
  bind("BulbFrequencyFinal", &Parameters::BulbFrequencyFinal);
  bind("BulbSpecial", &Parameters::BulbSpecial);
  bind("BulbSpecialFinal", &Parameters::BulbSpecialFinal);

  bind("BulbPower", &Parameters::BulbPower);
  bind("MagicPowerMultiplier", &Parameters::MagicPowerMultiplier);
  bind("PowerMultiplierProduct", &Parameters::PowerMultiplierProduct);
  bind("CandyRushPowerMultiplier", &Parameters::CandyRushPowerMultiplier);
  bind("PowerMultiplierSumNoVideo", &Parameters::PowerMultiplierSumNoVideo);
  bind("VideoPowerMultiplier", &Parameters::VideoPowerMultiplier);
  bind("PowerMultiplierSum", &Parameters::PowerMultiplierSum);
  bind("BulbPowerFinal", &Parameters::BulbPowerFinal);
  bind("PowerMultiplierFinal", &Parameters::PowerMultiplierFinal);

  bind("BulbSpeed", &Parameters::BulbSpeed);
  bind("TapSpeedMultiplier", &Parameters::TapSpeedMultiplier);
  bind("VideoSpeedMultiplier", &Parameters::VideoSpeedMultiplier);
  bind("SpeedMultiplierFinal", &Parameters::SpeedMultiplierFinal);
  bind("BulbSpeedFinal", &Parameters::BulbSpeedFinal);

  bind("CostReducer", &Parameters::CostReducer);
  bind("CellGoldBoost", &Parameters::CellGoldBoost);
  bind("GoldMultiplierProduct", &Parameters::GoldMultiplierProduct);
  bind("TrueNoAds", &Parameters::TrueNoAds);
  bind("CandyRushGoldMultiplier", &Parameters::CandyRushGoldMultiplier);
  bind("GoldMultiplierSum", &Parameters::GoldMultiplierSum);
  bind("VideoGoldMultiplier", &Parameters::VideoGoldMultiplier);
  // Here field and node differ in name: GoldMultiplier holds the node that includes the video
  // boost.
  bind("GoldMultiplier", &Parameters::GoldMultiplier, Names::GoldMultiplierFinal);
  bind("GoldMultiplierNoVideo", &Parameters::GoldMultiplierNoVideo, Names::GoldMultiplierNoVideo);
  bind("BuildingIncome", &Parameters::BuildingIncome);
  bind("BuildingIncomeFinal", &Parameters::BuildingIncomeFinal);
  bind("TopHouseEvaluator", &Parameters::TopHouseEvaluator);
  bind("StarterPackHasX2Income", &Parameters::StarterPackHasX2Income);

  bind("AutoIncomePeriod", &Parameters::AutoIncomePeriod);
  bind("CityAutoIncome", &Parameters::CityAutoIncome);
  bind("AutoIncomeFinal", &Parameters::AutoIncomeFinal);
  bind("OfflineBonusMultiplier", &Parameters::OfflineBonusMultiplier);
  bind("OfflineMaxDuration", &Parameters::OfflineMaxDuration);

  bind("TimeTravelDurationBase", &Parameters::TimeTravelDurationBase);
  bind("ExtendedRVBonusDuration", &Parameters::ExtendedRVBonusDuration, Names::ExtendedRVBonusDuration);
  bind("TimeTravelDurationFinal", &Parameters::TimeTravelDurationFinal);
  bind("PowerRvBonus", &Parameters::PowerRvBonus);
  bind("SpeedRvBonus", &Parameters::SpeedRvBonus);

  bind("Dummy", &Parameters::Dummy);
  bind("LightMultiplier", &Parameters::LightMultiplier);
}

// Build comes first because it fills TimeTravelDurationBase, which the next statement writes
// through. GameConfig must already hold a TimeTravel reward, since its value is read straight
// through the returned pointer.
Parameters::Parameters(::CityData* city) : city(city) {
  Build(Graph());
  TimeTravelDurationBase->SetValue(GameConfig::Instance().FairyTimeTravel()->value);
}

// Any key other than Name is logged and yields null, so callers have to check the result.
Parameters* Parameters::GetParameters(std::string_view key) {
  if (key == Name) return this;
  platform::log::Error(engine::Format("Parameters named {0} not found", key));
  return nullptr;
}

// Products are told apart by address and are not owned, so the same object must be passed each
// time for a repeat to be noticed. Returning early also spares the evaluators a second
// AddParameter of the same node, which they would log as an error.
void Parameters::BindProduct(const IProduct& product) {
  if (std::ranges::find(boundProducts, &product) != boundProducts.end()) return;
  boundProducts.push_back(&product);
  if (IParameter* income = product.IncomeMultiplier()) {
    GoldMultiplierSum->AddParameter(*income);
    // The maximum keeps a later, smaller multiplier from lowering the leaf: after 2, a product
    // with 1.5 leaves it at 2. The gold sum above still takes in both, as 1 + 1 + 0.5 = 2.5.
    StarterPackHasX2Income->SetValue(SecuredDouble::Max(StarterPackHasX2Income->Value(), income->Value()));
  }
  // Joining the sum without video is enough for bulb power too, because PowerMultiplierSum takes
  // that sum as an input.
  Attach(product.PowerMultiplier(), *PowerMultiplierSumNoVideo);
  // This bonus adds seconds to the time travel alone. The next one goes into
  // ExtendedRVBonusDuration, which is itself an input of TimeTravelDurationFinal, so it lengthens
  // the time travel as well.
  Attach(product.RvTimeTravelDurationBonus(), *TimeTravelDurationFinal);
  Attach(product.RvDurationBonus(), *ExtendedRVBonusDuration);
  // The two video bonuses below go into products, so they multiply: 2 and 1.5 give 3. With no
  // product attached they read 1.
  Attach(product.RvPowerMultiplierBonus(), *PowerRvBonus);
  Attach(product.RvSpeedMultiplierBonus(), *SpeedRvBonus);
  // These leaves hold a single value, so when several products carry the bonus, the one bound last
  // wins.
  Replace(product.OfflineDuration(), *OfflineMaxDuration);
  Replace(product.TrueNoAds(), *TrueNoAds);
}

void Parameters::OnCellChanged(SecuredDouble cells) {
  // The boost is set in full from the total number of cells, not added to the old one, so repeated
  // calls with the same total change nothing. It is set before the event goes out, so that
  // listeners read the new value.
  CellGoldBoost->SetValue(Constants::PrestigeCellGoldBoost * cells);
  EventDispatcher::Instance().Dispatch(Pellum::EventType::CellGoldBoostChanged);
}
