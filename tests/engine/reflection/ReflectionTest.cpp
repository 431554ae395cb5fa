/*
 * Registers two small types, then writes, calls and converts their members through Value alone. In
 * the first test the two Class calls must come before any lookup, since FindMember goes by the
 * names given there.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/reflection/Registry.h"

namespace engine {
namespace {

struct Named {
  std::string name = "nobody";
};

struct Purse : Object, Named {
  int Spend(int amount, bool twice) { return coins -= twice ? 2 * amount : amount; }
  int coins = 10;
};

TEST(Reflection, MembersAreReachedThroughBasesWithConvertedArguments) {
  Registry::Instance().Class<Named>("Named").Field("name", &Named::name);
  Registry::Instance().Class<Purse, Object, Named>("Purse").Method("Spend", &Purse::Spend);
  auto purse = std::make_unique<Purse>();
  const Value self(static_cast<Object*>(purse.get()));

  // Named is the second base of Purse, so the write has to get from the held Object pointer to the
  // Named part before it stores the text.
  self.GetType()->FindMember("name")->Set(self, 1.5);
  EXPECT_EQ(purse->name, "1.5");
  const Member& spend = *self.GetType()->FindMember("Spend");
  // The text 3 becomes a number and the 1 becomes true, so 2 * 3 coins are spent and 10 - 6 = 4
  // are left.
  EXPECT_EQ(spend.Call(self, std::array{Value("3"), Value(1)}).As<int>(), 4);
  EXPECT_THROW(spend.Call(self, std::array{Value("three"), Value(1)}), std::invalid_argument);
  EXPECT_THROW(spend.Get(self), std::invalid_argument);

  purse.reset();
  EXPECT_TRUE(self.IsNone());
  EXPECT_THROW(spend.Call(self, std::array{Value(1), Value(1)}), std::invalid_argument);
}

TEST(Reflection, NumbersSaturateAndLongIntegersKeepTheirDigits) {
  EXPECT_EQ(Value(1e300).As<int>(), std::numeric_limits<int>::max());
  EXPECT_EQ(Value("1e12").As<int>(), std::numeric_limits<int>::max());
  EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).As<int>(), 0);
  // This number lies above 2^53, so a route through double would lose its final 1.
  EXPECT_EQ(Value("639000000000000001").As<std::int64_t>(), 639000000000000001);
  EXPECT_EQ(Value(639000000000000001).As<std::uint64_t>(), 639000000000000001U);
}

}  // namespace
}  // namespace engine
