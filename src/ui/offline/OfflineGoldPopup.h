#pragma once

#include <memory>
#include <string>

#include "core/binding/IDataProvider.h"
#include "core/popups/Popup.h"
#include "economy/cities/OfflineOffer.h"

/// Hands over what the city earned while the player was away: as it is, or doubled for a video or diamonds.
class OfflineGoldPopup : public Popup, public DataProvider {
public:
  using Data = OfflineOffer;

  static constexpr int VideoMultiplier = 2;
  static constexpr int DiamondCost = 5;

  static void Register(engine::Registry& types);

  /// Takes in a later absence.
  void AddBonus(const Data& more);
  /// What is on offer, with every absence taken in.
  const Data& Offer() const { return claim->data; }
  void TriggerChanged() { RaiseChanged(); }

  // The three choices. The first one made disarms them all.
  void Close();
  void OnVideoCollect();
  void CollectByGem();

  double OfflineMaxDuration() const;
  int OfflineMaxDurationHours() const { return static_cast<int>(OfflineMaxDuration() / 3600); }
  double OfflineTime() const;
  std::string OfflineTimeString() const;
  double RealOfflineTime() const { return claim->data.realTime; }
  std::string RealOfflineTimeString() const;
  std::string Description() const;
  SecuredDouble Bonus() const { return claim->data.bonus; }
  SecuredDouble VideoBonus() const { return Bonus() * VideoMultiplier; }
  bool TrueNoAds() const;

private:
  /// One showing's gold. A video's reward can come late, so its callbacks hold on to their own.
  struct Claim {
    Data data;
    SecuredDouble paid;
    bool videoRewarded = false;
    bool videoAbandoned = false;  ///< The video closed before its reward came.
  };

  void OnBeginShow(const engine::Value& data, bool animated) override;
  void OnVideoRewarded(Claim& rewarded);
  void OnVideoDismissed(Claim& watched);
  void Collect(SecuredDouble amount, bool isBonus);

  std::shared_ptr<Claim> claim = std::make_shared<Claim>();
  bool clickable = false;
};
