/*
 * Buys ticket and candy packs with a balance that covers exactly one of each, then picks a pack
 * that does not exist.
 */
#include "monetisation/shop/DiamondPackViews.h"

#include "core/profile/Settings.h"
#include "support/EngineTest.h"

namespace {

using DiamondPacks = EngineTest;
using Pellum::Settings;

TEST_F(DiamondPacks, AreSoldOnlyForTheirFullPrice) {
  GameConfig::Instance().ticketGemPacks = {{5, 30}};
  GameConfig::Instance().candiesGemPacks = {{15, 25}};
  engine::SceneObject& rows = Spawn("{TicketDiamondPackView: {}, CandiesDiamondPackView: {}}");
  auto& tickets = *rows.Get<TicketDiamondPackView>();
  auto& candies = *rows.Get<CandiesDiamondPackView>();

  // 55 is 30 + 25: tickets leave 25, too little for a second pack, and candies then take it to 0.
  Settings::SetDiamond(55);
  tickets.Purchase();
  tickets.Purchase();
  candies.Purchase();
  candies.Purchase();
  EXPECT_EQ(Settings::Ticket(), 5);
  EXPECT_EQ(Settings::Candies(), 15);
  EXPECT_EQ(Settings::Diamond(), 0);

  // One pack is configured, so index 1 is just past the end.
  tickets.SetIndex(1);
  tickets.Purchase();
  EXPECT_EQ(Logged("Invalid Data"), 1);
}

}  // namespace
