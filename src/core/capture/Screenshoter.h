#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Takes a picture of the game as each of several devices would show it.
class Screenshoter : public engine::Component {
public:
  struct Resolution {
    std::string name;
    int width = 0;
    int height = 0;
    int widthDp = 0;
    int heightDp = 0;
  };

  static void Register(engine::Registry& types);

  void Shoot();

private:
  static void Apply(int width, int height, float dpi);

  std::vector<Resolution> DefaultResolutions{
      {"phone", 1080, 1920, 360, 640}, {"tall", 1080, 2520, 360, 840}, {"tablet", 1536, 2048, 768, 1024}};
  bool pauseOnShoot = false;         ///< Stops game time afterwards, to look around.
  std::string path = "screenshots";  ///< A folder among the documents.
};
