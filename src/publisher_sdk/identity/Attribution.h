#pragma once

#include "publisher_sdk/json/JsonValue.h"

namespace Tessaly::Sdk {

/// The advertisement that brought the player to the game. Nothing is known of one who came unprompted.
struct Attribution {
  OptionalText afAd;
  OptionalText afAdId;
  OptionalText campaign;

  /// Takes over the values whose keys the map has; one that is not a text becomes nothing.
  void Merge(const JsonValue::Map& map) {
    for (const auto& [key, value] : map) {
      if (key == "af_ad") afAd = value.Text();
      if (key == "af_ad_id") afAdId = value.Text();
      if (key == "campaign") campaign = value.Text();
    }
  }

  JsonValue::Map ToMap() const { return {{"af_ad", afAd}, {"af_ad_id", afAdId}, {"campaign", campaign}}; }

  /// The three values, separated by blanks.
  std::string ToString() const {
    return afAd.value_or("") + ' ' + afAdId.value_or("") + ' ' + campaign.value_or("");
  }
};

}  // namespace Tessaly::Sdk
