#pragma once

#include <span>

#include "core/binding/ArrayElementDataProvider.h"
#include "economy/cities/GameConfig.h"

/// A row of the shop that sells tickets for diamonds.
class TicketDiamondPackView final : public Pellum::ArrayElementDataProvider<TicketDiamondPack> {
public:
  static void Register(engine::Registry& types);
  void Purchase();

private:
  std::span<const TicketDiamondPack> Array() const override { return GameConfig::Instance().ticketGemPacks; }
};

/// A row of the shop that sells candies for diamonds.
class CandiesDiamondPackView final : public Pellum::ArrayElementDataProvider<CandiesDiamondPack> {
public:
  static void Register(engine::Registry& types);
  void Purchase();

private:
  std::span<const CandiesDiamondPack> Array() const override {
    return GameConfig::Instance().candiesGemPacks;
  }
};
