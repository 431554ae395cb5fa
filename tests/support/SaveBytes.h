#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/storage/formats/Nrbf.h"

namespace support {

/// Edits to a binary save as the game writes it, to make one that declares a number as another of the
/// format's primitive kinds, such as a byte or an unsigned number, whose value has the same bytes.
namespace save_bytes {

/// The format's primitive kinds, by the names the format gives them.
using Kind = nrbf::Primitive;
using enum nrbf::Primitive;

inline std::string Named(std::string_view name) {
  if (name.size() >= 0x80) throw std::invalid_argument("A name this long is not needed");
  return static_cast<char>(name.size()) + std::string(name);
}

/// The save with the member `member` of the class `type` declared as `kind`. The game describes a class once:
/// its name, the names of its members, their binary types, then the kind of each one that is a primitive.
inline std::string WithMemberKind(std::string bytes, std::string_view type, std::string_view member,
                                  Kind kind) {
  std::size_t at = bytes.find(Named(type));
  if (at == std::string::npos) throw std::invalid_argument("No class " + std::string(type));
  at += type.size() + 1;
  int count = 0;
  std::memcpy(&count, bytes.data() + at, sizeof count);
  at += sizeof count;
  int index = -1;
  for (int i = 0; i < count; ++i) {
    const auto length = static_cast<std::size_t>(bytes[at]);
    if (bytes.compare(at + 1, length, member) == 0) index = i;
    at += 1 + length;
  }
  if (index < 0) throw std::invalid_argument(std::string(type) + " has no " + std::string(member));
  // The game writes every member that is no primitive as an object, which carries nothing more.
  if (bytes[at + index] != 0) throw std::invalid_argument(std::string(member) + " is no primitive");
  int place = 0;
  for (int i = 0; i < index; ++i) place += bytes[at + i] == 0;
  bytes[at + count + place] = static_cast<char>(kind);
  return bytes;
}

/// The save with the entry `key` of the top dictionary, a primitive, declared as `kind`.
inline std::string WithEntryKind(std::string bytes, std::string_view key, Kind kind) {
  // A pair's key is a string record, and a plain value follows it with its kind.
  const std::size_t at = bytes.find(Named(key));
  if (at == std::string::npos || bytes[at + key.size() + 1] != 8)
    throw std::invalid_argument("No plain entry " + std::string(key));
  bytes[at + key.size() + 2] = static_cast<char>(kind);
  return bytes;
}

}  // namespace save_bytes
}  // namespace support
