#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Node.h"

namespace engine {

/// Turns a data file as written into plain data, by working out `use`, `params`, `$names`, `when`,
/// `unless` and `style` (see docs/engine.md).
class Expander {
public:
  /// Reads the constants and styles of every file in styles/.
  Expander();

  Node Expand(const Node& document);

private:
  /// None for a map that `when` or `unless` leaves out.
  std::optional<Node> Expand(const Node& node, const Node& parameters);
  Node Substitute(const Node& text, const Node& parameters);
  Node Lookup(const Node& place, const std::string& name, const Node& parameters);
  Node ApplyStyles(const Node& map);
  Node ApplyUse(const Node& map);
  /// Takes the values of the document's parameters out of `arguments`.
  Node ExpandWith(const Node& document, Node& arguments);

  std::map<std::string, Node> constants;
  std::map<std::string, Node> styles;
  std::map<std::string, Node> used;
  int depth = 0;
};

}  // namespace engine
