#include "publisher_sdk/events/EventEnums.h"

#include <initializer_list>
#include <stdexcept>

namespace Tessaly::Sdk {
namespace {

template <class Enum>
std::string Pick(Enum value, const char* parameter, std::initializer_list<const char*> texts) {
  const auto index = static_cast<std::size_t>(value);
  if (index >= texts.size()) throw std::out_of_range(parameter);
  return texts.begin()[index];
}

}  // namespace

std::string WireText(EventPlacementType placementType) {
  return Pick(placementType, "placementType", {"Main", "LTE"});
}

std::string WireText(EventAdFormat adFormat) {
  return Pick(adFormat, "adFormat", {"banner", "inter", "reward"});
}

std::string WireText(EventAdAction adAction) {
  return Pick(adAction, "adAction", {"show", "click", "start", "finish", "click"});
}

std::string WireText(EventCurrencyType currencyType) {
  return Pick(currencyType, "currencyType", {"hard", "soft"});
}

std::string WireText(OfferStatus status) { return Pick(status, "status", {"show", "click", "purch"}); }

std::string WireText(QuestProgress status) {
  return Pick(status, "status", {"available", "start", "complete", "finish"});
}

std::string WireText(QuestType questType) {
  return Pick(questType, "questType", {"Main", "Daily", "LimitedTimeEvent"});
}

std::string WireText(FocusReason reason) { return Pick(reason, "reason", {"FocusIn", "FocusOut"}); }

std::string WireText(ConfigLoadType loadType) {
  return Pick(loadType, "loadType", {"downloaded", "default", "saved", "reuse_downloaded", "none"});
}

std::string Name(EventAdFormat adFormat) {
  return Pick(adFormat, "adFormat", {"Banner", "Interstitial", "Rewarded"});
}

std::string Name(OfferStatus status) { return Pick(status, "status", {"Show", "Click", "Purch"}); }

}  // namespace Tessaly::Sdk
