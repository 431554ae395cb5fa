#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Names the items of a list by position, for selectors: "Block 1", "Block 2" ...
template <class Item>
std::vector<std::string> IdentifiersOf(const std::string& kind, const std::vector<Item*>& items) {
  std::vector<std::string> identifiers;
  for (std::size_t i = 1; i <= items.size(); ++i) identifiers.push_back(kind + " " + std::to_string(i));
  return identifiers;
}

/// None when no item has that identifier.
template <class Item>
Item* SelectFrom(const std::string& kind, const std::vector<Item*>& items, std::string_view identifier) {
  const auto identifiers = IdentifiersOf(kind, items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (identifiers[i] == identifier) return items[i];
  }
  return nullptr;
}
