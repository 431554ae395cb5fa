#include "tools/boundary/CameraHelpers.h"

#include <algorithm>

#include "engine/reflection/Registry.h"

namespace tools {

void CameraExtra::Register(engine::Registry& types) {
  types.Enum<Limit>("CameraExtra.Limit", {"NoNarrower", "NoWider"});
  types.Class<CameraExtra, engine::Component>("CameraExtra")
      .Requires<engine::Camera>()
      .Field("referenceAspect", &CameraExtra::referenceAspect)
      .Field("limit", &CameraExtra::limit);
}

void CameraExtra::OnUpdate() {
  engine::Camera& camera = *Owner().Get<engine::Camera>();
  if (camera.PixelSize() == resolution) return;
  resolution = camera.PixelSize();
  const float sameWidth =
      firstSize * referenceAspect * static_cast<float>(resolution.y) / static_cast<float>(resolution.x);
  camera.orthographicSize =
      limit == Limit::NoNarrower ? std::max(firstSize, sameWidth) : std::min(firstSize, sameWidth);
}

void CameraExchange::Register(engine::Registry& types) {
  types.Class<CameraExchange, engine::Component>("CameraExchange")
      .Field("uiCamera", &CameraExchange::uiCamera)
      .Field("mainCamera", &CameraExchange::mainCamera);
}

}  // namespace tools
