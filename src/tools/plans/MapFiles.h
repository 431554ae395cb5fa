#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/MeshData.h"
#include "tools/models/shapes/Shape.h"

namespace tools::plans {

/// A piece of a data file. JSON is YAML too.
using Data = nlohmann::ordered_json;

Data ToData(double number);
Data ToData(models::Vec3 vector);

/// The generated files of one city, held until they are written together.
class MapFiles {
public:
  MapFiles(std::filesystem::path folder, std::string city)
      : folder(std::move(folder)), city(std::move(city)) {}

  /// Adds a mesh, and returns the name by which data refers to it.
  std::string AddMesh(const std::string& name, const models::Shape& shape) const;
  /// Adds a mesh, and returns an object that shows it.
  Data AddObject(const std::string& name, const models::Shape& shape, const std::string& material) const;
  /// Adds the file named for the city and `suffix`.
  void AddData(const std::string& suffix, const Data& data) const;
  /// Writes all that was added, making the folders. Throws when a file cannot be written.
  void Write() const;

private:
  std::filesystem::path folder;
  std::string city;
  // Added to while the city is laid out, which may yet fail; then nothing is written.
  mutable std::vector<std::pair<std::filesystem::path, engine::MeshData>> meshes;
  mutable std::vector<std::pair<std::filesystem::path, std::string>> texts;
};

}  // namespace tools::plans
