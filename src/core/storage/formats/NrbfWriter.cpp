/*
 * Writes a `SaveNode` tree as a binary save, in one pass over the tree with a queue for arrays.
 * The header and the library come first, then the root record with its nested records inside it.
 * An array met on the way gets an id and a place in the queue, and its parent holds a reference to
 * that id; the queue is emptied after the root, and may grow while that happens. Dictionaries,
 * lists and enums are spelled out as the classes that the reader folds back.
 */
#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "core/storage/formats/Nrbf.h"
#include "core/storage/formats/SaveNode.h"
#include "core/storage/formats/Serializers.h"

namespace nrbf {
namespace {

// The header names this id before any record exists. It holds because `lastId` starts at 0 and a
// root that takes an id takes the first one.
constexpr int RootId = 1;
constexpr int LibraryId = 2;

bool IsSystem(std::string_view type) { return type.starts_with("System."); }

/// A type as an argument of a generic one.
std::string Qualified(std::string_view type) {
  constexpr std::string_view SystemLibrary =
      "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  return fmt::format("[{}, {}]", type, IsSystem(type) ? SystemLibrary : GameLibrary);
}

std::string OfStringToObject(std::string_view generic) {
  return fmt::format("{}[{},{}]", generic, Qualified(StringType), Qualified(ObjectType));
}

Primitive PrimitiveOf(const SaveNode& node) {
  if (node.If<bool>()) return Primitive::Boolean;
  if (node.If<int>()) return Primitive::Int32;
  if (node.If<std::int64_t>()) return Primitive::Int64;
  if (node.If<float>()) return Primitive::Single;
  // An unknown type name gives `None` here, so the value goes out as a record, where `BytesOf`
  // throws.
  if (const auto* other = node.If<SaveNode::OtherPrimitive>()) return OtherPrimitiveNamed(other->type);
  return node.If<double>() ? Primitive::Double : Primitive::None;
}

/// Of the game's own kinds or the others, by its name; `None` for any other name.
Primitive PrimitiveNamed(std::string_view type) {
  const auto named = std::ranges::find(PrimitiveNames, type, &PrimitiveName::type);
  return named != std::end(PrimitiveNames) ? named->primitive : OtherPrimitiveNamed(type);
}

std::string BytesOf(const SaveNode::OtherPrimitive& other) {
  if (auto bytes = OtherPrimitiveBytes(OtherPrimitiveNamed(other.type), other.text)) return std::move(*bytes);
  throw SaveFormatError(other.type + " cannot hold " + other.text);
}

class Writer {
public:
  std::string Write(const SaveNode& root) {
    Put(Record::StreamHeader, RootId, /*header*/ -1, /*major*/ 1, /*minor*/ 0);
    Put(Record::BinaryLibrary, LibraryId, GameLibrary);
    WriteRecord(root);
    // Writing an array may queue more behind it. A deque keeps its front element in place while
    // others are added at the back, so the running function stays valid; it is removed only after
    // it returns.
    for (; !arrays.empty(); arrays.pop_front()) arrays.front()();
    Put(Record::MessageEnd);
    return std::move(bytes);
  }

private:
  /// A member of a class: a node, or else a reference to an array.
  struct Field {
    std::string_view name;
    // Borrowed, and sometimes a local of the caller. That works because `WriteClass` writes the
    // value before it returns, and the locals passed hold no lists, whose writing would be put
    // off.
    const SaveNode* node = nullptr;
    int arrayId = 0;

    Primitive Type() const { return node ? PrimitiveOf(*node) : Primitive::None; }
  };

  // Writes the values from left to right, so the order of the arguments is the order in the file,
  // and their types set the widths: an `int` takes four bytes, a `Record` one.
  template <class... Values>
  void Put(const Values&... values) {
    (PutOne(values), ...);
  }

  // Text must be passed as a string or a view, since a bare literal would decay to a pointer,
  // which is a scalar too.
  template <class Scalar>
    requires std::is_scalar_v<Scalar>
  void PutOne(Scalar value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void PutOne(std::string_view text) {
    auto length = text.size();
    // Seven bits go into a byte, the lowest first, with the top bit set while more follow: 300
    // gives 0xAC and then 0x02.
    for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    bytes += text;
  }

  // Writes the value without its kind, which must already stand in the class or the array. A node
  // that is no primitive writes nothing, so callers check the kind first.
  void PutPrimitive(const SaveNode& node) {
    std::visit(
        [this]<class T>(const T& value) {
          if constexpr (std::is_arithmetic_v<T>) Put(value);
          if constexpr (std::is_same_v<T, SaveNode::OtherPrimitive>) bytes += BytesOf(value);
        },
        node.value);
  }

  int NewId() {
    // Skips the library's id, so the ids run 1, 3, 4 and on.
    if (++lastId == LibraryId) ++lastId;
    return lastId;
  }

  void WriteRecord(const SaveNode& node) {
    std::visit([this](const auto& value) { WriteValue(value); }, node.value);
  }

  void WriteValue(std::monostate) { Put(Record::ObjectNull); }
  void WriteValue(const std::string& text) { Put(Record::BinaryObjectString, NewId(), text); }

  template <class Number>
    requires std::is_arithmetic_v<Number>
  void WriteValue(Number number) {
    // The kind goes in front of the value, as nothing else tells it here: an `int` of 5 is the
    // bytes 8, 8, 5, 0, 0, 0.
    Put(Record::MemberPrimitiveTyped, PrimitiveOf({number}), number);
  }

  void WriteValue(const SaveNode::OtherPrimitive& other) {
    Put(Record::MemberPrimitiveTyped, PrimitiveOf({other}));
    bytes += BytesOf(other);
  }

  void WriteValue(const SaveNode::Enum& enumerator) {
    const SaveNode value{enumerator.value};
    WriteClass(NewId(), enumerator.type, {{EnumMember, &value}});
  }

  void WriteValue(const SaveNode::Object& object) {
    std::vector<Field> fields;
    fields.reserve(object.members.size());
    for (const auto& [name, node] : object.members) fields.push_back({name, &node});
    WriteClass(NewId(), object.type, fields);
  }

  void WriteValue(const SaveNode::List& list) {
    // Runs after this method has returned, so it refers to the list in the tree, which must stay
    // alive until `Write` is done.
    const auto writeItems = [this, &list](Primitive primitive) {
      for (const SaveNode& item : list.items)
        primitive == Primitive::None ? WriteRecord(item) : PutPrimitive(item);
    };
    // A file may name a primitive kind as the class of an array of records, which is then written so again.
    const Primitive named = PrimitiveNamed(list.itemType);
    // One item of another kind is enough to turn the array into records: "System.Int32" with the
    // items 1 and "a" does so. An empty list keeps its named kind.
    const Primitive primitive =
        std::ranges::all_of(list.items, [named](const SaveNode& item) { return PrimitiveOf(item) == named; })
            ? named
            : Primitive::None;
    if (list.bare) {
      // At the root the array itself is the root record, written next.
      const int array = DeferArray(list.itemType, list.items.size(), writeItems, primitive);
      if (array != RootId) Put(Record::MemberReference, array);
      return;
    }
    // Taken before the array's id, so that a list at the root gets `RootId` itself.
    const int id = NewId();
    const int items = DeferArray(list.itemType, list.items.size(), writeItems, primitive);
    const SaveNode size{static_cast<int>(list.items.size())};
    WriteClass(id, fmt::format("{}[{}]", ListType, Qualified(list.itemType)),
               {{"_items", nullptr, items}, {"_size", &size}, {"_version", &size}});
  }

  void WriteValue(const SaveNode::Dictionary& dictionary) {
    const int id = NewId();
    const std::string pairType = OfStringToObject(PairType);
    // The function keeps its own copy of `pairType`, a local that is gone when the pairs are
    // written.
    const int pairs =
        DeferArray(pairType, dictionary.entries.size(), [this, &dictionary, pairType](Primitive) {
          for (const auto& [name, node] : dictionary.entries) {
            const SaveNode key{name};
            WriteClass(NewId(), pairType, {{"key", &key}, {"value", &node}});
          }
        });
    const SaveNode size{static_cast<int>(dictionary.entries.size())};
    const SaveNode comparer{SaveNode::Object{fmt::format("{}[{}]", ComparerType, Qualified(StringType))}};
    // `HashSize` and `KeyValuePairs` are the members that the reader looks up to rebuild the
    // dictionary.
    WriteClass(id, OfStringToObject(DictionaryType),
               {{"Version", &size},
                {"Comparer", &comparer},
                {"HashSize", &size},
                {"KeyValuePairs", nullptr, pairs}});
  }

  /// An array may not sit inside another record, so it is referred to now and written after the root. Its
  /// items are all of the `primitive` kind, unless that is `None`.
  int DeferArray(const std::string& itemType, std::size_t size, std::function<void(Primitive)> writeItems,
                 Primitive primitive = Primitive::None) {
    const int id = NewId();
    // Captures copies, apart from `this`, for the same reason of running later. The id is fixed
    // now because the parent's reference needs it.
    arrays.emplace_back([=, this] {
      const int length = static_cast<int>(size);
      if (primitive != Primitive::None) {
        Put(Record::ArraySinglePrimitive, id, length, primitive);
        return writeItems(primitive);
      }
      if (itemType == StringType) {
        Put(Record::ArraySingleString, id, length);
      } else {
        // The order must match the reader's: the shape, the rank, the length, the kind of the
        // items and then its details. A type outside "System." names its library as well.
        Put(Record::BinaryArray, id, SingleArray, /*rank*/ 1, length);
        IsSystem(itemType) ? Put(BinaryType::SystemClass, itemType)
                           : Put(BinaryType::Class, itemType, LibraryId);
      }
      writeItems(Primitive::None);
    });
    return id;
  }

  void WriteClass(int id, std::string_view type, const std::vector<Field>& fields) {
    // The value of a dictionary's pair is an "object" whatever it holds, so a number there carries its type.
    const bool boxed = type.starts_with(PairType);
    const auto isBare = [boxed](const Field& field) { return !boxed && field.Type() != Primitive::None; };

    // The description is built at the end of the output, cut off again and used as the key. Since
    // it includes the members' kinds, two objects of one type share it only when these agree: a
    // member that is a number in one and null in the other leads to two descriptions.
    const std::size_t start = bytes.size();
    Put(type, static_cast<int>(fields.size()));
    for (const Field& field : fields) Put(field.name);
    // Members that aren't bare are declared as plain objects, whatever they hold, and their
    // records tell the rest.
    for (const Field& field : fields) Put(isBare(field) ? BinaryType::Primitive : BinaryType::Object);
    for (const Field& field : fields) {
      if (isBare(field)) Put(field.Type());
    }
    if (!IsSystem(type)) Put(LibraryId);

    // A class is described once; later instances refer to the first.
    const auto [description, isNew] = described.try_emplace(bytes.substr(start), id);
    bytes.resize(start);
    if (isNew) {
      // The record's kind and id must stand before the description, which is why that couldn't
      // stay where it was built.
      Put(IsSystem(type) ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
      bytes += description->first;
    } else {
      Put(Record::ClassWithId, id, description->second);
    }

    // The values follow in the order of the description. The class is already filed in
    // `described`, so a nested object of the same class can refer to it.
    for (const Field& field : fields) {
      if (!field.node) {
        Put(Record::MemberReference, field.arrayId);
      } else {
        isBare(field) ? PutPrimitive(*field.node) : WriteRecord(*field.node);
      }
    }
  }

  std::string bytes;
  int lastId = 0;
  std::map<std::string, int> described;
  std::deque<std::function<void()>> arrays;
};

}  // namespace
}  // namespace nrbf

std::string BinarySerializer::Serialize(const SaveNode& data) const { return nrbf::Writer().Write(data); }
