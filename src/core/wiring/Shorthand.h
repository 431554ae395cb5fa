#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Value.h"

/// Help for classes that are written in data in a short form of their own.
namespace shorthand {

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string> Words(std::string_view text, std::string_view separators = ", ");
/// The pieces between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
/// These change ASCII letters only.
std::string Lower(std::string text);
std::string Upper(std::string text);

/// Reads the entries of a map that name a field of `instance`, and returns the others. Anything but a map is
/// returned whole, without its key.
std::vector<engine::Node> ReadOwnFields(const engine::Value& instance, const engine::Node& node,
                                        engine::Reader& reader);

/// The map, with the list under `key` written out if it is given as a table:
/// `{columns: [name, baseCost], rows: [[A1, 4], [A2, 15]], maxLevel: 400}`. Other entries go into every row.
engine::Node WithTable(engine::Node map, const std::string& key);

}  // namespace shorthand
