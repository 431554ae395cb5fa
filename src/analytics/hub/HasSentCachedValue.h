#pragma once

#include "analytics/hub/AnalyticsHub.h"
#include "core/profile/CachedValue.h"

/// The sent-once flag of an event that is checked too often to read the preferences each time.
class AnalyticsHub::HasSentCachedValue : public Pellum::AbstractCachedValue<bool> {
public:
  explicit HasSentCachedValue(const std::string& name)
      : AbstractCachedValue([name] { return HasSentEvent(name); }, [name](bool) { SetHasSentEvent(name); }) {}
};
