/*
 * Turns trees of save nodes into JSON or BSON and back. Both formats share one path each way:
 * JsonWriter builds a JSON value that is then dumped or encoded, and ReadDocument checks the
 * nesting, parses the bytes and lets Read and ReadObject call each other down the tree. What a
 * plain JSON value cannot say about its type travels in "$type" and "$value". Reading reports the
 * library's exceptions as SaveFormatError.
 */
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/storage/formats/Nrbf.h"
#include "core/storage/formats/SaveNode.h"
#include "core/storage/formats/Serializers.h"
#include "engine/format/NumberFormat.h"
#include "engine/format/Parse.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr char TypeKey[] = "$type";
constexpr char ValueKey[] = "$value";
constexpr char DictionaryArguments[] = "[[System.String, mscorlib],[System.Object, mscorlib]], mscorlib";

// Whatever is neither int nor float counts as a double here, so use it with these three types
// only.
template <class Number>
constexpr std::string_view TypeName = std::is_same_v<Number, int>     ? "System.Int32"
                                      : std::is_same_v<Number, float> ? "System.Single"
                                                                      : "System.Double";

/// A number with its type. A bare one would come back as a 64-bit integer or a double, and infinity as null.
template <class Number>
OrderedJson Boxed(Number number) {
  return {{TypeKey, TypeName<Number>}, {ValueKey, engine::FormatNumber(number, "R")}};
}

/// A name that begins as the format's own do gets one more "$", which the reader takes off.
std::string Escaped(const std::string& name) { return name.starts_with('$') ? '$' + name : name; }

struct JsonWriter {
  bool inDictionary = false;  ///< Where no field says what type a number has.

  OrderedJson Write(const SaveNode& node) const { return std::visit(*this, node.value); }

  OrderedJson operator()(std::monostate) const { return nullptr; }
  // Takes the kinds without an overload of their own. A 64-bit integer needs no box even in a
  // dictionary, because Read gives a bare integer back as one.
  OrderedJson operator()(const auto& plain) const { return plain; }
  OrderedJson operator()(int number) const { return inDictionary ? Boxed(number) : OrderedJson(number); }
  OrderedJson operator()(float number) const {
    // Widening is exact, so narrowing the double gives the same float again. An infinite float in
    // a field goes out in a System.Double box.
    return inDictionary ? Boxed(number) : (*this)(double{number});
  }
  OrderedJson operator()(double number) const {
    return std::isfinite(number) ? OrderedJson(number) : Boxed(number);
  }
  // Only the number is written, so the enum's type is gone when it is read back.
  OrderedJson operator()(const SaveNode::Enum& enumerator) const { return enumerator.value; }
  OrderedJson operator()(const SaveNode::OtherPrimitive& other) const {
    return {{TypeKey, other.type}, {ValueKey, other.text}};
  }

  OrderedJson operator()(const SaveNode::List& list) const {
    auto array = OrderedJson::array();
    // A fresh writer has inDictionary off: the flag holds for the direct entries of a dictionary,
    // not for what lies inside them.
    for (const SaveNode& item : list.items) array.push_back(JsonWriter().Write(item));
    return array;
  }

  OrderedJson operator()(const SaveNode::Object& object) const {
    // The ordered JSON keeps "$type" first. ReadObject cuts the library's name off again at the
    // first comma.
    OrderedJson json = {{TypeKey, object.type + ", " + std::string(nrbf::GameLibrary)}};
    for (const auto& [name, node] : object.members) json[Escaped(name)] = JsonWriter().Write(node);
    return json;
  }

  OrderedJson operator()(const SaveNode::Dictionary& dictionary) const {
    OrderedJson json = {{TypeKey, std::string(nrbf::DictionaryType) + DictionaryArguments}};
    for (const auto& [key, node] : dictionary.entries) {
      json[Escaped(key)] = JsonWriter{.inDictionary = true}.Write(node);
    }
    return json;
  }
};

SaveNode Read(const Json& json);

template <class Number>
SaveNode Unboxed(const Json& box) {
  if (const auto number = engine::TryParse<Number>(box.at(ValueKey).get<std::string>())) return {*number};
  throw SaveFormatError("A number is malformed");
}

SaveNode ReadObject(const Json& json) {
  // An object without "$type", or with one that is no string, makes the library throw, which
  // ReadDocument turns into a SaveFormatError.
  auto type = json.at(TypeKey).get<std::string>();
  if (type == TypeName<int>) return Unboxed<int>(json);
  if (type == TypeName<float>) return Unboxed<float>(json);
  if (type == TypeName<double>) return Unboxed<double>(json);
  // Any other box that holds no such value is read as the object that it then is.
  if (const auto other = nrbf::OtherPrimitiveNamed(type);
      other != nrbf::Primitive::None && json.size() == 2) {
    const auto text = json.find(ValueKey);
    if (text != json.end() && text->is_string() &&
        nrbf::OtherPrimitiveBytes(other, text->get_ref<const std::string&>())) {
      // The type is moved from only after every check has passed, since the code below still needs
      // it otherwise.
      return {SaveNode::OtherPrimitive{std::move(type), text->get<std::string>()}};
    }
  }

  std::vector<SaveNode::Member> members;
  for (const auto& [key, value] : json.items()) {
    // "$$type" becomes the member "$type" again and cannot be taken for the type entry. This can
    // change the order: "$$b" sorts before "$a", but "$b" after it.
    if (key != TypeKey) members.push_back({key.substr(key.starts_with("$$") ? 1 : 0), Read(value)});
  }
  // In the order of the names as read, not as written.
  std::ranges::stable_sort(members, {}, &SaveNode::Member::name);
  // Compares the beginning only, so the type arguments after it may differ from those that the
  // writer adds.
  if (type.starts_with(nrbf::DictionaryType)) return {SaveNode::Dictionary{std::move(members)}};
  return {SaveNode::Object{type.substr(0, type.find(',')), std::move(members)}};
}

SaveNode Read(const Json& json) {
  if (json.is_object()) return ReadObject(json);
  if (json.is_array()) {
    SaveNode::List list;
    for (const Json& item : json) list.items.push_back(Read(item));
    return {std::move(list)};
  }
  if (json.is_null()) return {};
  if (json.is_boolean()) return {json.get<bool>()};
  if (json.is_string()) return {json.get<std::string>()};
  // 9223372036854775808 is one more than a signed 64-bit integer holds, so it is read as a double
  // and does not turn negative.
  const bool tooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
  if (json.is_number_integer() && !tooLarge) return {json.get<std::int64_t>()};
  return {json.get<double>()};
}

/// Walks a document before it is built, because building recurses as deeply as the document nests.
struct DepthCheck final : Json::json_sax_t {
  bool start_object(std::size_t) override { return Enter(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }
  // Throws instead of returning false, so that a false from sax_parse means too deep a nesting and
  // nothing else.
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    throw SaveFormatError(error.what());
  }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(Json::number_integer_t) override { return true; }
  bool number_unsigned(Json::number_unsigned_t) override { return true; }
  bool number_float(double, const std::string&) override { return true; }
  bool string(std::string&) override { return true; }
  bool binary(Json::binary_t&) override { return true; }
  bool key(std::string&) override { return true; }

  // False stops the parser at once: with a limit of 3, the fourth open bracket would end the walk.
  bool Enter() { return ++depth <= SaveNode::MaxDepth; }
  bool Leave() { return --depth >= 0; }

  int depth = 0;
};

SaveNode ReadDocument(std::string_view bytes, Json::input_format_t format) {
  try {
    DepthCheck check;
    if (!Json::sax_parse(bytes, &check, format)) throw SaveFormatError("The save nests too deeply");
    return Read(format == Json::input_format_t::json ? Json::parse(bytes) : Json::from_bson(bytes));
  } catch (const Json::exception& error) {
    throw SaveFormatError(error.what());
  }
}

}  // namespace

std::string JsonSerializer::Serialize(const SaveNode& data) const {
  // Bytes that are not valid UTF-8 are replaced; the library's default would throw and leave
  // nothing to save.
  return JsonWriter().Write(data).dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

SaveNode JsonSerializer::Deserialize(std::string_view bytes) const {
  return ReadDocument(bytes, Json::input_format_t::json);
}

std::string BsonSerializer::Serialize(const SaveNode& data) const {
  std::string bytes;
  // A BSON document is an object at its top, so the data has to be a record or a dictionary: for a
  // bare list the library throws.
  OrderedJson::to_bson(JsonWriter().Write(data), bytes);
  return bytes;
}

SaveNode BsonSerializer::Deserialize(std::string_view bytes) const {
  return ReadDocument(bytes, Json::input_format_t::bson);
}
