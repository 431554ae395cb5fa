// The part of CityData that turns time away into gold.

#include <algorithm>

#include "core/config/Constants.h"
#include "core/launch/AppTrackingPopup.h"
#include "core/logging/Logger.h"
#include "core/profile/Settings.h"
#include "core/storage/CityDataStorage.h"
#include "core/time/TimeUtils.h"
#include "economy/cities/CityData.h"
#include "economy/power_ups/PowerUpManager.h"
#include "engine/reflection/Enum.h"
#include "monetisation/ads/Mediation.h"
#include "ui/popups/TopPopupController.h"

namespace {

// The comparison is strict, so a reading of exactly 10 no longer holds the offline check back. It
// matters just to callers that pass `delayAds`.
constexpr double QuietSecondsAfterAd = 10;

// Returns false in every case, so a guard can log its reason and leave in one statement.
bool Refuse(std::string_view reason) {
  Logger::Error<CityData>("{0}. No offline", reason);
  return false;
}

// Without a popup controller the answer is no. A dynamic_cast of a null pointer gives null, so
// having no current popup also counts as no.
bool AskingForTrackingConsent() {
  const TopPopupController* popups = TopPopupController::Instance();
  return popups && dynamic_cast<const AppTrackingPopup*>(popups->Container().Current());
}

}  // namespace

// Although const, this writes the period into the shared `autoIncomePeriod` node and leaves it
// there. The write has to come before `autoIncome` is read, or the income would be that of
// whichever period was asked for last. Before the nodes are there it logs an error and returns 0,
// which GetOfflineResult turns into no bonus.
SecuredDouble CityData::IncomeForPeriod(double seconds) const {
  if (!autoIncomePeriod || !autoIncome) {
    Logger::Error<CityData>("IncomeForPeriod: {0} is not yet loaded", name);
    return 0;
  }
  autoIncomePeriod->SetValue(seconds);
  return autoIncome->Value() * goldMultiplierNoVideo->Value();
}

std::string CityData::IncomeForPeriodString(double seconds) const {
  std::string lines;
  for (const BuildingData* building : buildings) {
    if (!lines.empty()) lines += '\n';
    lines += building->IncomeForPeriodString(seconds);
  }
  return lines;
}

// A stored time of 0 means that none was saved, and gives 0 rather than the whole clock reading.
// The result is negative when the clock stands before the stored time: stored 1000 and now 900
// gives -100.
double CityData::TimeSinceLastActive() const {
  const double lastActive = DataStorage().LastActiveTime();
  return lastActive > 0 ? TimeUtils::CurrentSeconds() - lastActive : 0;
}

void CityData::SaveLastTimeActive() { DataStorage().SetLastActiveTime(TimeUtils::CurrentSeconds()); }

bool CityData::TimeCheatDetected() const {
  return TimeUtils::CurrentSeconds() < DataStorage().LastActiveTime();
}

// The stored time is not touched here, so a second call before SaveLastTimeActive can find the
// same cheat and apply the penalty again.
void CityData::DetectTimeCheat() {
  if (!TimeCheatDetected()) return;
  Logger::Error("CityBootstrap", "Time cheat detected");
  powerUpManager->PenaltyForTimeCheat();
}

// The first reason that applies is logged and ends the check. `delayAds` adds just the quiet time
// after an ad; an ad on screen refuses either way.
bool CityData::ShouldCheckOffline(bool delayAds) const {
  if (currentState != State::Operating) return Refuse("CurrentState is " + engine::EnumName(currentState));
  if (Pellum::Settings::LockUI()) return Refuse("UI locked");
  if (Mediation::IsAdShowing()) return Refuse("Ads is showing");
  if (delayAds && Mediation::TimeSinceLastAd() < QuietSecondsAfterAd) return Refuse("Ads just shown");
  if (AskingForTrackingConsent()) return Refuse("AppTrackingPopup is showing");
  return true;
}

std::optional<OfflineOffer> CityData::GetOfflineResult() const {
  const double away = TimeSinceLastActive();
  // The bonus is paid for the capped period, while the offer also carries the real absence. With a
  // cap of 7200, being away for 10000 pays for 7200 and reports both.
  const double period = std::min<double>(away, offlineMaxDuration->Value());
  if (period <= Constants::OfflineMinDuration) {
    Logger::Log<CityData>(" [City {0}]Offline for {1}. No bonus", index, period);
    return {};
  }
  const SecuredDouble bonus =
      (IncomeForPeriod(period) * Parameters().OfflineBonusMultiplier->Value() * Constants::OfflineFactor)
          .Round();
  if (bonus < 1) {
    Logger::Log<CityData>(" [City {0}]Offline for {1}. No bonus ({2})", index, period, bonus);
    return {};
  }
  Logger::Log<CityData>(" [City {0}] Offline for {1}. Bonus ({2})", index, period, bonus);
  // The last active time becomes the offer's `since`, which OnOfflineOfferCredited later uses to
  // recognise it.
  return OfflineOffer(period, away, bonus, DataStorage().LastActiveTime());
}

std::optional<OfflineOffer> CityData::CheckOfflineBonus(bool delayAds) const {
  return ShouldCheckOffline(delayAds) ? GetOfflineResult() : std::nullopt;
}

std::optional<OfflineOffer> CityData::KeptOfflineOffer() const {
  const CityDataStorage& storage = DataStorage();
  if (!(storage.OfflineOfferSince() > 0)) return std::nullopt;
  return OfflineOffer(storage.OfflineOfferTime(), storage.OfflineOfferAway(), storage.OfflineOfferBonus(),
                      storage.OfflineOfferSince());
}

// The storage takes `since` first, whereas the OfflineOffer constructor takes it last.
void CityData::KeepOfflineOffer(const OfflineOffer& offer) {
  DataStorage().SetOfflineOffer(offer.since, offer.time, offer.realTime, offer.bonus);
}

// Crediting one offer must not wipe another that has been kept in the meantime, so the kept one is
// cleared just when both have the same `since`.
void CityData::OnOfflineOfferCredited(const OfflineOffer& offer) {
  const std::optional<OfflineOffer> kept = KeptOfflineOffer();
  if (kept && kept->since == offer.since) DataStorage().ClearOfflineOffer();
}
