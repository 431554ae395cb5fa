/*
 * Parses JSON text into a JsonValue without first building the library's own tree. The parser
 * reports each token to a builder, which keeps the unfinished containers on a stack and puts every
 * finished value into the one around it. Failures are thrown as std::runtime_error, which TryParse
 * turns into null.
 */
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "publisher_sdk/json/JsonValue.h"

namespace Tessaly::Sdk {
namespace {

/// Values are copied and written recursively, so outside text must not nest without bound.
constexpr std::size_t MaxDepth = 200;

// For {"a":[1]} the map is opened, "a" added with null, the list opened and 1 appended; closing
// the list then replaces the null, and closing the map makes it the root.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
  JsonValue Take() { return std::move(root); }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(std::int64_t number) override { return Add(number); }
  // The parser reports whole numbers without a minus sign here, so 5 also becomes a signed 64-bit
  // value. From 9223372036854775808 on they no longer fit and become a double, which may lose
  // digits.
  bool number_unsigned(std::uint64_t number) override {
    if (std::in_range<std::int64_t>(number)) return Add(static_cast<std::int64_t>(number));
    return Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(JsonValue::Map{}); }
  bool key(std::string& name) override {
    // The null holds the place until Add fills the last member. A repeated key gets a second
    // member, and lookup finds the first.
    open.back().As<JsonValue::Map>()->emplace_back(name, JsonValue());
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonValue::List{}); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw std::runtime_error("Not JSON at byte " + std::to_string(position));
  }

private:
  bool Add(JsonValue value) {
    // No open container means that this is the outermost value, be it a finished container or a
    // bare number or text.
    if (open.empty()) {
      root = std::move(value);
    } else if (auto* list = open.back().As<JsonValue::List>()) {
      list->push_back(std::move(value));
    } else {
      open.back().As<JsonValue::Map>()->back().second = std::move(value);
    }
    return true;
  }

  bool Open(JsonValue container) {
    // The 200th level still opens; the next one throws.
    if (open.size() == MaxDepth) throw std::runtime_error("JSON nested too deeply");
    open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // Moved out before the pop, which destroys the stack's element; only then is the parent on top
    // for Add.
    JsonValue finished = std::move(open.back());
    open.pop_back();
    return Add(std::move(finished));
  }

  JsonValue root;
  std::vector<JsonValue> open;
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view json) {
  ValueBuilder builder;
  // The result can be ignored because parse_error throws. Text left over after the value is an
  // error too.
  nlohmann::json::sax_parse(json, &builder);
  return builder.Take();
}

JsonValue JsonValue::TryParse(std::string_view json) {
  try {
    return Parse(json);
  } catch (const std::runtime_error&) {
    // A valid "null" gives the same result, so callers cannot tell it from a failure.
    return {};
  }
}

}  // namespace Tessaly::Sdk
