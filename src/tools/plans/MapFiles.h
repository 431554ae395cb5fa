#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tools/models/shapes/Shape.h"

namespace tools::plans {

/// A piece of a data file. JSON is YAML too.
using Data = nlohmann::ordered_json;

Data ToData(double number);
Data ToData(models::Vec3 vector);

/// The generated files of one city.
class MapFiles {
public:
  MapFiles(std::filesystem::path folder, std::string city)
      : folder(std::move(folder)), city(std::move(city)) {}

  /// Writes a mesh, and returns the name by which data refers to it.
  std::string AddMesh(const std::string& name, const models::Shape& shape) const;
  /// Writes a mesh, and returns an object that shows it.
  Data AddObject(const std::string& name, const models::Shape& shape, const std::string& material) const;
  /// Writes the file named for the city and `suffix`.
  void AddData(const std::string& suffix, const Data& data) const;

private:
  std::filesystem::path folder;
  std::string city;
};

}  // namespace tools::plans
