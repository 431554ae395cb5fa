/*
 * Declares a scene component that is also the attribution SDK's receiver: callbacks fill one
 * stored attribution, which others can read at any time or await through the event.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "publisher_sdk/identity/Attribution.h"
#include "standins/analytics/AttributionSdk.h"

namespace Tessaly::Sdk {

/// Hears from the attribution SDK where the player came from.
class AppsflyerListener : public engine::Component, public standins::IConversionDataReceiver {
public:
  static void Register(engine::Registry& types);

  // All three values are missing until a conversion answer supplies them. The reference follows
  // later answers; copy it to keep a snapshot.
  const Attribution& Received() const { return attribution; }

  void OnConversionDataSuccess(const std::string& json) override;
  void OnConversionDataFail(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& json) override;
  void OnAppOpenAttributionFailure(const std::string& error) override;

  engine::Event<const Attribution&> OnConversionDataReceived;

private:
  Attribution attribution;
};

}  // namespace Tessaly::Sdk
