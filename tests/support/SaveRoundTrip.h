#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/storage/SaveMapping.h"
#include "core/storage/formats/Serializers.h"

namespace support {

using SaveContent = std::map<std::string, engine::Value, std::less<>>;

inline SaveContent ReadSave(const ISerializer& serializer, std::string_view bytes) {
  SaveContent content;
  FromSaveNode(serializer.Deserialize(bytes), content);
  return content;
}

/// What must hold for any bytes at all: either they are refused, which gives false, or they make a save that
/// can be written and read again, and written again the same. Anything else throws.
inline bool SurvivesOrIsRefused(const ISerializer& serializer, std::string_view bytes) {
  SaveContent content;
  try {
    content = ReadSave(serializer, bytes);
  } catch (const SaveFormatError&) {
    return false;
  }
  const std::string saved = serializer.Serialize(ToSaveNode(content));
  const SaveContent again = ReadSave(serializer, saved);
  if (again.size() != content.size()) throw std::logic_error("Saving again lost an entry");
  // What was kept as it was read comes back the same.
  if (serializer.Serialize(ToSaveNode(again)) != saved)
    throw std::logic_error("Saving again changed the save");
  return true;
}

}  // namespace support
