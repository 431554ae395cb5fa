#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "publisher_sdk/RoutineGroup.h"
#include "publisher_sdk/json/JsonValue.h"
#include "publisher_sdk/requests/Addresses.h"

namespace Tessaly::Sdk {
class TessalySdkRoot;
}  // namespace Tessaly::Sdk

namespace Tessaly::Sdk::Ads {

/// Asks the publisher which rewarded ad unit this user should get, and remembers the answer.
class Segmentation : public engine::Object {
public:
  Segmentation(std::string rewardedAdsId, std::string appId, TessalySdkRoot& root);

  /// The latest one made.
  static Segmentation* Instance() { return instance; }
  static void SetInstance(Segmentation* value) { instance = value; }

  /// Applies the remembered answer and then a fresh one. `completeCallback` runs once, whatever happens.
  void Init(std::function<void()> completeCallback, std::string adId);
  /// The server's choice, or else the default unit.
  const std::string& GetUnitId() const { return fixedID.empty() ? rewardedAdUnitId : fixedID; }

  /// The server has a unit for this very user. The remembered answer and the fresh one may each raise it.
  engine::Event<const std::string&> OnIdRedefined;

private:
  struct RequestToken {
    /// Nothing unless the text is a JSON object.
    static std::optional<RequestToken> Parse(const std::string& json);
    std::string ToJson() const;

    OptionalText adUnit;
    bool exists = false;
    OptionalText requestId;
  };

  engine::Routine Run(std::function<void()> completeCallback, std::string adId);
  engine::Task<OptionalText> FindServer() const;
  engine::Routine Request(std::string url);
  std::string Target(const std::string& adId) const;
  void Apply(const RequestToken& unit);

  static inline engine::Handle<Segmentation> instance;
  static inline std::string fixedID;

  const Addresses serverAddresses = AddressesOf("segmentation");
  std::string rewardedAdUnitId;
  std::string appID;
  TessalySdkRoot& root;
  RoutineGroup routines;
};

}  // namespace Tessaly::Sdk::Ads
