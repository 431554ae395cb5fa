#pragma once

#include <string>
#include <string_view>

struct SaveNode;

/// Turns a save into bytes and back.
class ISerializer {
public:
  virtual ~ISerializer() = default;

  virtual std::string Serialize(const SaveNode& data) const = 0;
  /// Throws `SaveFormatError` unless the bytes are one whole save.
  virtual SaveNode Deserialize(std::string_view bytes) const = 0;
};

/// MS-NRBF, the format of every current save.
class BinarySerializer final : public ISerializer {
public:
  std::string Serialize(const SaveNode& data) const override;
  SaveNode Deserialize(std::string_view bytes) const override;
};

/// Indented JSON in which every object names its "$type": the saves of earlier versions.
class JsonSerializer final : public ISerializer {
public:
  std::string Serialize(const SaveNode& data) const override;
  SaveNode Deserialize(std::string_view bytes) const override;
};

/// The document of `JsonSerializer`, as BSON.
class BsonSerializer final : public ISerializer {
public:
  std::string Serialize(const SaveNode& data) const override;
  SaveNode Deserialize(std::string_view bytes) const override;
};
