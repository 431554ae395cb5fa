/*
 * Reports that an offer was shown or bought, each time through two channels: an "Offer" event to
 * Appsflyer and, when there is an instance, the TessalyController. Both hooks write a log line,
 * settle the status and hand it to the two helpers. A showing also reads and sets a sent-once flag
 * per offer, which makes its first report differ from the later ones.
 */
#include "analytics/hub/Analytics.h"
#include "analytics/telemetry/TessalyController.h"
#include "monetisation/packs/AbstractIAPPack.h"

namespace {

using OfferStatus = TessalyController::OfferStatus;

void LogOffer(const AbstractIAPPack& pack, const std::string& status, bool discount,
              const std::string& placement) {
  EventParameters params = Analytics::BasicExtras().With({{"OfferId", pack.AnalyticId()},
                                                          {"SKU", pack.ProductId()},
                                                          {"Status", status},
                                                          {"Price", discount ? "discount" : "full price"}});
  // An empty placement leaves the parameter out of this event, while TrackOffer passes it on
  // either way.
  if (!placement.empty()) params.Set("Placement", placement);
  Analytics::LogEvent(Analytics::ClientFlags::Appsflyer, "Offer", std::nullopt, params);
}

void TrackOffer(const AbstractIAPPack& pack, OfferStatus status, const std::string& skuGroup,
                const std::string& placement) {
  if (auto* telemetry = TessalyController::Instance()) {
    telemetry->TrackOffer(status, pack.AnalyticId(), pack.ProductId(), skuGroup, placement,
                          TessalyController::PlacementType::Main);
  }
}

}  // namespace

void Analytics::OnOfferShown(const AbstractIAPPack& pack, Text placement) {
  Log("OnOfferShown", "{0}: {1}", pack.AnalyticId(), pack.UsedLastChance());
  const std::string firstShowing = pack.AnalyticId() + "_first";
  std::string status = pack.UsedLastChance() ? "last chance" : "show";
  // The first showing outranks the last chance: a pack with UsedLastChance set reports "first"
  // once and "last chance" after that.
  if (!HasSentEvent(firstShowing)) {
    status = "first";
    SetHasSentEvent(firstShowing);
  }
  LogOffer(pack, status, pack.Activated(), placement);
  TrackOffer(pack, OfferStatus::Click, pack.SkuGroup(), placement);
}

// The caller states the discount here, whereas a showing takes it from pack.Activated().
void Analytics::OnOfferPurchased(const AbstractIAPPack& pack, bool discount, Text placement) {
  Log("OnOfferPurchased", "{0}: {1}", pack.AnalyticId(), pack.UsedLastChance());
  LogOffer(pack, "purch", discount, placement);
  TrackOffer(pack, OfferStatus::Purch, "", placement);
}
