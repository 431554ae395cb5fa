#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The bytes of a save file do not make a save.
struct SaveFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What a save file holds, as a plain tree. The serialisers know only this, so nothing that a file names is
/// built until the whole file has been read.
struct SaveNode {
  struct Member;

  /// An instance of a class. Its type is named as in the file: "BlockData+Data".
  struct Object {
    std::string type;
    std::vector<Member> members;

    /// Throws `SaveFormatError` when there is no such member.
    const SaveNode& At(std::string_view name) const;
  };
  struct Dictionary {
    std::vector<Member> entries;
  };
  struct List {
    std::string itemType;  ///< As the file names it, for writing the list back.
    std::vector<SaveNode> items;
    bool bare = false;  ///< A binary file's array with no list around it, to be written back so.
  };
  struct Enum {
    std::string type;
    int value = 0;
  };
  /// A value of a primitive kind that the game's own values never take: a byte, a short or unsigned number,
  /// a character, a decimal, a span or a point of time. It is kept in its kind, to be written back so.
  struct OtherPrimitive {
    std::string type;  ///< As the file names it: "System.Byte".
    /// A number in decimal digits, as a point of time its 64 bits unsigned; a character or a decimal as it
    /// is written.
    std::string text;
  };

  /// No save of ours comes near; the readers refuse what goes deeper.
  static constexpr int MaxDepth = 32;

  template <class T>
  const T* If() const {
    return std::get_if<T>(&value);
  }

  template <class T>
  const T& As() const {
    if (const T* held = If<T>()) return *held;
    throw SaveFormatError("A value is of the wrong kind");
  }

  std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Object, Dictionary, List,
               Enum, OtherPrimitive>
      value;
};

struct SaveNode::Member {
  std::string name;
  SaveNode node;
};

inline const SaveNode& SaveNode::Object::At(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.node;
  }
  throw SaveFormatError(type + " has no " + std::string(name));
}
