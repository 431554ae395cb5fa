/*
 * Turns shapes and data into queued files, working out path and content at once, so that Write has
 * only to put them on disk.
 */
#include "tools/plans/MapFiles.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/models/shapes/Meshing.h"

namespace tools::plans {

// Keeps three decimals, so 1.23456 is written as 1.235.
Data ToData(double number) { return std::round(number * 1000) / 1000; }

Data ToData(models::Vec3 vector) { return {ToData(vector.x), ToData(vector.y), ToData(vector.z)}; }

std::string MapFiles::AddMesh(const std::string& name, const models::Shape& shape) const {
  std::string mesh = city + "_" + name;
  meshes.emplace_back(folder / "meshes" / (mesh + ".mesh"), ToMesh(shape));
  return mesh;
}

Data MapFiles::AddObject(const std::string& name, const models::Shape& shape,
                         const std::string& material) const {
  return {{"name", name},
          {"MeshRenderer", {{"mesh", AddMesh(name, shape)}, {"material", "materials/" + material}}}};
}

void MapFiles::AddData(const std::string& suffix, const Data& data) const {
  texts.emplace_back(folder / (city + suffix + ".yaml"), data.dump(1));
}

void MapFiles::Write() const {
  for (const auto& [file, mesh] : meshes) mesh.Write(file);
  std::filesystem::create_directories(folder);
  for (const auto& [file, text] : texts) {
    // The flush pushes buffered text out before the stream is tested; without it a full disk could
    // go unnoticed until the destructor, which reports nothing.
    if (!(std::ofstream(file) << text << std::flush))
      throw std::runtime_error("Cannot write " + file.string());
  }
}

}  // namespace tools::plans
