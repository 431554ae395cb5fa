/*
 * Reads trimmed text as a bool or a number, and accepts it only if nothing is left over.
 */
#include "engine/format/Parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <type_traits>

namespace engine {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\v\f";
  // For text that is all blanks, npos is cut down to the size, leaving an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  if constexpr (std::is_same_v<T, bool>) {
    const auto says = [text](std::string_view word) {
      return std::ranges::equal(text, word, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (says("true") || says("false")) return says("true");
  } else {
    // from_chars takes no leading plus, so it is removed here; "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  return std::nullopt;
}

// The template body is visible in this file alone, so another type needs its own line here before
// callers can link.
template std::optional<bool> TryParse(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace engine
