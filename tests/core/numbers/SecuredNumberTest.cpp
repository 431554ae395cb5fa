/*
 * Pins down the text, arithmetic and range checks of the number types that keep their value as a
 * key and a masked part. The unit that SecuredDouble uses for its text is shared by all values, so
 * a test that changes it must not leave it changed.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredFloat.h"
#include "core/numbers/SecuredLong.h"
#include "engine/format/Format.h"

TEST(SecuredDouble, ReadsWithTheUnitChosenBeforeRounding) {
  // The unit is chosen from the unrounded value: 999.96 is below 1000, gets no suffix and only
  // then rounds to 1000, and 999960 likewise reads 1000k rather than 1m.
  const std::pair<double, std::string> cases[] = {
      {0, "0"},
      {0.04, "0"},
      {0.5, "0.5"},
      {999, "999"},
      {999.96, "1000"},
      {1000, "1k"},
      {1250, "1.3k"},
      {-1500, "-1.5k"},
      {999960, "1000k"},
      {1234567, "1.2m"},
      {1e15, "1q"},
      {1e66, "1Ce"},
      {1e69, "1" + std::string(69, '0') + "(VeryBIG)"},
      {std::numeric_limits<double>::infinity(), "Infinity or NaN"},
      {std::nan(""), "Infinity or NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SecuredDouble(value).ToString(), text);
}

TEST(SecuredDouble, KeepsItsSuffixThroughAFormula) {
  const SecuredDouble gold = 411.5;
  // A secured double on either side keeps the suffix, while a SecuredInt times a plain double
  // gives a plain number. Without a format the digits are not rounded to one place.
  EXPECT_EQ(engine::Format("{0} {1:0.#} {2}", gold * 3, SecuredInt(3) * gold, SecuredInt(3) * 411.5),
            "1.2345k 1.2k 1234.5");
}

TEST(SecuredDouble, OffersLetterAndExponentUnits) {
  SecuredDouble::SetUnit(0);
  EXPECT_EQ(SecuredDouble(2e15).ToString(), "2aa");
  // Each three powers of ten take the next pair of letters: 93 is 78 above 15, so 26 steps lead
  // from aa to ba.
  EXPECT_EQ(SecuredDouble(2e93).ToString(), "2ba");
  SecuredDouble::SetUnit(1);
  EXPECT_EQ(SecuredDouble(2e14).ToString(), "200T");
  EXPECT_EQ(SecuredDouble(1.5e308).ToString(), "1.5e308");
  SecuredDouble::SetUnit(2);
}

TEST(SecuredDouble, RoundsTiesToEvenAndChecksTheRange) {
  EXPECT_EQ(SecuredDouble(2.5).Round(), 2);
  EXPECT_EQ(SecuredDouble(-1.5).ToInt(), -2);
  // AsInt cuts off the fraction and clamps to the range, where ToInt rounds and throws.
  EXPECT_EQ(SecuredDouble(-1.9).AsInt(), -1);
  EXPECT_EQ(SecuredDouble(1e30).AsInt(), std::numeric_limits<int>::max());
  // The tie rounds to the even 2147483648, one more than an int holds.
  EXPECT_THROW(SecuredDouble(2147483647.5).ToInt(), std::overflow_error);
  EXPECT_THROW(SecuredDouble(std::nan("")).ToLong(), std::overflow_error);
  EXPECT_THROW(SecuredLong(1LL << 31).ToInt(), std::overflow_error);
}

TEST(SecuredInt, TruncatesAndWrapsAround) {
  constexpr int Lowest = std::numeric_limits<int>::min();
  SecuredInt count = std::numeric_limits<int>::max();
  EXPECT_EQ(SecuredLong(count) + 1, 1LL << 31);
  EXPECT_EQ(++count, Lowest);
  // The quotient would be 2147483648, so it wraps back to the lowest int; with plain ints this
  // division is undefined.
  EXPECT_EQ(count / -1, Lowest);
  EXPECT_EQ(SecuredInt(-7) / 2, -3);
  EXPECT_THROW(count / 0, std::domain_error);
}

TEST(SecuredNumber, HidesItsValueAndRestoresItFromTheStoredPair) {
  const SecuredFloat speed = 1.5f;
  EXPECT_NE(speed.StoredMasked(), std::bit_cast<std::uint32_t>(1.5f));
  EXPECT_EQ(SecuredFloat(speed.StoredKey(), speed.StoredMasked()), 1.5f);
  EXPECT_EQ(SecuredLong(), 0);
}
