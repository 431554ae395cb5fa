#include "core/storage/SaveMapping.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "core/logging/Logger.h"
#include "core/numbers/SecuredDouble.h"
#include "core/numbers/SecuredFloat.h"
#include "core/numbers/SecuredLong.h"
#include "core/storage/IDataPersistent.h"
#include "core/storage/formats/Nrbf.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/reflection/Registry.h"

namespace {

using engine::Type;
using engine::TypeOf;

constexpr std::string_view Tag = "DataStorage";

template <class T>
bool Is(const Type& type) {
  return type.id == typeid(T);
}

/// Calls `use` with the instance if it is a secured number.
bool IfSecured(const Type& type, void* instance, auto use) {
  const auto tryAs = [&]<class T>(T* number) { return Is<T>(type) && (use(*number), true); };
  return tryAs(static_cast<SecuredDouble*>(instance)) || tryAs(static_cast<SecuredFloat*>(instance)) ||
         tryAs(static_cast<SecuredInt*>(instance)) || tryAs(static_cast<SecuredLong*>(instance));
}

/// Whether an entry of a save may be an instance of this class.
bool MayBeEntry(const Type& type) {
  if (!type.registered || Is<AbstractPersistentData>(type)) return false;
  return type.DerivesFrom(TypeOf<AbstractPersistentData>()) ||
         type.DerivesFrom(TypeOf<ISecuredConverible>()) || Is<engine::Color>(type) ||
         Is<engine::Vec2>(type) || Is<engine::Vec3>(type);
}

const Type* FindExactly(std::string_view name) {
  const Type* type = engine::Registry::Instance().Find(name);
  return type && type->name == name ? type : nullptr;
}

/// In a file a nested class follows its outer one after a plus sign.
std::string NameInFile(const Type& type) {
  switch (type.kind) {
    case Type::Kind::Bool: return "System.Boolean";
    case Type::Kind::Integer: return Is<int>(type) ? "System.Int32" : "System.Int64";
    case Type::Kind::Real: return Is<float>(type) ? "System.Single" : "System.Double";
    case Type::Kind::String: return "System.String";
    default: break;
  }
  if (!type.registered) throw SaveFormatError(type.name + " is not registered");
  // A save names few types many times over, so each is worked out once, and again only when a type that
  // could be its outer one has been registered since.
  thread_local std::map<const Type*, std::string> known;
  thread_local std::size_t knownTypes = 0;
  if (const std::size_t types = engine::Registry::Instance().All().size(); types != knownTypes) {
    known.clear();
    knownTypes = types;
  }
  if (const auto found = known.find(&type); found != known.end()) return found->second;
  std::string name = type.name;
  for (auto dot = name.find('.'); dot != name.npos; dot = name.find('.', dot + 1)) {
    if (FindExactly(type.name.substr(0, dot))) name[dot] = '+';
  }
  return known.emplace(&type, std::move(name)).first->second;
}

const Type* TypeNamedInFile(std::string name) {
  std::ranges::replace(name, '+', '.');
  return FindExactly(name);
}

void ForEachField(const Type& type, const std::vector<const engine::Member*>& members, void* instance,
                  auto use) {
  for (const engine::Member* member : members) {
    if (member->kind != engine::Member::Kind::Field || member->isStatic) continue;
    use(*member, member->address(member->getter, type.Upcast(instance, *member->owner)));
  }
}
void ForEachField(const Type& type, void* instance, auto use) {
  ForEachField(type, type.Members(), instance, use);
}

template <Secured T>
std::vector<SaveNode::Member> StoredPair(const T& number) {
  using Plain = typename T::Plain;
  auto key = number.StoredKey();
  auto masked = number.StoredMasked();
  // Text cannot carry the bits of a NaN. Flipping one exponent bit of both leaves the number as it is.
  if (!std::isfinite(std::bit_cast<Plain>(masked))) {
    constexpr auto TopExponentBit = typename T::Bits{1} << (8 * sizeof(Plain) - 2);
    key ^= static_cast<typename T::Key>(TopExponentBit);
    masked ^= TopExponentBit;
  }
  return {{"key", {key}}, {"masked", {std::bit_cast<Plain>(masked)}}};
}

/// A whole number of any width that a file has.
using Whole = std::variant<std::int64_t, std::uint64_t>;

/// The whole number that a node holds, of any kind; none when it holds no whole number.
std::optional<Whole> WholeIn(const SaveNode& node) {
  if (const auto* small = node.If<int>()) return Whole{std::int64_t{*small}};
  if (const auto* large = node.If<std::int64_t>()) return Whole{*large};
  const auto* other = node.If<SaveNode::OtherPrimitive>();
  if (!other) return std::nullopt;
  std::string_view digits = other->text;
  switch (nrbf::OtherPrimitiveNamed(other->type)) {
    case nrbf::Primitive::Char:
    case nrbf::Primitive::TimeSpan:
    case nrbf::Primitive::DateTime: return std::nullopt;
    case nrbf::Primitive::Decimal:
      // Only when it has no fraction.
      if (const auto point = digits.find('.'); point != digits.npos) {
        if (digits.find_first_not_of('0', point + 1) != digits.npos) return std::nullopt;
        digits = digits.substr(0, point);
      }
      break;
    default: break;
  }
  const auto parse = [digits]<class Number>(Number number) -> std::optional<Whole> {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range) throw SaveFormatError("A number is out of range");
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return Whole{number};
  };
  return digits.starts_with('-') ? parse(std::int64_t{}) : parse(std::uint64_t{});
}

/// Whether a whole number comes back from the real number that it was turned into.
template <class Real, class Number>
bool HoldsExactly(Real real, Number number) {
  return real < std::ldexp(Real{1}, std::numeric_limits<Number>::digits) &&
         static_cast<Number>(real) == number;
}

/// JSON does not keep the width of a number, so any width that holds it will do. A number of a kind that the
/// game's values never take is read where it fits exactly.
template <class Number>
Number NumberIn(const SaveNode& node) {
  if constexpr (std::is_floating_point_v<Number>) {
    if (const auto* single = node.If<float>()) return *single;
    if (const auto* real = node.If<double>()) return static_cast<Number>(*real);
    if (!node.If<SaveNode::OtherPrimitive>()) {
      return static_cast<Number>(static_cast<double>(NumberIn<std::int64_t>(node)));
    }
  }
  const auto whole = WholeIn(node);
  if (!whole) throw SaveFormatError("A value is of the wrong kind");
  return std::visit(
      [](auto number) {
        if constexpr (std::is_floating_point_v<Number>) {
          const auto real = static_cast<Number>(number);
          if (!HoldsExactly(real, number)) throw SaveFormatError("A number is too precise");
          return real;
        } else {
          if (!std::in_range<Number>(number)) throw SaveFormatError("A number is out of range");
          return static_cast<Number>(number);
        }
      },
      *whole);
}

/// A whole number of 0 or 1 is as good as a bool.
bool BoolIn(const SaveNode& node) {
  if (const auto* flag = node.If<bool>()) return *flag;
  const auto whole = WholeIn(node);
  if (!whole) throw SaveFormatError("A value is of the wrong kind");
  return std::visit(
      [](auto number) {
        if (number != 0 && number != 1) throw SaveFormatError("A number is neither 0 nor 1");
        return number == 1;
      },
      *whole);
}

/// A character is as good as a text.
std::string TextIn(const SaveNode& node) {
  const auto* other = node.If<SaveNode::OtherPrimitive>();
  if (other && nrbf::OtherPrimitiveNamed(other->type) == nrbf::Primitive::Char) return other->text;
  return node.As<std::string>();
}

/// Reads a bool, a number, an enumerator or a text into its place, and throws before it changes anything.
void ReadPlain(const SaveNode& node, const Type& type, void* instance) {
  switch (type.kind) {
    case Type::Kind::Bool: *static_cast<bool*>(instance) = BoolIn(node); return;
    case Type::Kind::Integer:
      return type.fromInteger(instance, Is<int>(type) ? NumberIn<int>(node) : NumberIn<std::int64_t>(node));
    case Type::Kind::Real:
      return type.fromReal(instance, Is<float>(type) ? NumberIn<float>(node) : NumberIn<double>(node));
    case Type::Kind::String: *static_cast<std::string*>(instance) = TextIn(node); return;
    case Type::Kind::Enum: {
      const auto* enumerator = node.If<SaveNode::Enum>();
      return type.fromInteger(instance, enumerator ? enumerator->value : NumberIn<int>(node));
    }
    default: throw SaveFormatError(type.name + " cannot be loaded");
  }
}

SaveNode Write(const Type& type, void* instance, const LaterMembers* later) {
  switch (type.kind) {
    case Type::Kind::Bool: return {*static_cast<bool*>(instance)};
    case Type::Kind::Integer:
      return Is<int>(type) ? SaveNode{*static_cast<int*>(instance)} : SaveNode{type.toInteger(instance)};
    case Type::Kind::Real:
      return Is<float>(type) ? SaveNode{*static_cast<float*>(instance)} : SaveNode{type.toReal(instance)};
    case Type::Kind::String: return {*static_cast<std::string*>(instance)};
    case Type::Kind::Enum:
      return {SaveNode::Enum{NameInFile(type), static_cast<int>(type.toInteger(instance))}};
    case Type::Kind::List: {
      SaveNode::List list{NameInFile(*type.element)};
      for (std::size_t i = 0; i < type.size(instance); ++i)
        list.items.push_back(Write(*type.element, type.at(instance, i), later ? later->Item(i) : nullptr));
      return {std::move(list)};
    }
    case Type::Kind::Class: {
      SaveNode::Object object{NameInFile(type)};
      IfSecured(type, instance, [&](const auto& number) { object.members = StoredPair(number); });
      const std::vector<const engine::Member*> members = type.Members();
      object.members.reserve(object.members.size() + members.size() + (later ? later->members.size() : 0));
      ForEachField(type, members, instance, [&](const engine::Member& field, void* value) {
        object.members.push_back(
            {field.name, Write(*field.type, value, later ? later->Field(field.name) : nullptr)});
      });
      if (later) object.members.insert(object.members.end(), later->members.begin(), later->members.end());
      return {std::move(object)};
    }
    default: throw SaveFormatError(type.name + " cannot be saved");
  }
}

/// How a line in the log names what a save holds.
struct StoredName {
  std::string operator()(std::monostate) const { return "nothing"; }
  std::string operator()(const auto& plain) const {
    return NameInFile(TypeOf<std::decay_t<decltype(plain)>>());
  }
  std::string operator()(const SaveNode::Object& object) const { return object.type; }
  std::string operator()(const SaveNode::Enum& enumerator) const { return enumerator.type; }
  std::string operator()(const SaveNode::OtherPrimitive& other) const { return other.type; }
  std::string operator()(const SaveNode::List& list) const {
    return list.itemType.empty() ? "list" : "list of " + list.itemType;
  }
  std::string operator()(const SaveNode::Dictionary&) const { return "dictionary"; }
};

std::string HeldName(const SaveNode& node) { return std::visit(StoredName(), node.value); }

/// A part of a secured number that the save holds as another type.
struct MistypedPart : SaveFormatError {
  MistypedPart(std::string held, std::string belongs, std::string why)
      : SaveFormatError(fmt::format("the save holds {} where {} belongs ({})", held, belongs, why)),
        held(std::move(held)),
        belongs(std::move(belongs)),
        why(std::move(why)) {}

  std::string held, belongs, why;
};

/// The key or the masked value of a secured number.
template <class Number>
Number SecuredPart(const SaveNode::Object& object, const Type& type, std::string_view part) {
  const SaveNode& held = object.At(part);
  try {
    return NumberIn<Number>(held);
  } catch (const SaveFormatError& error) {
    throw MistypedPart(fmt::format("{} as {}.{}", HeldName(held), type.name, part),
                       NameInFile(TypeOf<Number>()), error.what());
  }
}

/// The same for what a field is registered as.
std::string RegisteredName(const Type& type) {
  switch (type.kind) {
    case Type::Kind::List: return "list of " + RegisteredName(*type.element);
    case Type::Kind::Bool:
    case Type::Kind::Integer:
    case Type::Kind::Real:
    case Type::Kind::String: return NameInFile(type);
    default: return type.registered ? NameInFile(type) : type.name;
  }
}

/// Makes the values of one save. What does not fit is left out and logged, so that the rest still loads.
class Loader {
public:
  /// Without `keep`, an entry that would be kept unknown throws `SaveFormatError`, and the members of a
  /// record that its type does not have are ignored.
  explicit Loader(bool keep) : keep(keep) {}

  /// The value of one entry: a registered save record or a plain value, or else the entry kept unknown.
  /// None when it is dropped.
  std::optional<engine::Value> Entry(std::string_view key, const SaveNode& node) {
    entry = key;
    if (const auto* object = node.If<SaveNode::Object>()) return Record(node, *object);
    if (const auto* enumerator = node.If<SaveNode::Enum>()) return enumerator->value;
    if (node.If<SaveNode::List>() || node.If<SaveNode::Dictionary>()) return Unknown(node, "no single value");
    if (node.If<SaveNode::OtherPrimitive>())
      return Unknown(node, "a kind that this version turns into its own only when the value is asked for");
    return std::visit(
        []<class T>(const T& plain) -> engine::Value {
          if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return plain;
          } else {
            return {};
          }
        },
        node.value);
  }

private:
  std::optional<engine::Value> Record(const SaveNode& node, const SaveNode::Object& object) {
    const Type* type = TypeNamedInFile(object.type);
    if (!type || !type->create || !MayBeEntry(*type)) {
      return Unknown(node, type ? "no save record" : "not known to this version");
    }
    engine::Value value = engine::Value::Create(*type);
    LaterMembers later;
    laterNames.clear();
    try {
      ReadClass(object, *type, value.Cast(*type), later);
    } catch (const SaveFormatError& error) {
      return Unknown(node, error.what());
    }
    if (!later.Empty()) KeepLater(value, std::move(later));
    return value;
  }

  std::optional<engine::Value> Unknown(const SaveNode& node, std::string_view why) {
    const std::string stored = HeldName(node);
    if (!keep) throw SaveFormatError(stored + ", " + std::string(why));
    // Shared references are written out in full, so a small file could keep a huge tree.
    std::size_t size = 0;
    AddSize(node, size, MaxKept - kept);
    if (size > MaxKept - kept) {
      Logger::Error(Tag, "Dropping {0}, {1}: {2}, as what is kept of this save would pass {3} bytes", entry,
                    stored, why, MaxKept);
      return std::nullopt;
    }
    kept += size;
    Logger::Log(Tag, "Keeping {0} as it was read, {1}: {2}", entry, stored, why);
    return UnknownRecord{node};
  }

  /// Gives the record the members that its type does not have, within the bound of what is kept.
  void KeepLater(const engine::Value& value, LaterMembers later) {
    // Only a record has room for them; a secured number, a colour or a vector has all that it needs.
    auto* record = value.Get<AbstractPersistentData>();
    if (!record) return;
    std::size_t size = 0;
    AddSize(later, size, MaxKept - kept);
    if (size > MaxKept - kept) {
      Logger::Error(Tag,
                    "Dropping what {0} holds that this version does not know, as what is kept of this save "
                    "would pass {1} bytes",
                    entry, MaxKept);
      return;
    }
    kept += size;
    for (const std::string& name : laterNames) {
      if (reported.insert(name).second) {
        Logger::Log(Tag, "Keeping {0} of {1} as it was read: not known to this version", name, entry);
      }
    }
    record->laterMembers = std::make_shared<const LaterMembers>(std::move(later));
  }

  /// Adds about the bytes that the node takes when written, and stops soon after `size` passes `limit`.
  static void AddSize(const SaveNode& node, std::size_t& size, std::size_t limit) {
    size += sizeof(int) + HeldName(node).size();
    const auto addAll = [&](const std::vector<SaveNode::Member>& members) {
      for (const auto& [name, member] : members) {
        if (size > limit) return;
        size += name.size();
        AddSize(member, size, limit);
      }
    };
    if (const auto* text = node.If<std::string>()) size += text->size();
    if (const auto* object = node.If<SaveNode::Object>()) addAll(object->members);
    if (const auto* dictionary = node.If<SaveNode::Dictionary>()) addAll(dictionary->entries);
    if (const auto* list = node.If<SaveNode::List>()) {
      for (const SaveNode& item : list->items) {
        if (size > limit) return;
        AddSize(item, size, limit);
      }
    }
  }
  static void AddSize(const LaterMembers& later, std::size_t& size, std::size_t limit) {
    for (const auto& [name, member] : later.members) {
      if (size > limit) return;
      size += name.size();
      AddSize(member, size, limit);
    }
    for (const auto& [name, members] : later.fields) AddSize(members, size, limit);
    for (const auto& [index, members] : later.items) AddSize(members, size, limit);
  }

  /// Throws before it changes anything, or else not at all. What the type does not have goes to `later`.
  void ReadClass(const SaveNode::Object& object, const Type& type, void* instance, LaterMembers& later) {
    if (TypeNamedInFile(object.type) != &type) throw SaveFormatError(object.type + " is not a " + type.name);
    const bool secured = IfSecured(type, instance, [&]<class T>(T& number) {
      number = T(SecuredPart<typename T::Key>(object, type, "key"),
                 std::bit_cast<typename T::Bits>(SecuredPart<typename T::Plain>(object, type, "masked")));
    });
    const std::vector<const engine::Member*> members = type.Members();
    ForEachField(type, members, instance, [&](const engine::Member& field, void* value) {
      const auto saved = std::ranges::find(object.members, field.name, &SaveNode::Member::name);
      if (saved != object.members.end()) ReadField(saved->node, type, field, value, later);
    });
    if (!keep) return;
    for (const SaveNode::Member& member : object.members) {
      if (secured && (member.name == "key" || member.name == "masked")) continue;
      const bool known = std::ranges::any_of(members, [&](const engine::Member* field) {
        return field->kind == engine::Member::Kind::Field && !field->isStatic && field->name == member.name;
      });
      if (known) continue;
      later.members.push_back(member);
      laterNames.push_back(type.name + "." + member.name);
    }
  }

  /// A field that the save holds as another type keeps its default, unless that type holds the value just
  /// as well.
  void ReadField(const SaveNode& node, const Type& owner, const engine::Member& field, void* instance,
                 LaterMembers& later) {
    const std::size_t named = laterNames.size();
    LaterMembers within;
    try {
      Read(node, *field.type, instance, within);
      if (!within.Empty()) later.fields.push_back({field.name, std::move(within)});
    } catch (const SaveFormatError& error) {
      laterNames.resize(named);
      const std::string name = owner.name + "." + field.name;
      if (reported.insert(name).second) {
        // A secured number is named by its part that does not fit.
        const auto* part = dynamic_cast<const MistypedPart*>(&error);
        Logger::Error(Tag, "{0} keeps its default in {1}: the save holds {2} where {3} belongs ({4})", name,
                      entry, part ? part->held : HeldName(node),
                      part ? part->belongs : RegisteredName(*field.type), part ? part->why : error.what());
      }
    }
  }

  /// Changes nothing when it throws, but for a list of lists: that is read in place, and may be left
  /// resized and partly read.
  void Read(const SaveNode& node, const Type& type, void* instance, LaterMembers& later) {
    if (node.If<std::monostate>()) return;
    switch (type.kind) {
      case Type::Kind::List: return ReadList(node.As<SaveNode::List>().items, type, instance, later);
      case Type::Kind::Class: return ReadClass(node.As<SaveNode::Object>(), type, instance, later);
      default: return ReadPlain(node, type, instance);
    }
  }

  /// The items are read aside first, so that a list that does not fit is left as it was. Lists of lists
  /// cannot be copied, and are read in place.
  void ReadList(const std::vector<SaveNode>& items, const Type& type, void* instance, LaterMembers& later) {
    const Type& element = *type.element;
    const auto readItem = [&](std::size_t index, void* into) {
      LaterMembers within;
      Read(items[index], element, into, within);
      if (!within.Empty()) later.items.push_back({index, std::move(within)});
    };
    if (!element.create || !element.assign) {
      type.resize(instance, items.size());
      for (std::size_t i = 0; i < items.size(); ++i) readItem(i, type.at(instance, i));
      return;
    }
    std::vector<std::unique_ptr<void, void (*)(void*)>> read;
    for (std::size_t i = 0; i < items.size(); ++i) {
      read.emplace_back(element.create(), element.destroy);
      readItem(i, read.back().get());
    }
    type.resize(instance, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) element.assign(type.at(instance, i), read[i].get());
  }

  static constexpr std::size_t MaxKept = 1 << 20;

  const bool keep;
  std::size_t kept = 0;  ///< The size of what is kept unknown so far.
  std::string entry;
  std::vector<std::string> laterNames;  ///< Of the members that the entry's record keeps, by type.
  std::set<std::string> reported;       ///< Fields and members already logged, each once for the whole save.
};

}  // namespace

const LaterMembers* LaterMembers::Field(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &InField::name);
  return found != fields.end() ? &found->members : nullptr;
}

const LaterMembers* LaterMembers::Item(std::size_t index) const {
  const auto found = std::ranges::lower_bound(items, index, {}, &InItem::index);
  return found != items.end() && found->index == index ? &found->members : nullptr;
}

LaterMembers LaterMembers::OutsideLists() const {
  LaterMembers kept{members, {}, {}};
  for (const InField& field : fields) {
    LaterMembers within = field.members.OutsideLists();
    if (!within.Empty()) kept.fields.push_back({field.name, std::move(within)});
  }
  return kept;
}

template <class T>
T PlainIn(const SaveNode& node) {
  T value{};
  try {
    ReadPlain(node, TypeOf<T>(), &value);
  } catch (const SaveFormatError& error) {
    throw SaveFormatError(fmt::format("the save holds {} where {} belongs ({})", HeldName(node),
                                      NameInFile(TypeOf<T>()), error.what()));
  }
  return value;
}

template bool PlainIn(const SaveNode&);
template int PlainIn(const SaveNode&);
template std::int64_t PlainIn(const SaveNode&);
template float PlainIn(const SaveNode&);
template double PlainIn(const SaveNode&);
template std::string PlainIn(const SaveNode&);

SaveNode ToSaveNode(const engine::Value& value) {
  if (const auto* unknown = value.Get<UnknownRecord>()) return unknown->node;
  const Type* type = value.GetType();
  if (!type) return {};
  if (type->kind == Type::Kind::List || (type->kind == Type::Kind::Class && !MayBeEntry(*type))) {
    throw SaveFormatError(type->name + " is not a registered save record");
  }
  const auto* record = type->kind == Type::Kind::Class ? value.Get<AbstractPersistentData>() : nullptr;
  return Write(*type, value.Cast(*type), record ? record->laterMembers.get() : nullptr);
}

void FromSaveNode(const SaveNode& node, engine::Value& value) {
  value = Loader(/*keep*/ true).Entry("the value", node).value_or(engine::Value());
}

engine::Value KnownValue(const SaveNode& node) { return *Loader(/*keep*/ false).Entry("the value", node); }

void FromSaveNode(const SaveNode& node, std::map<std::string, engine::Value, std::less<>>& map) {
  Loader loader(/*keep*/ true);
  for (const auto& [key, entry] : node.As<SaveNode::Dictionary>().entries) {
    if (auto value = loader.Entry(key, entry)) map[key] = std::move(*value);
  }
}
