/*
 * Splits text and expands short forms of data into ordinary nodes. Words and Split share
 * SplitAtAny and differ in whether empty pieces survive. ReadOwnFields and WithTable build their
 * results from copies, so the node that the caller passed in stays as it was.
 */
#include "core/wiring/Shorthand.h"

#include <cctype>

#include "engine/assets/Reader.h"

namespace shorthand {
namespace {

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators) {
  // There is one piece from the start, so an empty text gives one empty piece, and "a,,b" split at
  // commas gives "a", "" and "b". Words reduces that to "a" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (separators.find(c) == std::string_view::npos) {
      pieces.back() += c;
    } else {
      pieces.emplace_back();
    }
  }
  return pieces;
}

}  // namespace

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string> words = SplitAtAny(text, separators);
  std::erase(words, "");
  return words;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return SplitAtAny(text, {&separator, 1});
}

std::string Lower(std::string text) {
  // The cast matters where char is signed: std::tolower is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<engine::Node> ReadOwnFields(const engine::Value& instance, const engine::Node& node,
                                        engine::Reader& reader) {
  if (node.IsNull()) return {};
  if (!node.IsMap()) {
    engine::Node whole = node;
    whole.key.clear();
    return {whole};
  }

  const engine::Type& type = *instance.GetType();
  engine::Node own = node;
  own.items.clear();
  std::vector<engine::Node> others;
  for (const engine::Node& entry : node.items) {
    (type.FindMember(entry.key, engine::Member::Kind::Field) ? own.items : others).push_back(entry);
  }
  reader.ReadFields(own, type, instance.Cast(type));
  return others;
}

engine::Node WithTable(engine::Node map, const std::string& key) {
  engine::Node* table = map.Find(key);
  if (!table || !table->IsMap()) return map;

  // This is a copy, so the rows can change while `columns` may still refer into the table. For the
  // same reason the table is overwritten only after the loop.
  engine::Node list = (*table)["rows"];
  const std::vector<engine::Node>& columns = (*table)["columns"].items;
  const engine::Node common = table->Without({"columns", "rows"});
  for (engine::Node& row : list.items) {
    // Equal counts keep the index below within the row.
    if (row.items.size() != columns.size()) row.Fail("the row does not match the columns");
    row.kind = engine::Node::Kind::Map;
    for (std::size_t i = 0; i < columns.size(); ++i) row.items[i].key = columns[i].Text();
    for (const engine::Node& entry : common.items) {
      // The row's own value wins over a common one. With columns [name, baseCost] and maxLevel 400
      // beside them, the row [A1, 4] becomes {name: A1, baseCost: 4, maxLevel: 400}.
      if (!row.Find(entry.key)) row.items.push_back(entry);
    }
  }
  // The list takes the table's place in the map, so it must carry the key of that place.
  list.key = key;
  *table = std::move(list);
  return map;
}

}  // namespace shorthand
