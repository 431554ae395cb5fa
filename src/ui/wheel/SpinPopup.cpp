/*
 * Takes a spin from payment to prize. Spin() picks the way to pay, then DoSpin() uses up the spin,
 * draws a slot, credits its prize and only then starts the wheel, so the animation shows a result
 * that is already settled. `turn` holds the state of that spin, and blocks another spin or closing
 * until OnWheelStopped() empties it. The prize stays held back from its counter until Land(),
 * which may be called from several places but acts once for each turn. OnBeginShow() has to give
 * the slots their data before any of this.
 */
#include "ui/wheel/SpinPopup.h"

#include <utility>

#include "analytics/hub/Analytics.h"
#include "city/particles/UIParticle.h"
#include "core/localisation/T.h"
#include "core/profile/Settings.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/Cities.h"
#include "economy/cities/CityData.h"
#include "economy/wheel/SpinItemManager.h"
#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"
#include "monetisation/ads/Mediation.h"
#include "ui/hud/MainUI.h"
#include "ui/offers/DiamondSkip.h"
#include "ui/wheel/SpinItem.h"
#include "ui/widgets/VideoButtons.h"

namespace {

constexpr auto AdType = Mediation::RewardType::Spin;
constexpr float SpinSeconds = 3;

// In degrees
constexpr float SlotAngle = 60;
// Half a slot is 30 degrees, so the pointer stops at least 5 degrees from its edge.
constexpr float Scatter = 25;  ///< To either side of a slot's middle.
constexpr float WholeTurns = 8 * 360;
constexpr float TickAngle = 180;

// Null while there is no head-up display, so callers have to test it.
UIParticle* Rewards() {
  const MainUI* hud = MainUI::Instance();
  return hud ? hud->uiParticle.Get() : nullptr;
}

}  // namespace

void SpinPopup::Register(engine::Registry& types) {
  types.Class<SpinPopup, Popup>("SpinPopup")
      .Field("items", &SpinPopup::items)
      .Field("spin", &SpinPopup::spin)
      .Field("curve", &SpinPopup::curve)
      .Property("TrueNoAds", &SpinPopup::TrueNoAds)
      .Property("manager", [](const SpinPopup&) { return &SpinItemManager::Instance(); })
      .Property("SpinCounter", &SpinPopup::SpinCounter)
      .Property("SpinGemCost", &SpinPopup::SpinGemCost)
      .Property("HasEnoughGem", &SpinPopup::HasEnoughGem)
      .Property("HasSpin", &SpinPopup::HasSpin)
      .Property("EnableVideoSpin", &SpinPopup::EnableVideoSpin)
      .Property("EnableFreeSpin", &SpinPopup::EnableFreeSpin)
      .Property("EnableGemSpin", &SpinPopup::EnableGemSpin)
      .Property("EnableNoSpin", &SpinPopup::EnableNoSpin)
      .Property("ShowCountdown", &SpinPopup::ShowCountdown)
      .Property("SpinCountString", &SpinPopup::SpinCountString)
      .Property("CoutdownString", &SpinPopup::CoutdownString)
      .Method("Spin", &SpinPopup::Spin);
}

void SpinPopup::Spin() {
  if (!IsIdle()) return;
  if (EnableFreeSpin()) {
    DoSpin();
  } else if (EnableGemSpin() && HasEnoughGem()) {
    DiamondSkip::Pay(Analytics::HardPlacements::Spin);
    DoSpin();
  } else if (EnableVideoSpin() && AttemptVideo(AdType)) {
    // No turn exists yet while the video plays, so this flag alone keeps out a second tap or a
    // close. The second delegate sets it back.
    clickable = false;
    // The video is reported when the wheel has stopped, with its prize.
    Mediation::ShowRewardedVideo(AdType, engine::Delegate<>(this, &SpinPopup::DoSpin),
                                 engine::Delegate<>(this, [this] { clickable = true; }), {}, true);
  }
}

int SpinPopup::FindBonus() const {
  std::vector<std::pair<int, float>> runningWeights;
  float total = 0;
  for (int index = 0; index < SpinItemManager::Instance().Length(); ++index) {
    const SpinItemData& slot = *items.at(index)->Data();
    // A skipped slot adds nothing to the total, and the others keep their own index on the wheel,
    // which is why the index is stored beside the sum.
    if (slot.type == SpinItemData::SpinItemType::Ticket && !Pellum::Settings::ShowTicket()) continue;
    total += slot.probability.ToFloat();
    runningWeights.emplace_back(index, total);
  }

  // Each slot owns the stretch between the sum before it and its own. Weights 10, 30 and 60 give
  // sums 10, 40 and 100, so a roll of 25 passes 10 and stops at 40, index 1.
  const float roll = engine::random::Range(0.0f, total);
  for (const auto& [index, sum] : runningWeights) {
    if (sum >= roll) return index;
  }
  return 0;
}

void SpinPopup::OnCloseButtonClicked() {
  if (!IsIdle()) return;
  // Keeps a second tap from dismissing the popup again while it closes.
  clickable = false;
  Dismiss();
  Mediation::ShowSpecialOfferOrTriggerInterstitial();
}

bool SpinPopup::TrueNoAds() const { return Cities::Current().TrueNoAds(); }

ISpinCounter& SpinPopup::SpinCounter() const { return *SpinItemManager::Instance().SpinCounter(); }

int SpinPopup::SpinGemCost() const { return DiamondSkip::Cost; }

bool SpinPopup::HasEnoughGem() const { return DiamondSkip::Affordable(); }

bool SpinPopup::HasSpin() const { return SpinCounter().CurrentSpins() > 0; }

bool SpinPopup::EnableVideoSpin() const {
  return HasSpin() && SpinCounter().FreeSpinOffer() == SpinOffer::Video;
}

bool SpinPopup::EnableFreeSpin() const {
  return HasSpin() && SpinCounter().FreeSpinOffer() == SpinOffer::Free;
}

bool SpinPopup::EnableGemSpin() const {
  // Offered only once the counter's own spins have run out.
  return !HasSpin() && SpinCounter().ExtraSpinOffer() == SpinOffer::Gem;
}

bool SpinPopup::ShowCountdown() const { return SpinCounter().ShowCountdown(); }

std::string SpinPopup::SpinCountString() const {
  // The translated label is the third argument but is printed first, before the spins left and
  // their maximum.
  return engine::Format("{2}: {0}/{1}", SpinCounter().CurrentSpins(), SpinCounter().MaxSpins(),
                        T::_("Spin/Free Spin Count"));
}

std::string SpinPopup::CoutdownString() const {
  return TimeUtils::FormatTimeSpan(SpinCounter().TimeToNextSpin());
}

void SpinPopup::OnBeginShow(const engine::Value& data, bool animated) {
  Popup::OnBeginShow(data, animated);
  // Stays false until OnShown(), so taps during the opening animation are ignored.
  clickable = false;
  SpinCounter().OnChanged.Subscribe(this, &SpinPopup::OnCounterChanged);

  const SpinItemManager& wheel = SpinItemManager::Instance();
  for (int index = 0; index < wheel.Length(); ++index) {
    // There has to be one widget for each slot of the wheel: at() throws if there are too few, and
    // Credit() reads the data of every widget, so one too many would have none.
    items.at(index)->SetData(wheel[index]);
    items[index]->TriggerChanged();
  }
  Analytics::OnVideoButtonShown(AdType);
  RaiseChanged();
}

void SpinPopup::OnBeginDismiss(bool, float) { SpinCounter().OnChanged.Unsubscribe(this); }

void SpinPopup::DoSpin() {
  SpinCounter().Spin();
  const int index = FindBonus();
  turn = Turn{};
  turn->slot = items[index]->Data();
  Credit();
  // Should play end before the wheel stops, the counter shows the prize with those that are still flying.
  if (UIParticle* rewards = Rewards()) rewards->OnShutDown.Subscribe(this, &SpinPopup::Land);

  const float middle = static_cast<float>(index) * SlotAngle;
  // Slot 2 has its middle at 120, so the draw lies between 95 and 145 and the angle between -2785
  // and -2735. Whole turns are taken off, which leaves the resting place the same and makes the
  // wheel turn more than seven times.
  const float angle = engine::random::Range(middle - Scatter, middle + Scatter) - WholeTurns;
  const auto tick = [angle, countAngle = 0.0f](float progress) mutable {
    // The angle is negative and falls, so a sound is due once it is 180 degrees or more below that
    // of the last one. An update that covers several such steps plays one sound.
    if (progress * angle - countAngle > -TickAngle) return;
    countAngle = progress * angle;
    SoundManager::Instance().PlaySpinSound();
  };
  engine::Tween(this)
      .Of(*spin)
      .Spin({0, 0, angle}, SpinSeconds)
      .Eased(curve)
      .With()
      .Value(0, 1, SpinSeconds, tick)
      .Eased(curve)
      .OnComplete([this] { OnWheelStopped(); });
}

void SpinPopup::Credit() {
  SpinItemData& slot = *turn->slot;
  turn->prize = {slot.bonusIcon, slot.BonusValue()};
  turn->extras =
      Analytics::ExtraParams(Analytics::AdPlacementSpin, engine::EnumName(slot.type), slot.AnalyticsValue());
  turn->held = slot.Prize();
  // Has to come before Bonus(), or the counter could show the prize while the wheel is still
  // turning.
  UIParticle::HoldBack(turn->held);
  slot.Bonus();
  // The wheel's figures change as it stops.
  for (const auto& item : items) item->Data()->OnSpined(slot);
}

void SpinPopup::Land() {
  // Returns when no spin is under way, as when an idle popup is destroyed, and when the prize has
  // already landed.
  if (!turn || std::exchange(turn->landed, true)) return;
  if (UIParticle* rewards = Rewards()) rewards->OnShutDown.Unsubscribe(this);
  UIParticle::Land(turn->held);
}

void SpinPopup::OnWheelStopped() {
  Land();
  // Land() above still needs `turn`. Emptying it now ends the spin before the bindings are told,
  // and the copy keeps the prize for the reward popup.
  const Turn ended = *std::exchange(turn, {});
  for (const auto& item : items) item->TriggerChanged();
  RaiseChanged();
  RewardPopup::Show(ended.prize.icon, ended.prize.value);
  SoundManager::Instance().PlaySpinFinishSound();
  if (EnableVideoSpin())
    Analytics::OnVideoCompleted(Mediation::VideoHandler(AdType, {}, {}, ended.extras),
                                Mediation::WatchVideoCount());
}
