#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/storage/formats/SaveNode.h"
#include "engine/reflection/Value.h"

/// An entry of a save that this build does not make into a value: a record of a type that it does not know,
/// or that is no save record, or whose content does not fit its type. It is kept as it was read, everything
/// that it refers to included, so that the next save writes it back for a build that knows it.
struct UnknownRecord {
  SaveNode node;
};

/// Throws `SaveFormatError` unless the value is none, a bool, a number, a string, a colour, a vector, a
/// registered save record or an `UnknownRecord`.
SaveNode ToSaveNode(const engine::Value& value);
/// Builds nothing but what `ToSaveNode` accepts, whatever the node names: any other entry becomes an
/// `UnknownRecord`. A record keeps its default for a field that the node lacks or holds as another type, and
/// ignores one that it does not have.
void FromSaveNode(const SaveNode& node, engine::Value& value);
/// As above for each entry, with a line in the log for each entry kept unknown, and one for each field left
/// at its default however many records hold it.
void FromSaveNode(const SaveNode& node, std::map<std::string, engine::Value, std::less<>>& map);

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

/// As `FromSaveNode`, but throws `SaveFormatError` for what it would keep unknown.
engine::Value KnownValue(const SaveNode& node);

template <class T>
void FromSaveNode(const SaveNode& node, T& typed) {
  const engine::Value value = KnownValue(node);
  if (!value.Get<T>()) throw SaveFormatError("The save holds another type");
  typed = *value.Get<T>();
}
