#include "tools/plans/MapFiles.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/models/shapes/Meshing.h"

namespace tools::plans {

Data ToData(double number) { return std::round(number * 1000) / 1000; }

Data ToData(models::Vec3 vector) { return {ToData(vector.x), ToData(vector.y), ToData(vector.z)}; }

std::string MapFiles::AddMesh(const std::string& name, const models::Shape& shape) const {
  std::string mesh = city + "_" + name;
  ToMesh(shape).Write(folder / "meshes" / (mesh + ".mesh"));
  return mesh;
}

Data MapFiles::AddObject(const std::string& name, const models::Shape& shape,
                         const std::string& material) const {
  return {{"name", name},
          {"MeshRenderer", {{"mesh", AddMesh(name, shape)}, {"material", "materials/" + material}}}};
}

void MapFiles::AddData(const std::string& suffix, const Data& data) const {
  const std::filesystem::path file = folder / (city + suffix + ".yaml");
  std::filesystem::create_directories(folder);
  if (!(std::ofstream(file) << data.dump(1) << std::flush))
    throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace tools::plans
