#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/storage/formats/SaveNode.h"
#include "engine/reflection/Value.h"

/// Throws `SaveFormatError` unless the value is none, a bool, a number, a string, a colour, a vector or a
/// registered save record.
SaveNode ToSaveNode(const engine::Value& value);
/// Builds nothing but what `ToSaveNode` accepts, whatever the node names. A record keeps its default for a
/// field that the node lacks, and ignores one that it does not have.
void FromSaveNode(const SaveNode& node, engine::Value& value);

template <class V>
SaveNode ToSaveNode(const std::map<std::string, V, std::less<>>& map) {
  SaveNode::Dictionary dictionary;
  for (const auto& [key, value] : map) dictionary.entries.push_back({key, ToSaveNode(value)});
  return {std::move(dictionary)};
}

template <class V>
void FromSaveNode(const SaveNode& node, std::map<std::string, V, std::less<>>& map) {
  for (const auto& [key, entry] : node.As<SaveNode::Dictionary>().entries) FromSaveNode(entry, map[key]);
}

template <class T>
void FromSaveNode(const SaveNode& node, T& typed) {
  engine::Value value;
  FromSaveNode(node, value);
  if (!value.Get<T>()) throw SaveFormatError("The save holds another type");
  typed = *value.Get<T>();
}
