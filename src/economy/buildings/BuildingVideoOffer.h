#pragma once

class BuildingData;

/// How many levels one video grants on the building screen.
struct BuildingVideoOffer {
  enum class OfferMode { None, Fixed, Adjust };

  /// 0 for no offer.
  static int FindOffer(const BuildingData& building);
  static int FindFixed() { return 10; }

  static inline OfferMode Mode = OfferMode::Fixed;
};
