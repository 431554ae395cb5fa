/*
 * Fixes the sets of values an event may carry and declares how they become text: WireText for what
 * is sent, Name for the log. The enumerations are scoped, so the argument's type picks the
 * overload; Main and LimitedTimeEvent exist both as a placement and as a quest type without
 * clashing.
 */
#pragma once

#include <string>

namespace Tessaly::Sdk {

enum class EventPlacementType { Main, LimitedTimeEvent };
enum class EventAdFormat { Banner, Interstitial, Rewarded };
enum class EventAdAction { Show, ConfirmationWindow, Start, Finish, Click };
enum class EventCurrencyType { Hard, Soft };
enum class OfferStatus { Show, Click, Purch };
enum class QuestProgress { Available, Start, Complete, Finish };
enum class QuestType { Main, Daily, LimitedTimeEvent };
enum class FocusReason { FocusIn, FocusOut };
// AppKnowledge starts out with None, which stands until a configuration's origin is recorded
// there.
enum class ConfigLoadType { Downloaded, Default, Saved, Reuse, None };

// What the servers call each value. A value outside its enumeration throws std::out_of_range.
std::string WireText(EventPlacementType placementType);
std::string WireText(EventAdFormat adFormat);
std::string WireText(EventAdAction adAction);
std::string WireText(EventCurrencyType currencyType);
std::string WireText(OfferStatus status);
std::string WireText(QuestProgress status);
std::string WireText(QuestType questType);
std::string WireText(FocusReason reason);
std::string WireText(ConfigLoadType loadType);

// The enumerators' own names, for the log.
std::string Name(EventAdFormat adFormat);
std::string Name(OfferStatus status);

}  // namespace Tessaly::Sdk
