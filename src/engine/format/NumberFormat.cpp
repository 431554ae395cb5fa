/*
 * Formats numbers by turning them into decimal digits first and doing all rounding and layout on
 * those. FormatReal and FormatInteger build a Decimal, then Standard reads the format as a letter
 * with a precision; whatever does not fit that shape is treated as a picture. Nearly all paths end
 * in Fixed, which rounds, pads and groups; Scientific and General prepare the number and then call
 * it too.
 */
#include "engine/format/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "engine/format/Parse.h"

namespace engine {
namespace {

/// The number 0.`digits` x 10^`point`. Rounding these digits, not the binary value, makes 1.15 show as 1.2.
struct Decimal {
  std::string digits;  ///< No trailing zeros; empty for zero.
  // Where the decimal point falls in the digits: 123.45 is "12345" with point 3, and 0.05 is "5"
  // with point -1.
  int point = 0;
  bool negative = false;

  template <class Real>
  static Decimal OfReal(Real value, int significant) {
    // Scientific notation yields exactly the significant digits wanted. Its exponent counts from
    // after the first digit, hence the 1 added for point.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const auto e = text.find('e');
    Decimal number{text.substr(0, e), Parse<int>(text.substr(e + 1)) + 1, value < 0};
    std::erase(number.digits, '.');
    number.Trim();
    return number;
  }

  static Decimal OfInteger(std::uint64_t magnitude, bool negative) {
    Decimal number{std::to_string(magnitude), 0, negative};
    number.point = static_cast<int>(number.digits.size());
    number.Trim();
    return number;
  }

  void Trim() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // Zero loses its sign and scale as well, so -0.001 written with F2 is "0.00" and not "-0.00".
    if (digits.empty()) *this = {};
  }

  void Shift(int places) { point += digits.empty() ? 0 : places; }

  // Rounds to the first `count` digits. A negative count means that the first dropped place is a
  // zero ahead of the digits, so nothing rounds up.
  void KeepDigits(int count) {
    if (count >= std::ssize(digits)) return;
    const bool up = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    if (up) {
      // A carry runs through trailing nines. 9.96 kept to two digits becomes "99", then nothing,
      // then "1" with point 2, which is 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
    Trim();
  }

  /// The digits from place `from` up to `to`, continued with zeros on either side.
  std::string Slice(int from, int to) const {
    std::string slice;
    for (int at = from; at < to; ++at) slice += at >= 0 && at < std::ssize(digits) ? digits[at] : '0';
    return slice;
  }

  std::string Sign() const { return negative ? "-" : ""; }
};

struct Layout {
  int wholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

std::string Fixed(Decimal number, const Layout& layout) {
  // Rounding comes first because a carry can move the point that the slices below depend on.
  number.KeepDigits(number.point + layout.maxDecimals);
  // Starting before place 0 adds leading zeros: 7 with three whole digits is sliced from -2 to 1,
  // giving "007".
  std::string text = number.Slice(std::min(0, number.point - layout.wholeDigits), number.point);
  if (layout.grouped) {
    // Works from the right, so a comma put in does not shift the places still to come.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
  }
  const int end = std::max(static_cast<int>(number.digits.size()), number.point + layout.minDecimals);
  if (end > number.point) text += "." + number.Slice(number.point, end);
  return fmt::format("{}{}{}{}", number.Sign(), layout.prefix, text, layout.suffix);
}

std::string Scientific(Decimal number, int minDecimals, int maxDecimals, char letter, int exponentDigits) {
  // Rounding before the exponent is taken lets a carry such as 9.99 to 10 raise it.
  number.KeepDigits(maxDecimals + 1);
  const int exponent = number.digits.empty() ? 0 : number.point - 1;
  number.Shift(-exponent);
  // The width has one more place than the exponent digits, for the sign.
  return fmt::format("{}{}{:+0{}}", Fixed(number, {1, minDecimals, maxDecimals}), letter, exponent,
                     exponentDigits + 1);
}

std::string General(Decimal number, int significant) {
  number.KeepDigits(significant);
  // Point -3 is still written out, so 0.0001 stays plain while 0.00001 becomes "1E-05".
  if (number.point > significant || number.point < -3) return Scientific(number, 0, significant - 1, 'E', 2);
  return Fixed(number, {.maxDecimals = significant - number.point});
}

std::string Picture(Decimal number, std::string_view picture) {
  const auto first = picture.find_first_of("0#.");
  const auto last = picture.find_last_of("0#");
  if (last == picture.npos) return std::string(picture);

  // The text outside the outermost placeholders becomes prefix and suffix. With `#,##0%`, 12.345
  // is shifted to 1234.5, rounded and grouped, giving "1,235%".
  const auto body = picture.substr(first, last + 1 - first);
  const auto whole = body.substr(0, body.find('.'));
  const auto fraction = body.substr(std::min(whole.size() + 1, body.size()));
  // From the first 0 on, each placeholder demands a digit; commas among them are not counted.
  const auto padded = whole.substr(std::min(whole.find('0'), whole.size()));
  number.Shift(2 * static_cast<int>(std::ranges::count(picture, '%')));
  return Fixed(number, {.wholeDigits = static_cast<int>(std::ssize(padded) - std::ranges::count(padded, ',')),
                        .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                        .maxDecimals = static_cast<int>(fraction.size()),
                        .grouped = whole.find(',') != whole.npos,
                        .prefix = picture.substr(0, first),
                        .suffix = picture.substr(last + 1)});
}

/// A one-letter format and its precision.
struct Standard {
  char letter = 'G';
  bool lowerCase = false;
  std::optional<int> precision;

  // Accepts a letter followed by at most two digits. An empty result tells the caller to read the
  // format as a picture.
  static std::optional<Standard> Of(std::string_view format) {
    if (format.empty()) return Standard{};
    const auto letter = static_cast<unsigned char>(format[0]);
    if (!std::isalpha(letter) || format.size() > 3 ||
        format.find_first_not_of("0123456789", 1) != format.npos) {
      return std::nullopt;
    }
    return Standard{static_cast<char>(std::toupper(letter)), std::islower(letter) != 0,
                    TryParse<int>(format.substr(1))};
  }

  // An empty optional compares less than any number, so a missing precision and a precision of 0
  // both give the fallback.
  int PrecisionOr(int fallback) const { return precision > 0 ? *precision : fallback; }

  std::string Write(Decimal number, int significant) const {
    const int decimals = precision.value_or(letter == 'E' ? 6 : 2);
    switch (letter) {
      case 'E': return Scientific(number, decimals, decimals, lowerCase ? 'e' : 'E', 3);
      case 'F': return Fixed(number, {1, decimals, decimals});
      case 'G': return General(number, PrecisionOr(significant));
      case 'N': return Fixed(number, {1, decimals, decimals, true});
      case 'P': number.Shift(2); return Fixed(number, {1, decimals, decimals, true, "", " %"});
      default: throw FormatError(fmt::format("The format {} does not apply to this number", letter));
    }
  }
};

template <class Real>
std::string FormatReal(Real value, std::string_view format, int usualDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  const auto standard = Standard::Of(format);
  if (!standard) return Picture(Decimal::OfReal(value, usualDigits), format);

  constexpr int AllDigits = std::numeric_limits<Real>::max_digits10;
  if (standard->letter == 'R') {
    const std::string text = General(Decimal::OfReal(value, usualDigits), usualDigits);
    // The short text is kept if it reads back as the same value. 0.1 passes, but the double sum of
    // 0.1 and 0.2 needs 17 digits.
    return TryParse<Real>(text) == value ? text : General(Decimal::OfReal(value, AllDigits), AllDigits);
  }
  const bool needsAll = standard->letter == 'G' && standard->precision > usualDigits;
  return standard->Write(Decimal::OfReal(value, needsAll ? AllDigits : usualDigits), usualDigits);
}

std::string FormatInteger(std::uint64_t bits, bool negative, std::string_view format) {
  // Unsigned negation gives the magnitude even for the lowest 64-bit integer, which has no
  // positive counterpart.
  const auto number = Decimal::OfInteger(negative ? 0 - bits : bits, negative);
  const auto standard = Standard::Of(format);
  if (!standard) return Picture(number, format);

  const int width = standard->PrecisionOr(1);
  switch (standard->letter) {
    case 'D':
    case 'R': return Fixed(number, {.wholeDigits = width});
    // Hexadecimal shows the raw bits, so -1 comes out as sixteen F digits.
    case 'X': return fmt::format(fmt::runtime(standard->lowerCase ? "{:0{}x}" : "{:0{}X}"), bits, width);
    // That is 20 digits, enough for every 64-bit integer to keep them all.
    default: return standard->Write(number, std::numeric_limits<std::uint64_t>::digits10 + 1);
  }
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) { return FormatReal(value, format, 15); }

std::string FormatNumber(float value, std::string_view format) { return FormatReal(value, format, 7); }

std::string FormatNumber(std::int64_t value, std::string_view format) {
  return FormatInteger(static_cast<std::uint64_t>(value), value < 0, format);
}

std::string FormatNumber(std::uint64_t value, std::string_view format) {
  return FormatInteger(value, false, format);
}

}  // namespace engine
