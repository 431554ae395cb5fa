/*
 * Pins down the exact text produced for numbers and composite formats, and the text that parsing
 * accepts. Each number case is a value, a format and the expected result, so a new rule can be
 * added as one more row.
 */
#include "engine/format/Format.h"

#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/format/Parse.h"

namespace engine {

TEST(Format, WritesRealNumbers) {
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {1.25, "0.#", "1.3"},
      {1.15, "0.#", "1.2"},
      {-1.25, "0.#", "-1.3"},
      {999.96, "0.#", "1000"},
      {-0.04, "0.#", "0"},
      {0.004, "0.#", "0"},
      {0.05, "0.#", "0.1"},
      {0.5, "0", "1"},
      {2.5, "0", "3"},
      {7, "00", "07"},
      {0, "00", "00"},
      {0.5, "#.##", ".5"},
      {0.05, "0.00#", "0.05"},
      {3, "$0.00", "$3.00"},
      {1234567, "#,##0", "1,234,567"},
      {0.256, "0%", "26%"},
      {0.1234, "P1", "12.3 %"},
      {0, "P1", "0.0 %"},
      {1234.5, "N0", "1,235"},
      {1, "F", "1.00"},
      {1234.5, "e2", "1.23e+003"},
      {0, "", "0"},
      {0.1 + 0.2, "", "0.3"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {0.1, "R", "0.1"},
      {1e14, "", "100000000000000"},
      {1.5e15, "", "1.5E+15"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1e23, "0.#", "100000000000000000000000"},
      {-std::numeric_limits<double>::infinity(), "0", "-Infinity"},
  };
  for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text) << format;
  // A float is written with its own precision; widened to double it would show digits of
  // 0.10000000149.
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
}

TEST(Format, WritesIntegersExactly) {
  // The smallest 64-bit integer has no positive counterpart in its type, so its sign cannot simply
  // be removed by negation.
  EXPECT_EQ(Format("{0} {1:D3} {2:x2} {1:00}", std::numeric_limits<std::int64_t>::min(), -7, 10u),
            "-9223372036854775808 -007 0a -07");
}

TEST(Format, FillsItemsInAnyOrderAndLeavesArgumentsAlone) {
  // Doubled braces are literal, so {{{1}}} puts braces around argument 1. That argument's own {0}
  // is not expanded again. An empty optional writes nothing.
  EXPECT_EQ(Format("{{{1}}} {0,6}|{2,-3}|{3}", true, "{0}", std::string("a"), std::optional<int>()),
            "{{0}}   True|a  |");
  const int level = 4;
  const std::vector<FormatArgument> gathered{level, "up"};
  EXPECT_EQ(Format("{1} {0}", gathered), "up 4");
}

TEST(Format, RejectsMalformedFormats) {
  // Only argument 0 is supplied, which makes {1} out of range.
  for (const char* format : {"{", "}", "{0", "{}", "{a}", "{1}", "{-1}", "{0,x}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(Parse, TakesTheWholeTextOrNothing) {
  EXPECT_EQ(TryParse<int>(" +12\n"), 12);
  EXPECT_EQ(TryParse<double>("-1.5E+15"), -1.5e15);
  // Comparing the optional with false holds only if a value was parsed; an empty one would not be
  // equal.
  EXPECT_EQ(TryParse<bool>("FALSE"), false);
  // The last text is one more than the largest 32-bit int.
  for (const char* text : {"", "12k", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(text)) << text;
  EXPECT_THROW(Parse<bool>("1"), FormatError);
}

}  // namespace engine
