/*
 * Asks a web service where the player is and stores only the conclusion: California or elsewhere.
 * `Request` skips the network once that is settled, and `Read` turns the answer into `Current` and
 * the stored region. A failed or unusable answer leaves the region undetermined, so a later
 * `Request` asks again.
 */
#include "core/launch/Geolocation.h"

#include <nlohmann/json.hpp>

#include "core/logging/Logger.h"
#include "engine/reflection/Registry.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace {

constexpr std::string_view GeoKey = "__geo_ca__";

}  // namespace

void Geolocation::Register(engine::Registry& types) {
  types.Class<Geolocation>("Geolocation").Property("Geo", &Geo, &SetGeo).Property("IsCa", &IsCa);
}

std::string Geolocation::Location::ToString() const {
  return engine::Format("[City={0}, Region={1}, Country={2}, Area={3}]", geoplugin_city, geoplugin_regionCode,
                        geoplugin_countryCode, geoplugin_areaCode);
}

std::string Geolocation::ServiceEndpoint() {
  return platform::Current().settings->Address("geolocation.address");
}

int Geolocation::Geo() { return platform::Current().preferences->GetInt(GeoKey, Undetermined); }

// The number itself is stored: 1 for `Elsewhere`, 2 for `California`. Reordering `Region` would
// change what saved values mean.
void Geolocation::SetGeo(int region) { platform::Current().preferences->SetInt(GeoKey, region); }

void Geolocation::Request(std::function<void()> onComplete) {
  // Here `onComplete` runs before `Request` returns; after a real request it runs from the
  // response handler.
  if (Geo() != Undetermined || ServiceEndpoint().empty()) {
    if (onComplete) onComplete();
    return;
  }
  Logger::Log<Geolocation>("Requesting...");
  platform::Current().http->Send(
      {.url = ServiceEndpoint(), .timeout = 0}, [onComplete](const platform::HttpResponse& response) {
        if (response.Succeeded()) {
          Read(response.body);
        } else {
          Logger::Error<Geolocation>("Request Error: {0}",
                                     response.status == 0 ? response.error : std::to_string(response.status));
        }
        if (onComplete) onComplete();
      });
}

void Geolocation::Read(const std::string& answer) {
  try {
    const auto json = nlohmann::json::parse(answer);
    // A field that is absent or not a string becomes empty. `find` also gives `end()` when the
    // answer isn't an object at all.
    const auto text = [&](const char* field) {
      const auto found = json.find(std::string("geoplugin_") + field);
      return found != json.end() && found->is_string() ? found->get<std::string>() : "";
    };
    // Filled by position, and every field is a string, so the compiler wouldn't notice a swap.
    // Keep this order the same as in `Location`.
    Current = Location{text("request"),    text("city"),     text("region"),      text("regionCode"),
                       text("regionName"), text("areaCode"), text("countryCode"), text("countryName")};
    // US with region code CA is stored as California, US with NY as Elsewhere.
    Logger::Log<Geolocation>("Current Location: {0}", Current);
    // The region is never asked for again, so an answer that names no country must not settle it.
    if (!Current->geoplugin_countryCode.empty()) SetGeo(Current->IsCa() ? California : Elsewhere);
  } catch (const nlohmann::json::exception& error) {
    Logger::Error<Geolocation>("{0}", error.what());
  }
}
