/*
 * Folds a tree of save nodes into one 64-bit number. SaveMeaning starts a Digest and feeds it the
 * tree; Add and the AddHeld overloads call each other down to the leaves, and each step mixes one
 * more word into the running value, so order counts. Texts go in through std::hash, which the
 * standard keeps steady only within one run, so the numbers are for comparing in a run and not for
 * storing.
 */
#include "core/storage/SaveMeaning.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/storage/IDataPersistent.h"
#include "engine/reflection/Registry.h"

namespace {

class Digest {
public:
  // Prime is odd, so the multiplication loses nothing modulo 2^64: from one state, two different
  // words lead to two different states.
  void Add(std::uint64_t bits) { value = (value ^ bits) * Prime; }
  void Add(std::string_view text) { Add(std::hash<std::string_view>()(text)); }

  void Add(const SaveNode& node) {
    // The kind goes in before the content, so that a bool of true and an int of 1 differ.
    Add(node.value.index());
    std::visit([this](const auto& held) { AddHeld(held); }, node.value);
  }

  std::uint64_t value = 14695981039346656037ull;

private:
  static constexpr std::uint64_t Prime = 1099511628211ull;

  void AddHeld(std::monostate) {}
  template <class Number>
    requires std::is_arithmetic_v<Number>
  void AddHeld(Number number) {
    if constexpr (std::is_floating_point_v<Number>) {
      // Takes the bits, because a cast to an integer would make 0.25 and 0.5 both 0.
      Add(std::bit_cast<std::conditional_t<sizeof(Number) == 4, std::uint32_t, std::uint64_t>>(number));
    } else {
      Add(static_cast<std::uint64_t>(number));
    }
  }
  void AddHeld(const std::string& text) { Add(std::string_view(text)); }
  void AddHeld(const SaveNode::Object& object) {
    Add(object.type);
    // Key 5 with masked 6 and key 9 with masked 10 both give 3, so a new mask leaves the digest as
    // it was.
    if (const auto plain = Unmasked(object)) return Add(*plain);
    const std::vector<std::string>& stamps = StampsOf(object.type);
    for (const auto& [name, node] : object.members) {
      if (!stamps.empty() && std::ranges::find(stamps, name) != stamps.end()) continue;
      Add(name);
      Add(node);
    }
  }
  void AddHeld(const SaveNode::Dictionary& dictionary) {
    for (const auto& [key, node] : dictionary.entries) {
      Add(key);
      Add(node);
    }
  }
  void AddHeld(const SaveNode::List& list) {
    // Without the count, [[1], 2] and [[1, 2]] would feed in the same words, since nothing else
    // marks where a list ends.
    Add(list.items.size());
    for (const SaveNode& item : list.items) Add(item);
  }
  void AddHeld(const SaveNode::OtherPrimitive& other) {
    Add(other.type);
    Add(other.text);
  }
  void AddHeld(const SaveNode::Enum& choice) {
    Add(choice.type);
    Add(static_cast<std::uint64_t>(choice.value));
  }

  /// The fields of a record that every save renews, looked up once a type: a save holds many records of few
  /// types, and nearly all of them have none. In a file a nested class follows its outer one after a plus
  /// sign.
  const std::vector<std::string>& StampsOf(const std::string& nameInFile) {
    const auto known = stampsOf.find(nameInFile);
    if (known != stampsOf.end()) return known->second;
    std::vector<std::string> stamps;
    std::string name = nameInFile;
    std::ranges::replace(name, '+', '.');
    if (const engine::Type* type = engine::Registry::Instance().Find(name)) {
      for (const engine::Member* member : type->Members()) {
        if (member->kind == engine::Member::Kind::Field && member->Find<SaveStamp>())
          stamps.push_back(member->name);
      }
    }
    // A type that the registry does not know gets an empty list here too. AddHeld holds the
    // reference while it goes deeper and adds other types, which works because a std::map does not
    // move its elements.
    return stampsOf.emplace(nameInFile, std::move(stamps)).first->second;
  }

  std::map<std::string, std::vector<std::string>, std::less<>> stampsOf;

  /// The bits of a secured number's value, from the key and the masked value that the save holds.
  static std::optional<std::uint64_t> Unmasked(const SaveNode::Object& object) {
    if (object.members.size() != 2 || object.members[0].name != "key" || object.members[1].name != "masked") {
      return std::nullopt;
    }
    const SaveNode& key = object.members[0].node;
    const SaveNode& masked = object.members[1].node;
    std::uint64_t keyBits = 0;
    if (const auto* small = key.If<int>()) {
      // By way of 32 bits, so that a negative key does not fill the upper half with ones.
      keyBits = static_cast<std::uint32_t>(*small);
    } else if (const auto* large = key.If<std::int64_t>()) {
      keyBits = static_cast<std::uint64_t>(*large);
    } else {
      return std::nullopt;
    }
    const auto narrow = static_cast<std::uint32_t>(keyBits);
    if (const auto* number = masked.If<int>()) return static_cast<std::uint32_t>(*number) ^ narrow;
    if (const auto* number = masked.If<std::int64_t>()) return static_cast<std::uint64_t>(*number) ^ keyBits;
    if (const auto* number = masked.If<float>()) return std::bit_cast<std::uint32_t>(*number) ^ narrow;
    if (const auto* number = masked.If<double>()) return std::bit_cast<std::uint64_t>(*number) ^ keyBits;
    return std::nullopt;
  }
};

}  // namespace

std::uint64_t SaveMeaning(const SaveNode& save, const std::set<std::string, std::less<>>& leftOut) {
  Digest digest;
  if (const auto* top = save.If<SaveNode::Dictionary>(); top && !leftOut.empty()) {
    // Mixed in as Add does for a node, so a save with none of the left-out entries gets the same
    // number as with an empty leftOut. Only this level is filtered: the same key deeper down still
    // counts.
    digest.Add(save.value.index());
    for (const auto& [key, node] : top->entries) {
      if (leftOut.contains(key)) continue;
      digest.Add(key);
      digest.Add(node);
    }
  } else {
    digest.Add(save);
  }
  return digest.value;
}
