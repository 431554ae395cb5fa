#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A missing or faulty asset. The message names the file and the place.
class AssetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A piece of a data file, which remembers where it was written.
class Node {
public:
  enum class Kind { Null, Text, List, Map };

  /// Parses YAML; `file` is for error messages.
  static Node Parse(std::string_view yaml, std::string file);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// Fails unless this is a single value.
  const std::string& Text() const;
  /// A map's entry, or none.
  const Node* Find(std::string_view entryKey) const;
  Node* Find(std::string_view entryKey);
  /// Fails when the entry is missing.
  const Node& operator[](std::string_view entryKey) const;
  /// A copy of a map without some of its entries.
  Node Without(std::initializer_list<std::string_view> entryKeys) const;

  /// "file:line"
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  Kind kind = Kind::Null;
  std::string key;  ///< Its key in the map that holds it.
  std::string text;
  std::vector<Node> items;  ///< Of a list or a map, in the order written.
  /// Of a list of children: the names of those that a `when` or `unless` left out of this use of a template.
  std::vector<std::string> leftOut;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace engine
