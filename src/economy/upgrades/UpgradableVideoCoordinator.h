#pragma once

#include <string>
#include <string_view>

#include "core/numbers/SecuredDouble.h"

class Upgradable;

/// Notes which of a pair of upgraders is offering a video. It does not choose offers: the upgraders do.
class UpgradableVideoCoordinator {
public:
  explicit UpgradableVideoCoordinator(std::string name) : name(std::move(name)) {}

  void Register(Upgradable&) {}
  void Unregister(Upgradable&) {}
  void FindOffer(SecuredDouble /*money*/) {}

  Upgradable* CurrentOffer() const { return currentOffer; }
  void OnOfferChanged(Upgradable& upgradable, std::string_view what);

private:
  std::string name;
  Upgradable* currentOffer = nullptr;
};
