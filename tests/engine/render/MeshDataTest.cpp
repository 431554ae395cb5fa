/*
 * Writes a three-vertex mesh to a temporary folder, reads it back, and then checks that a file cut
 * short or holding a bad index makes Read throw.
 */
#include "engine/render/MeshData.h"

#include <gtest/gtest.h>

#include "platform/Folders.h"

namespace engine {
namespace {

TEST(MeshDataTest, ASoundFileReadsBackAndADamagedOneIsRefused) {
  const platform::TemporaryFolder folder;
  const auto file = folder.Path() / "props/lamp.mesh";
  MeshData mesh{{{}, {}, {.position = {1, 2, 3}, .surface = Surface::Lamp}}, {2, 1, 0}};
  mesh.Write(file);
  const MeshData read = MeshData::Read(file);
  EXPECT_EQ(read.indices, mesh.indices);
  EXPECT_EQ(read.vertices.at(2).position, glm::vec3(1, 2, 3));
  EXPECT_EQ(read.vertices.at(2).surface, Surface::Lamp);

  resize_file(file, file_size(file) - 1);
  EXPECT_THROW(MeshData::Read(file), std::runtime_error);

  // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
  mesh.indices[0] = 3;
  mesh.Write(file);
  EXPECT_THROW(MeshData::Read(file), std::runtime_error);
}

}  // namespace
}  // namespace engine
