#include "engine/reflection/Value.h"

#include <charconv>
#include <stdexcept>

#include "engine/format/NumberFormat.h"
#include "engine/reflection/Enum.h"

namespace engine {
namespace {

using Kind = Type::Kind;

template <class Number>
std::optional<Number> ParseAll(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool StoreText(const std::string& text, const Type& to, void* instance) {
  std::optional<std::int64_t> integer = ParseAll<std::int64_t>(text);
  if (to.kind == Kind::Enum && !integer) integer = EnumValue(to.id, text);
  if (to.kind == Kind::Bool && (text == "true" || text == "True")) integer = 1;
  if (to.kind == Kind::Bool && (text == "false" || text == "False")) integer = 0;
  if (integer) return to.fromInteger(instance, *integer), true;

  const auto real = ParseAll<double>(text);
  const bool whole = to.kind != Kind::Real && to.kind != Kind::Class;
  if (!real || (whole && static_cast<double>(detail::FromReal<std::int64_t>(*real)) != *real)) return false;
  return to.fromReal(instance, *real), true;
}

void StoreNumber(const Type& from, const void* source, const Type& to, void* instance) {
  // Through a double, which saturates, unless that would lose the low digits of a long integer.
  const std::int64_t integer = from.toInteger(source);
  const double real = from.toReal(source);
  if (static_cast<double>(integer) == real && detail::FromReal<std::int64_t>(real) != integer) {
    to.fromInteger(instance, integer);
  } else {
    to.fromReal(instance, real);
  }
}

std::string Describe(const Value& value) {
  if (value.IsNone()) return "nothing";
  return value.GetType()->kind == Kind::String ? '"' + value.ToString() + '"' : "a " + value.GetType()->name;
}

}  // namespace

Value Value::Refer(const Type& type, void* instance) {
  Value value;
  value.type = &type;
  value.instance = instance;
  value.object = type.toObject ? type.toObject(instance) : nullptr;
  if (value.object) value.life = value.object->Life();
  return value;
}

Value Value::Create(const Type& type) {
  if (!type.create) throw std::invalid_argument("Cannot create a " + type.name);
  std::shared_ptr<void> box(type.create(), type.destroy);
  Value value = Refer(type, box.get());
  value.box = std::move(box);
  return value;
}

void* Value::Cast(const Type& to) const {
  if (IsNone()) return nullptr;
  if (type == &to) return instance;
  return object && to.fromObject ? to.fromObject(object) : type->Upcast(instance, to);
}

Value Value::ConvertTo(const Type& to) const {
  if (Cast(to)) return *this;
  if (to.toObject && !to.IsNumber()) throw std::invalid_argument(Describe(*this) + " is not a " + to.name);
  Value converted = Create(to);
  if (!IsNone()) Store(to, converted.instance);
  return converted;
}

void Value::Store(const Type& to, void* target) const {
  if (to.kind == Kind::Any) {
    *static_cast<Value*>(target) = *this;
  } else if (to.kind == Kind::String) {
    *static_cast<std::string*>(target) = ToString();
  } else if (to.point && (IsNone() || Cast(*to.element))) {
    to.point(target, Cast(*to.element));
  } else if (to.assign && (IsNone() || Cast(to))) {
    to.assign(target, ConvertTo(to).Cast(to));
  } else if (to.IsNumber() && !IsNone() && type->IsNumber()) {
    StoreNumber(*type, instance, to, target);
  } else if (const auto* text = Get<std::string>();
             !text || !to.IsNumber() || !StoreText(*text, to, target)) {
    throw std::invalid_argument(Describe(*this) + " is not a " + to.name);
  }
}

std::string Value::ToString(std::string_view format) const {
  if (IsNone()) return {};
  if (const auto* single = Get<float>()) return FormatNumber(*single, format);
  if (const auto* letter = Get<char>()) return {*letter};
  switch (type->kind) {
    case Kind::Bool: return type->toInteger(instance) ? "True" : "False";
    case Kind::Integer: return FormatNumber(type->toInteger(instance), format);
    case Kind::Real: return FormatNumber(type->toReal(instance), format);
    case Kind::String: return *static_cast<const std::string*>(instance);
    case Kind::Enum: return EnumName(type->id, type->toInteger(instance));
    case Kind::Reference: return type->follow(instance).ToString(format);
    default: return type->toString ? type->toString(instance, format) : type->name;
  }
}

}  // namespace engine
