#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Data that is loaded by name and then lasts for the process.
class Asset : public Object {
public:
  static void Register(Registry& types);

  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  /// Called once the fields and references of everything loaded with it are set; assets written
  /// inside another come before it. Throw to reject the data: the error gains the file and line.
  virtual void OnLoaded() {}
  std::string ToString() const override { return name; }

  std::string name;  ///< The file's, without folder and ending, unless the data gives one.

private:
  friend class Assets;
  friend class Reader;

  std::vector<std::unique_ptr<Asset>> inner;  ///< The assets written inside its file.
};

}  // namespace engine
