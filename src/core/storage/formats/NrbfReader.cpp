/*
 * Turns the bytes of a binary save into a `SaveNode` tree in two passes. The first walks the
 * stream once and files strings, instances and arrays under their ids, with references left as
 * bare ids, since a record may be referred to before it has been read. The second starts at the
 * root's id, follows the ids and copies what it finds into the tree, folding the class forms of
 * dictionaries, lists and enums into their own node kinds on the way up. Both passes draw on one
 * memory budget and keep to one depth limit. Malformed input ends the whole read with a
 * `SaveFormatError`.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/storage/formats/Nrbf.h"
#include "core/storage/formats/SaveNode.h"
#include "core/storage/formats/Serializers.h"

namespace nrbf {
namespace {

void Require(bool holds, const char* otherwise) {
  if (!holds) throw SaveFormatError(otherwise);
}

/// An enum is written in its underlying kind, which another version may have made narrower or wider.
int EnumValue(const SaveNode& node) {
  // The game's own two whole kinds come first, as they need no parsing. A bool, a float or a
  // string falls through to the check for the other kinds and is refused there.
  if (const auto* value = node.If<int>()) return *value;
  if (const auto* large = node.If<std::int64_t>()) {
    Require(std::in_range<int>(*large), "An enum's value is out of range");
    return static_cast<int>(*large);
  }
  const auto* other = node.If<SaveNode::OtherPrimitive>();
  Require(other != nullptr, "An enum's value is no whole number");
  // The kind is checked before the digits, because the text of a `Char` such as "7", or of a
  // `TimeSpan`, would parse as a number too.
  switch (OtherPrimitiveNamed(other->type)) {
    case Primitive::Byte:
    case Primitive::SByte:
    case Primitive::Int16:
    case Primitive::UInt16:
    case Primitive::UInt32:
    case Primitive::UInt64: break;
    default: Require(false, "An enum's value is no whole number");
  }
  int value = 0;
  const std::string& digits = other->text;
  // The text is known to be a whole number, so a failure here means that it doesn't fit: a
  // `UInt32` of "4294967295" is refused.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  Require(error == std::errc() && end == digits.data() + digits.size(), "An enum's value is out of range");
  return value;
}

/// Reads the records into a table by id, then follows the references from the root to make a tree.
class Reader {
public:
  // A save of 1000 bytes may spend 1048576 + 200 * 1000 = 1248576 bytes. The reader keeps a view
  // of `bytes`, which must outlive it.
  explicit Reader(std::string_view bytes) : rest(bytes), budget(BaseBudget + BudgetPerByte * bytes.size()) {}

  // Serves for one read, since it uses up both the bytes and the budget.
  SaveNode Read() {
    Require(Take<Record>() == Record::StreamHeader, "Not a binary save");
    const int root = Take<int>();
    Take<int>();
    Require(Take<int>() == 1 && Take<int>() == 0, "Unknown version of the binary format");
    // The slots returned at this level are dropped: what matters is that the records are now in
    // `entries`, where the arrays that follow the root are found by id.
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadRecord(record, 0);
    Require(rest.empty(), "Bytes follow the end of the save");
    return Resolve({.id = root}, 0);
  }

private:
  // Runs of nulls and shared references let a few bytes stand for a huge tree, so memory is rationed.
  static constexpr std::size_t BaseBudget = 1 << 20;
  static constexpr std::size_t BudgetPerByte = 200;

  /// A member or an item: the id of a record, or else a plain value.
  struct Slot {
    // A slot with neither a value nor an id stands for null, which is what growing a vector of
    // slots relies on.
    SaveNode plain;
    std::optional<int> id;
  };

  struct Class {
    std::string name;
    std::vector<std::string> members;
    // Runs parallel to `members`, and an instance has its slots in that same order.
    std::vector<Primitive> primitives;  ///< `None` where the member is a record.
  };

  /// An instance of a class, a string, or else an array.
  struct Entry {
    // Set for an instance. When `text` and this are both unset, the entry is an array; `Resolve`
    // tells the three apart in that way.
    std::shared_ptr<const Class> type;
    std::optional<std::string> text;
    std::vector<Slot> slots;
    std::string itemType;  ///< Of an array, so that it is written back as it was.
  };

  void Spend(std::size_t amount) {
    // Compared before subtracting, because the unsigned budget would wrap round to a huge one.
    Require(amount <= budget, "The save expands too far");
    budget -= amount;
  }

  // Gives a view into the input, not a copy. Reads from the file pass through here, so this one
  // check keeps them inside the save.
  std::string_view TakeBytes(std::size_t count) {
    Require(count <= rest.size(), "The save ends too soon");
    const auto taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  template <class Scalar>
  Scalar Take() {
    Scalar value;
    // Copied because a value may start at any address. An enum taken this way can hold a number
    // that it has no name for, so its users must handle unknown ones.
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  std::size_t TakeCount() {
    const int count = Take<int>();
    // Must come before the conversion, which would make an enormous length of -1.
    Require(count >= 0, "A length is negative");
    return count;
  }

  std::string TakeString() {
    std::size_t length = 0;
    // Seven bits come per byte, the lowest first, and a set top bit means that more follow: 0xAC
    // 0x02 is 0x2C + (2 << 7) = 300. Five bytes are the most allowed, with shifts from 0 to 28.
    for (int shift = 0;; shift += 7) {
      Require(shift < 35, "A string's length is malformed");
      const auto byte = Take<std::uint8_t>();
      length |= std::size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return std::string(TakeBytes(length));
    }
  }

  SaveNode TakePrimitive(Primitive type) {
    switch (type) {
      case Primitive::Boolean: return {Take<std::uint8_t>() != 0};
      case Primitive::Int32: return {Take<int>()};
      case Primitive::Int64: return {Take<std::int64_t>()};
      case Primitive::Single: return {Take<float>()};
      case Primitive::Double: return {Take<double>()};
      // The format says that neither stands where a primitive does, but both are read as what they are.
      case Primitive::Null: return {};
      case Primitive::String: return {TakeString()};
      default: return {TakeOther(type)};
    }
  }

  /// A value of a kind that the game's own values never take, as its text, which must give back its bytes.
  SaveNode::OtherPrimitive TakeOther(Primitive type) {
    std::string text;
    switch (type) {
      case Primitive::Byte: text = std::to_string(Take<std::uint8_t>()); break;
      case Primitive::SByte: text = std::to_string(Take<std::int8_t>()); break;
      case Primitive::Int16: text = std::to_string(Take<std::int16_t>()); break;
      case Primitive::UInt16: text = std::to_string(Take<std::uint16_t>()); break;
      case Primitive::UInt32: text = std::to_string(Take<std::uint32_t>()); break;
      case Primitive::UInt64:
      case Primitive::DateTime: text = std::to_string(Take<std::uint64_t>()); break;
      case Primitive::TimeSpan: text = std::to_string(Take<std::int64_t>()); break;
      case Primitive::Char: {
        // One character of UTF-8, whose first byte tells how many follow.
        const auto lead = Take<std::uint8_t>();
        text = static_cast<char>(lead);
        // A byte that can't start a character, such as 0x80, still takes one follower here; the
        // check after the switch then refuses the pair.
        text += TakeBytes(lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3);
        break;
      }
      case Primitive::Decimal: text = TakeString(); break;
      default: throw SaveFormatError("Unknown kind of number");
    }
    // Text that passes can be turned into bytes again when the tree is written. This is where bad
    // characters and decimals are caught.
    Require(OtherPrimitiveBytes(type, text).has_value(), "A value is malformed");
    return {std::string(NameOf(type)), std::move(text)};
  }

  /// Reads the details that follow a member's or an array's type, and gives the type's name to `name`.
  Primitive TakeTypeDetails(BinaryType type, std::string* name = nullptr) {
    Require(type <= BinaryType::PrimitiveArray, "Unknown kind of member");
    std::string named{type == BinaryType::String ? StringType : ObjectType};
    Primitive primitive = Primitive::None;
    // What follows depends on the kind: one byte for a primitive or an array of them, a name for a
    // system class, a name and a library's id for another class, nothing for the rest. Details
    // that go unused must still be taken, or the next read would start in the wrong place.
    if (type == BinaryType::Primitive) primitive = Take<Primitive>();
    if (type == BinaryType::PrimitiveArray) Take<Primitive>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) named = TakeString();
    if (type == BinaryType::Class) Take<int>();
    if (name) *name = primitive == Primitive::None ? std::move(named) : std::string(NameOf(primitive));
    return primitive;
  }

  static std::string_view NameOf(Primitive primitive) {
    for (const auto& names : {std::span<const PrimitiveName>(PrimitiveNames),
                              std::span<const PrimitiveName>(OtherPrimitiveNames)}) {
      const auto named = std::ranges::find(names, primitive, &PrimitiveName::primitive);
      if (named != names.end()) return named->type;
    }
    // Reached for kinds in neither table; apart from a string they count as plain objects.
    return primitive == Primitive::String ? StringType : ObjectType;
  }

  /// Skips libraries: a type counts by its name alone.
  Record NextRecord() {
    // A loop, since several libraries may come in a row, and they may stand before a nested record
    // as well as at the top.
    for (;;) {
      const auto record = Take<Record>();
      if (record != Record::BinaryLibrary) return record;
      Take<int>();
      TakeString();
    }
  }

  Slot ReadRecord(Record record, int depth) {
    Require(depth <= SaveNode::MaxDepth, "The save nests too deeply");
    switch (record) {
      case Record::ObjectNull: return {};
      case Record::MemberPrimitiveTyped: return {TakePrimitive(Take<Primitive>())};
      case Record::MemberReference: return {.id = Take<int>()};
      default: break;
    }
    // The kinds of record handled from here on start with their own id, so it is taken once for
    // them. `ReadEntry` finishes before the entry is filed, so records nested in this one are
    // filed first.
    const int id = Take<int>();
    Require(entries.emplace(id, ReadEntry(record, id, depth + 1)).second, "An id is used twice");
    return {.id = id};
  }

  Entry ReadEntry(Record record, int id, int depth) {
    switch (record) {
      case Record::BinaryObjectString: return {.text = TakeString()};
      case Record::SystemClassWithMembersAndTypes:
      // The class is filed before its members are read, so that an instance nested inside the
      // first one can already refer to it by `ClassWithId`.
      case Record::ClassWithMembersAndTypes: return ReadInstance(classes[id] = ReadClass(record), depth);
      case Record::ClassWithId: {
        const auto described = classes.find(Take<int>());
        Require(described != classes.end(), "A class was never described");
        return ReadInstance(described->second, depth);
      }
      case Record::ArraySingleObject:
      case Record::ArraySingleString: {
        Entry array = ReadItems(TakeCount(), Primitive::None, depth);
        array.itemType = record == Record::ArraySingleString ? StringType : ObjectType;
        return array;
      }
      case Record::BinaryArray:
        Require(Take<std::uint8_t>() == SingleArray && Take<int>() == 1, "Unknown shape of array");
        [[fallthrough]];
      // Both forms give the length first. `ArraySinglePrimitive` has no byte for the kind of its
      // items, as they can only be primitives, and goes straight on to which primitive.
      case Record::ArraySinglePrimitive: {
        const auto length = TakeCount();
        const auto type = record == Record::BinaryArray ? Take<BinaryType>() : BinaryType::Primitive;
        std::string itemType;
        const Primitive primitive = TakeTypeDetails(type, &itemType);
        Entry array = ReadItems(length, primitive, depth);
        array.itemType = std::move(itemType);
        return array;
      }
      default: throw SaveFormatError("Unknown kind of record");
    }
  }

  std::shared_ptr<const Class> ReadClass(Record record) {
    Class type{TakeString()};
    for (auto count = TakeCount(); count > 0; --count) type.members.push_back(TakeString());
    // The kinds stand together ahead of the details. Taking them as one block moves `rest` past
    // them, so each call in the loop finds the details of its own member.
    for (const char kind : TakeBytes(type.members.size())) {
      type.primitives.push_back(TakeTypeDetails(static_cast<BinaryType>(kind)));
    }
    if (record == Record::ClassWithMembersAndTypes) Take<int>();
    return std::make_shared<const Class>(std::move(type));
  }

  Entry ReadInstance(std::shared_ptr<const Class> type, int depth) {
    Entry instance{std::move(type)};
    // Primitive members lie in the stream as bare values without a record byte, so the class's
    // description alone tells how many bytes to take.
    for (const Primitive primitive : instance.type->primitives) {
      instance.slots.push_back(primitive == Primitive::None ? ReadRecord(NextRecord(), depth)
                                                            : Slot{TakePrimitive(primitive)});
    }
    return instance;
  }

  Entry ReadItems(std::size_t length, Primitive primitive, int depth) {
    // Paid before any item is read, because a few bytes can claim a length of two billion and fill
    // it with one run of nulls.
    Spend(length * sizeof(Slot));
    std::vector<Slot> items;
    while (items.size() < length) {
      if (primitive != Primitive::None) {
        items.push_back({TakePrimitive(primitive)});
      } else if (const Record record = NextRecord();
                 record == Record::ObjectNullMultiple || record == Record::ObjectNullMultiple256) {
        const std::size_t nulls = record == Record::ObjectNullMultiple ? TakeCount() : Take<std::uint8_t>();
        // With 3 of 10 items read, a run may hold 7 nulls at most. The subtraction can't wrap, as
        // the loop keeps the count below `length`.
        Require(nulls <= length - items.size(), "An array overflows");
        items.resize(items.size() + nulls);
      } else {
        items.push_back(ReadRecord(record, depth));
      }
    }
    return {.slots = std::move(items)};
  }

  SaveNode Resolve(const Slot& slot, int depth) {
    // A record that refers back to itself would recurse without end; the depth limit is what stops
    // it.
    Require(depth <= SaveNode::MaxDepth, "The save nests too deeply or refers to itself");
    // Charged per visit, not per record: a record with two references to it is copied twice and
    // paid for twice.
    Spend(sizeof(SaveNode::Member));
    if (!slot.id) return slot.plain;

    const auto found = entries.find(*slot.id);
    Require(found != entries.end(), "A reference leads nowhere");
    const Entry& entry = found->second;
    if (entry.text) {
      Spend(entry.text->size());
      return {*entry.text};
    }
    if (!entry.type) {
      Spend(entry.itemType.size());
      SaveNode::List array{entry.itemType, {}, /*bare*/ true};
      for (const Slot& item : entry.slots) array.items.push_back(Resolve(item, depth + 1));
      return {std::move(array)};
    }
    Spend(entry.type->name.size());
    SaveNode::Object object{entry.type->name};
    for (std::size_t i = 0; i < entry.slots.size(); ++i) {
      Spend(entry.type->members[i].size());
      object.members.push_back({entry.type->members[i], Resolve(entry.slots[i], depth + 1)});
    }
    // The members are resolved by now, so `Unwrap` finds finished nodes in them, such as the list
    // of pairs of a dictionary.
    return Unwrap(std::move(object));
  }

  /// Dictionaries, lists and enumerators are written as classes.
  static SaveNode Unwrap(SaveNode::Object object) {
    // Compared by prefix, since the arguments of the generic type follow its name.
    if (object.type.starts_with(DictionaryType)) {
      SaveNode::Dictionary dictionary;
      // An empty dictionary may come without its array of pairs.
      if (object.At("HashSize").As<int>() == 0) return {dictionary};
      for (const SaveNode& item : object.At("KeyValuePairs").As<SaveNode::List>().items) {
        const auto& pair = item.As<SaveNode::Object>();
        dictionary.entries.push_back({pair.At("key").As<std::string>(), pair.At("value")});
      }
      return {std::move(dictionary)};
    }
    if (object.type.starts_with(ListType)) {
      // The array may have spare slots at its end: with four items and a `_size` of 3, the first
      // three are kept. Clearing `bare` tells a list from a plain array, so that it is written as
      // a class again.
      auto list = object.At("_items").As<SaveNode::List>();
      const int size = object.At("_size").As<int>();
      Require(size >= 0 && size <= std::ssize(list.items), "A list is longer than its array");
      list.items.resize(size);
      list.bare = false;
      return {std::move(list)};
    }
    // An enum is known by its shape, a single member with this name, as its type's name could be
    // anything.
    if (object.members.size() == 1 && object.members[0].name == EnumMember) {
      return {SaveNode::Enum{object.type, EnumValue(object.members[0].node)}};
    }
    return {std::move(object)};
  }

  std::string_view rest;
  std::size_t budget;
  // Keyed by the id of the instance that first described the class, which is what `ClassWithId`
  // names.
  std::map<int, std::shared_ptr<const Class>> classes;
  std::map<int, Entry> entries;
};

}  // namespace
}  // namespace nrbf

SaveNode BinarySerializer::Deserialize(std::string_view bytes) const { return nrbf::Reader(bytes).Read(); }
