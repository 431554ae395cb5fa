#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Registry;
}

/// Finds out, once for good, whether the player is in California, whose privacy law asks for a notice.
class Geolocation {
public:
  enum Region { Undetermined, Elsewhere, California };

  /// The service's answer, under its own names.
  struct Location {
    std::string geoplugin_request;
    std::string geoplugin_city;
    std::string geoplugin_region;
    std::string geoplugin_regionCode;
    std::string geoplugin_regionName;
    std::string geoplugin_areaCode;
    std::string geoplugin_countryCode;
    std::string geoplugin_countryName;

    bool IsCa() const { return geoplugin_countryCode == "US" && geoplugin_regionCode == "CA"; }
    std::string ToString() const;
  };

  static void Register(engine::Registry& types);

  /// Asks only while the region is undetermined. `onComplete` runs in any case.
  static void Request(std::function<void()> onComplete = {});
  /// The setting "geolocation.address"; empty when there is no such service.
  static std::string ServiceEndpoint();

  static int Geo();
  static void SetGeo(int region);
  static bool IsCa() { return Geo() == California; }

  /// The last answer in this process.
  static inline std::optional<Location> Current;

private:
  static void Read(const std::string& answer);
};
