#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tessaly::Sdk {

/// A text that may be missing. Missing is written as null, which the servers tell from empty.
using OptionalText = std::optional<std::string>;

inline bool IsNullOrEmpty(const OptionalText& text) { return !text || text->empty(); }

/// A value of an event or of a server's answer, written in exactly the form the servers expect.
class JsonValue {
public:
  using List = std::vector<JsonValue>;
  using Map = std::vector<std::pair<std::string, JsonValue>>;  ///< In insertion order.

  JsonValue() = default;
  JsonValue(bool flag) : value(flag) {}
  JsonValue(std::int32_t number) : value(number) {}
  JsonValue(std::int64_t number) : value(number) {}
  JsonValue(double number) : value(number) {}
  JsonValue(const char* text) : value(std::string(text)) {}
  JsonValue(std::string text) : value(std::move(text)) {}
  JsonValue(OptionalText text);
  JsonValue(List list) : value(std::move(list)) {}
  JsonValue(Map map) : value(std::move(map)) {}

  /// Whole numbers come back with 64 bits. Throws std::runtime_error when the text is not JSON.
  static JsonValue Parse(std::string_view json);
  /// Null when the text is not JSON.
  static JsonValue TryParse(std::string_view json);

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }
  template <class T>
  T* As() {
    return std::get_if<T>(&value);
  }
  /// Nothing unless this is a text.
  OptionalText Text() const;
  /// The member of a map; null when there is none.
  const JsonValue& operator[](std::string_view key) const;

  /// Printable ASCII without white space. JSON has no form for a non-finite number: it becomes null.
  std::string ToJson() const;
  /// A text as it stands, anything else as JSON.
  std::string ToString() const;

private:
  void AppendJson(std::string& json) const;

  std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, List, Map> value;
};

}  // namespace Tessaly::Sdk
